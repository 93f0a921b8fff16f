// windows.h has to come before the shell headers.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

#include <QString>
#include <system_error>

#include "../DataFolder.h"

namespace ankerpad::platform {

Expected<std::filesystem::path> roamingDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
    if (FAILED(result)) {
        ::CoTaskMemFree(folder);
        return Failure{QString::fromLocal8Bit(std::system_category().message(HRESULT_CODE(result)).c_str())};
    }
    std::filesystem::path path(folder);
    ::CoTaskMemFree(folder);
    return path;
}

}  // namespace ankerpad::platform
