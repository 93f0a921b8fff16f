#pragma once

#include <QObject>
#include <QWebEnginePage>

#include "../Expected.h"
#include "../Outcome.h"

namespace ankerpad {

// Registers `hostObject` on the page's web channel and injects the script that offers it to
// the page as `window.ankerpadHost` before any page script runs.
Outcome installPageBridge(QWebEnginePage& page, QObject& hostObject);

}  // namespace ankerpad
