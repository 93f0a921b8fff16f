// windows.h has to come first.
// clang-format off
#include <windows.h>
#include <io.h>
// clang-format on

#include <system_error>

#include "../DurableWrite.h"

namespace ankerpad::platform {

ErrorText flushToDisk(QFile& file) {
    if (!file.flush()) return file.errorString();
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle)) {
        return QString::fromLocal8Bit(
            std::system_category().message(static_cast<int>(::GetLastError())).c_str());
    }
    return std::nullopt;
}

// NTFS journals the rename itself; there is no folder handle to flush.
void flushFolder(const std::filesystem::path&) {
}

}  // namespace ankerpad::platform
