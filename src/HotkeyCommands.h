#pragma once

#include "CommandRegistry.h"
#include "HotkeyState.h"
#include "platform/Autostart.h"

namespace ankerpad {

struct HotkeyServices {
    HotkeyState& hotkey;
    platform::Autostart& autostart;
};

// The settings dialog's commands: get_hotkey_state, set_hotkey and set_autostart. The objects
// `services` refers to must outlive `registry`.
void registerHotkeyCommands(CommandRegistry& registry, const HotkeyServices& services);

}  // namespace ankerpad
