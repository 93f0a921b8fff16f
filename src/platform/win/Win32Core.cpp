#include "Win32Core.h"

// clang-format off
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>
// clang-format on

#include <vector>

namespace ankerpad::platform::win32 {

DWORD writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    const HANDLE handle =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return ::GetLastError();
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t chunk = bytes.size() - written;
        const DWORD ask = chunk > 0x40000000u ? 0x40000000u : static_cast<DWORD>(chunk);
        DWORD done = 0;
        const BOOL ok = ::WriteFile(handle, bytes.data() + written, ask, &done, nullptr);
        if (!ok || done == 0) {
            const DWORD code = ok ? ERROR_DISK_FULL : ::GetLastError();
            ::CloseHandle(handle);
            return code;
        }
        written += done;
    }
    if (!::FlushFileBuffers(handle)) {
        const DWORD code = ::GetLastError();
        ::CloseHandle(handle);
        return code;
    }
    if (!::CloseHandle(handle)) return ::GetLastError();
    return ERROR_SUCCESS;
}

bool isTransient(DWORD code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED || code == ERROR_LOCK_VIOLATION;
}

DWORD replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                  const RetryPolicy& policy) {
    DWORD code = ERROR_SUCCESS;
    for (int attempt = 1; attempt <= policy.attempts; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return ERROR_SUCCESS;
        }
        code = ::GetLastError();
        if (!isTransient(code) || attempt == policy.attempts) break;
        if (policy.onRetry) policy.onRetry(attempt, code);
        ::Sleep(policy.pauseMs);
    }
    return code;
}

DWORD addHardLink(const std::filesystem::path& existing, const std::filesystem::path& link) {
    return ::CreateHardLinkW(link.c_str(), existing.c_str(), nullptr) ? ERROR_SUCCESS : ::GetLastError();
}

DWORD roamingDataFolder(std::filesystem::path& folder) {
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path);
    if (FAILED(result)) {
        ::CoTaskMemFree(path);
        return HRESULT_CODE(result);
    }
    folder = path;
    ::CoTaskMemFree(path);
    return ERROR_SUCCESS;
}

std::wstring currentUserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    std::wstring sid;
    if (size != 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        LPWSTR text = nullptr;
        if (::ConvertSidToStringSidW(user->User.Sid, &text)) {
            sid = text;
            ::LocalFree(text);
        }
    }
    ::CloseHandle(token);
    return sid;
}

std::wstring errorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

std::wstring runCommand(const std::wstring& program, const std::wstring& argument) {
    return L"\"" + program + L"\" " + argument;
}

DWORD readRunEntry(const RunKeys& keys, const std::wstring& name, bool& enabled, std::wstring* command) {
    enabled = false;
    if (command) command->clear();
    DWORD size = 0;
    LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, keys.run.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                                    nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
    if (command) {
        std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
        DWORD valueSize = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        status = ::RegGetValueW(HKEY_CURRENT_USER, keys.run.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                                value.data(), &valueSize);
        if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
        *command = value.data();
    }
    // The task manager's switch: a binary value whose first byte is 2 for on, 3 for off.
    BYTE data[12] = {};
    DWORD dataSize = sizeof(data);
    const LSTATUS approval = ::RegGetValueW(HKEY_CURRENT_USER, keys.approved.c_str(), name.c_str(),
                                            RRF_RT_REG_BINARY, nullptr, data, &dataSize);
    enabled = !(approval == ERROR_SUCCESS && dataSize > 0 && (data[0] & 1) != 0);
    return ERROR_SUCCESS;
}

std::wstring runCommandProgram(const std::wstring& command) {
    const std::size_t start = command.find_first_not_of(L" \t");
    if (start == std::wstring::npos) return {};
    if (command[start] == L'"') {
        const std::size_t end = command.find(L'"', start + 1);
        return end == std::wstring::npos ? std::wstring() : command.substr(start + 1, end - start - 1);
    }
    const std::size_t end = command.find_first_of(L" \t", start);
    return command.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

namespace {

bool fileIdentity(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info) {
    if (path.empty()) return false;
    const HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const BOOL ok = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    return ok != FALSE;
}

}  // namespace

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    if (!fileIdentity(a, first) || !fileIdentity(b, second)) return false;
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

DWORD writeRunEntry(const RunKeys& keys, const std::wstring& name, const std::wstring& command) {
    if (command.empty()) {
        const LSTATUS status = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, keys.run.c_str(), name.c_str());
        return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : static_cast<DWORD>(status);
    }
    HKEY key = nullptr;
    LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, keys.run.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                       nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
    const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    status =
        ::RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()), bytes);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, keys.approved.c_str(), name.c_str());
    return ERROR_SUCCESS;
}

std::wstring expandEnvironmentStrings(const std::wstring& text) {
    // The size asked for includes the final NUL. A variable changed between the two calls can
    // need more room than asked for: then ask again.
    DWORD size = ::ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    for (int attempt = 0; attempt < 3 && size != 0; ++attempt) {
        std::wstring expanded(size, L'\0');
        const DWORD written = ::ExpandEnvironmentStringsW(text.c_str(), expanded.data(), size);
        if (written == 0) break;
        if (written <= size) {
            expanded.resize(written - 1);
            return expanded;
        }
        size = written;
    }
    return text;
}

}  // namespace ankerpad::platform::win32
