#include <io.h>
#include <windows.h>

#include <system_error>

#include "../DurableWrite.h"

namespace ankerpad::platform {

ErrorText flushToDisk(QFile& file) {
    if (!file.flush()) return file.errorString();
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle)) {
        return QString::fromStdString(std::system_category().message(static_cast<int>(::GetLastError())));
    }
    return std::nullopt;
}

// NTFS journals the rename itself; there is no folder handle to flush.
void flushFolder(const std::filesystem::path&) {}

}  // namespace ankerpad::platform
