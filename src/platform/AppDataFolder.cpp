#include "DataFolder.h"

namespace ankerpad::platform {

Expected<std::filesystem::path> appDataFolder() {
    auto base = roamingDataFolder();
    if (!base.ok()) return base;
    return base.value() / "zz.tallwick.ankerpad";
}

}  // namespace ankerpad::platform
