#pragma once

#include <QString>
#include <filesystem>

#include "../Expected.h"

namespace ankerpad::platform {

// The user's roaming application-data folder (Windows: the RoamingAppData known folder; XDG
// systems: $XDG_CONFIG_HOME, or ~/.config when it is unset).
Expected<std::filesystem::path> roamingDataFolder();

// Where the save dialog opens first: the user's documents folder, or the home folder when
// the documents folder does not exist.
QString documentsFolder();

// roamingDataFolder() joined with the application identifier.
Expected<std::filesystem::path> appDataFolder();

}  // namespace ankerpad::platform
