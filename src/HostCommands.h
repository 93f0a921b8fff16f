#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "CommandRegistry.h"
#include "LaunchActions.h"
#include "SettingsStore.h"
#include "platform/SaveDialog.h"

namespace ankerpad {

struct HostServices {
    const SettingsStore& store;
    const LaunchActions& actions;
    platform::SaveDialog& saveDialog;
    // Replaces the tray menu after a save with one for the saved document; empty while there is
    // no tray icon.
    std::function<void(const nlohmann::json& saved)> refreshTray;
    // Tells the page each answer of check_paths as it comes (the path as the page sent it), so
    // that one share that hangs does not keep the other tools' marks back.
    std::function<void(const std::string& path, std::optional<bool> exists)> pathChecked = {};
};

// Registers the commands the page may call for its deck. The objects `services` refers to must outlive
// `registry`.
void registerHostCommands(CommandRegistry& registry, const HostServices& services);

// Asks for a place and writes `contents` there as UTF-8. Nothing when the user cancelled.
Expected<std::optional<QString>> exportTextFile(platform::SaveDialog& dialog, const QString& defaultName,
                                                const std::string& contents);

}  // namespace ankerpad
