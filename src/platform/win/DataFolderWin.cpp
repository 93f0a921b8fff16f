#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <QString>

#include "../DataFolder.h"

namespace ankerpad::platform {

Expected<std::filesystem::path> roamingDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder);
    if (FAILED(result)) {
        ::CoTaskMemFree(folder);
        return Failure{QString::fromStdString(std::system_category().message(HRESULT_CODE(result)))};
    }
    std::filesystem::path path(folder);
    ::CoTaskMemFree(folder);
    return path;
}

}  // namespace ankerpad::platform
