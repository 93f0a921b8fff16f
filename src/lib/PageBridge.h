#pragma once

#include <QObject>
#include <QWebEnginePage>

#include "../ErrorText.h"
#include "../Expected.h"

namespace ankerpad {

// Registers `hostObject` on the page's web channel and injects the script that offers it to
// the page as `window.ankerpadHost` before any page script runs.
ErrorText installPageBridge(QWebEnginePage& page, QObject& hostObject);

}  // namespace ankerpad
