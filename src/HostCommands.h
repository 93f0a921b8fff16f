#pragma once

#include <QString>
#include <functional>
#include <iostream>
#include <optional>

#include "CommandRegistry.h"
#include "LaunchActions.h"
#include "SettingsStore.h"
#include "platform/DataFolder.h"
#include "platform/SaveDialog.h"

namespace ankerpad {

struct HostServices {
    SettingsStore& store;
    const LaunchActions& actions;
    platform::SaveDialog& saveDialog;
    // Replaces the tray menu after a save with one for the saved document and answers why it
    // could not; empty while there is no tray icon.
    std::function<Outcome(const nlohmann::json& saved)> refreshTray;
    // Where a tray menu that could not be rebuilt is reported: the save itself went through, so
    // there is no caller to tell.
    std::ostream& diagnostics = std::cerr;
    // The folder the first export of a run starts in.
    std::function<QString()> documentsFolder = platform::documentsFolder;
    // Tells the page each answer of check_paths as it comes (the path as the page sent it), so
    // that one share that hangs does not keep the other tools' marks back.
    std::function<void(const std::string& path, std::optional<bool> exists)> pathChecked = {};
};

// Registers the commands the page may call for its deck. The objects `services` refers to must outlive
// `registry`.
void registerHostCommands(CommandRegistry& registry, const HostServices& services);

// Asks for a place, starting in `startFolder`, and writes `contents` there as UTF-8. Nothing
// when the user cancelled.
Expected<std::optional<QString>> exportTextFile(platform::SaveDialog& dialog, const QString& startFolder,
                                                const QString& defaultName, const std::string& contents);

}  // namespace ankerpad
