#include "../DurableWrite.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

namespace {

// A virus scanner or a sync client may hold settings.json open for a moment right after it
// changed; the replace then fails with one of these and succeeds a little later.
bool isTransient(DWORD code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED || code == ERROR_LOCK_VIOLATION;
}

constexpr int kReplaceAttempts = 10;
constexpr DWORD kReplacePauseMs = 100;

}  // namespace

ErrorText writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    const HANDLE handle =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return winErrorText(::GetLastError());
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk = bytes.size() - written;
        const DWORD ask = chunk > 0x40000000u ? 0x40000000u : static_cast<DWORD>(chunk);
        DWORD done = 0;
        const BOOL ok = ::WriteFile(handle, bytes.data() + written, ask, &done, nullptr);
        if (!ok || done == 0) {
            const DWORD code = ok ? ERROR_DISK_FULL : ::GetLastError();
            ::CloseHandle(handle);
            return winErrorText(code);
        }
        written += done;
    }
    if (!::FlushFileBuffers(handle)) {
        const DWORD code = ::GetLastError();
        ::CloseHandle(handle);
        return winErrorText(code);
    }
    if (!::CloseHandle(handle)) return winErrorText(::GetLastError());
    return std::nullopt;
}

ErrorText replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Write-through: the call returns once the rename is on the disk (NTFS journals it).
    DWORD code = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
        if (attempt > 0) ::Sleep(kReplacePauseMs);
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return std::nullopt;
        }
        code = ::GetLastError();
        if (!isTransient(code)) break;
    }
    return winErrorText(code);
}

}  // namespace ankerpad::platform
