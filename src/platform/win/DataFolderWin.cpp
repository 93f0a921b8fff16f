#include "../DataFolder.h"
#include "Win32Core.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

Expected<std::filesystem::path> roamingDataFolder() {
    std::filesystem::path folder;
    if (const DWORD code = win32::roamingDataFolder(folder)) return Failure{winErrorText(code)};
    return folder;
}

}  // namespace ankerpad::platform
