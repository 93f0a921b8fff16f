#pragma once

// The Windows calls of the platform layer in plain C++ and Win32, no Qt: the files that wrap
// them for the host (DurableWriteWin.cpp, DataFolderWin.cpp, UserIdentityWin.cpp) only turn
// error codes into texts. So this part is built with mingw-w64 and tested under Wine here,
// where no Qt for Windows is at hand (tests/win/).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ankerpad::platform::win32 {

// Every function answers ERROR_SUCCESS or the Win32 error code of the first failing call.

// Creates `file` or truncates it, writes all of `bytes` and flushes them to the disk.
DWORD writeDurably(const std::filesystem::path& file, std::string_view bytes);

// How often and how patiently a rename retries while another program holds the target open.
struct RetryPolicy {
    int attempts = 10;
    DWORD pauseMs = 100;
    // Called after each failed attempt that will be retried (tests release the file here).
    std::function<void(int attempt, DWORD code)> onRetry;
};

// A virus scanner or a sync client may hold settings.json open for a moment right after it
// changed; the replace then fails with one of these and succeeds a little later.
bool isTransient(DWORD code);

// Renames `from` onto `to`, replacing it, write-through (NTFS journals the rename); retries
// transient failures.
DWORD replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                  const RetryPolicy& policy = {});

// Gives the file `existing` the second name `link`, which must not exist yet.
DWORD addHardLink(const std::filesystem::path& existing, const std::filesystem::path& link);

// The RoamingAppData known folder; the HRESULT's code on failure.
DWORD roamingDataFolder(std::filesystem::path& folder);

// The SID of the user this process runs as, e.g. "S-1-5-21-…-1001"; empty when unknown.
std::wstring currentUserSid();

// The current user's Run key, whose values the shell starts at log-on, and the key where the
// task manager keeps its switch for each of them. Tests name keys of their own.
struct RunKeys {
    std::wstring run = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    std::wstring approved = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
};

// The command line of a Run value: the program's path in quotes (the shell splits an unquoted
// one at its first blank), then `argument`.
std::wstring runCommand(const std::wstring& program, const std::wstring& argument);

// Whether the Run value `name` exists and the task manager has not switched it off; `command`,
// when given, receives the value (empty when there is none).
DWORD readRunEntry(const RunKeys& keys, const std::wstring& name, bool& enabled,
                   std::wstring* command = nullptr);

// The program a Run value's command line starts: the part in quotes at its start, or the part
// before the first blank.
std::wstring runCommandProgram(const std::wstring& command);

// Whether `a` and `b` name one existing file, however spelled (letter case, short 8.3 names,
// "..", hard links).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Writes `command` as the Run value `name` and drops a switch-off the task manager kept for it,
// which would outlive the new value and keep it from running; an empty `command` removes the
// value. Removing a value that is not there succeeds.
DWORD writeRunEntry(const RunKeys& keys, const std::wstring& name, const std::wstring& command);

// `text` with every `%NAME%` of a set variable replaced by its value (ExpandEnvironmentStringsW:
// an unset variable and `%%` stay as written, values are not expanded again); `text` itself
// when the system cannot expand it.
std::wstring expandEnvironmentStrings(const std::wstring& text);

// The system's own wording for a Win32 error code, in the user's language, without the final
// line break; empty when the system has none.
std::wstring errorText(DWORD code);

}  // namespace ankerpad::platform::win32
