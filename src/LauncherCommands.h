#pragma once

#include "CommandRegistry.h"
#include "LauncherSettings.h"
#include "platform/Autostart.h"

namespace ankerpad {

struct LauncherServices {
    HotkeyState& hotkey;
    platform::Autostart& autostart;
};

// The settings dialog's commands: get_launcher_state, set_hotkey and set_autostart. The objects
// `services` refers to must outlive `registry`.
void registerLauncherCommands(CommandRegistry& registry, const LauncherServices& services);

}  // namespace ankerpad
