#pragma once

#include <filesystem>

#include "../Expected.h"

namespace ankerpad::platform {

// The user's roaming application-data folder (Windows: the RoamingAppData known folder; XDG
// systems: $XDG_CONFIG_HOME, or ~/.config when it is unset).
Expected<std::filesystem::path> roamingDataFolder();

// roamingDataFolder() joined with the application identifier.
Expected<std::filesystem::path> appDataFolder();

}  // namespace ankerpad::platform
