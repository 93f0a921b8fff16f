#pragma once

#include <QString>
#include <functional>
#include <iosfwd>

#include "LaunchActions.h"

namespace ankerpad {

struct TrayClickTargets {
    std::function<void()> showMainWindow;
    std::function<void()> quit;
    const LaunchActions& actions;
    std::ostream& errors;  // a failed launch is reported here and nowhere else
    // An untrusted tool was clicked: the page asks before it is started.
    std::function<void(const QString& cardId, const QString& toolId)> askFirst = {};
};

// Runs what the clicked tray item stands for. Tool items carry kind and target in their
// identifier, so the settings are not read again.
void handleTrayClick(const QString& id, const TrayClickTargets& targets);

}  // namespace ankerpad
