#include "../FileKind.h"

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlguid.h>
#include <shlobj.h>
// clang-format on
#include <iterator>

namespace ankerpad::platform {

namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
struct Released {
    T* pointer = nullptr;
    ~Released() {
        if (pointer) pointer->Release();
    }
};

}  // namespace

bool isProgramFile(const QFileInfo& file) {
    return file.isFile() && file.suffix().compare(u"exe", Qt::CaseInsensitive) == 0;
}

std::optional<ShellLink> readShellLink(const QString& path) {
    // The host's thread may or may not have COM already; either way it is released again.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const bool initialized = SUCCEEDED(init);
    std::optional<ShellLink> result;
    {
        Released<IShellLinkW> link;
        Released<IPersistFile> file;
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link.pointer))) &&
            SUCCEEDED(
                link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer))) &&
            SUCCEEDED(file.pointer->Load(reinterpret_cast<LPCOLESTR>(path.utf16()), STGM_READ))) {
            // Read as stored: no Resolve, which would search the disks and could touch the
            // network for a link that points at a share.
            wchar_t target[MAX_PATH * 4] = {};
            wchar_t arguments[INFOTIPSIZE] = {};
            if (SUCCEEDED(link.pointer->GetPath(target, static_cast<int>(std::size(target)), nullptr,
                                                SLGP_RAWPATH)) &&
                SUCCEEDED(link.pointer->GetArguments(arguments, static_cast<int>(std::size(arguments))))) {
                result = ShellLink{QString::fromWCharArray(target), QString::fromWCharArray(arguments)};
            }
        }
    }
    if (initialized) CoUninitialize();
    return result;
}

}  // namespace ankerpad::platform
