#include <gtest/gtest.h>

#include <atomic>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win/Win32Core.h"
// sddl.h needs windows.h first.
#include <sddl.h>

namespace ankerpad::platform::win32 {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Win32CoreTest : public ::testing::Test {
protected:
    Win32CoreTest() {
        wchar_t temp[MAX_PATH + 1];
        const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
        folder = fs::path(std::wstring(temp, length)) /
                 (L"ankerpad-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                  std::to_wstring(++counter));
        fs::create_directories(folder);
    }
    ~Win32CoreTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Opens `file` for reading without share flags, as a virus scanner or sync client may.
    static HANDLE holdExclusively(const fs::path& file) {
        return ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    }

    static inline int counter = 0;
    fs::path folder;
};

TEST_F(Win32CoreTest, RoamingFolderIsAnExistingAbsoluteFolderOfThisUser) {
    fs::path roaming;
    ASSERT_EQ(roamingDataFolder(roaming), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(roaming.is_absolute()) << roaming;
    EXPECT_TRUE(fs::is_directory(roaming)) << roaming;
    EXPECT_EQ(roaming.filename(), L"Roaming") << roaming;
    EXPECT_EQ(roaming.parent_path().filename(), L"AppData") << roaming;
}

TEST_F(Win32CoreTest, DurableWriteCreatesTruncatesAndKeepsEveryByte) {
    const fs::path file = folder / L"settings.json.tmp";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"new file", "{\n  \"lang\": \"de\"\n}"},
        {"shorter content truncates", "{}"},
        {"bytes Windows text mode would change", std::string("a\r\nb\nc\x1a"
                                                             "d\0e",
                                                             10)},
        {"empty", ""},
        {"larger than one buffer", std::string(3 * 1024 * 1024 + 7, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(writeDurably(file, c.bytes), static_cast<DWORD>(ERROR_SUCCESS));
        EXPECT_EQ(readBytes(file), c.bytes);
    }
}

TEST_F(Win32CoreTest, DurableWriteAnswersTheSystemCode) {
    fs::create_directories(folder / L"occupied");
    EXPECT_EQ(writeDurably(folder / L"occupied", "x"), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(writeDurably(folder / L"missing" / L"x.json", "x"), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(errorText(ERROR_PATH_NOT_FOUND).empty());
    EXPECT_NE(errorText(ERROR_PATH_NOT_FOUND).back(), L'\n');
}

TEST_F(Win32CoreTest, ReplaceMovesTheNewFileOverTheOldOne) {
    const fs::path target = folder / L"settings.json", temporary = folder / L"settings.json.tmp";
    ASSERT_EQ(writeDurably(target, "old"), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(writeDurably(temporary, "new"), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(replaceFile(temporary, target), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(Win32CoreTest, ReplaceRetriesWhileAnotherProgramHoldsTheTarget) {
    const fs::path target = folder / L"settings.json", temporary = folder / L"settings.json.tmp";
    ASSERT_EQ(writeDurably(target, "old"), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(writeDurably(temporary, "new"), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE held = holdExclusively(target);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    // The holder lets go after the first refused attempt.
    std::vector<DWORD> refusals;
    RetryPolicy policy;
    policy.pauseMs = 1;
    policy.onRetry = [&](int, DWORD code) {
        refusals.push_back(code);
        ::CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
    };
    EXPECT_EQ(replaceFile(temporary, target, policy), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(refusals.size(), 1u) << "the first attempt must meet the open file";
    EXPECT_TRUE(isTransient(refusals.front())) << refusals.front();
    EXPECT_EQ(readBytes(target), "new");
    if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
}

TEST_F(Win32CoreTest, ReplaceGivesUpAfterItsAttemptsAndLeavesBothFiles) {
    const fs::path target = folder / L"settings.json", temporary = folder / L"settings.json.tmp";
    ASSERT_EQ(writeDurably(target, "old"), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(writeDurably(temporary, "new"), static_cast<DWORD>(ERROR_SUCCESS));
    const HANDLE held = holdExclusively(target);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    int retries = 0;
    RetryPolicy policy;
    policy.attempts = 4;
    policy.pauseMs = 1;
    policy.onRetry = [&](int, DWORD) { ++retries; };
    const DWORD code = replaceFile(temporary, target, policy);
    ::CloseHandle(held);
    EXPECT_TRUE(isTransient(code)) << code;
    EXPECT_EQ(retries, 3) << "four attempts, three pauses";
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(readBytes(temporary), "new");
}

TEST_F(Win32CoreTest, ANonTransientFailureIsNotRetried) {
    int retries = 0;
    RetryPolicy policy;
    policy.onRetry = [&](int, DWORD) { ++retries; };
    EXPECT_EQ(replaceFile(folder / L"missing.tmp", folder / L"settings.json", policy),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(retries, 0);
}

TEST_F(Win32CoreTest, HardLinkGivesTheSameBytesASecondNameThatOutlivesTheFirst) {
    const fs::path settings = folder / L"settings.json", backup = folder / L"settings.json.bak.tmp";
    ASSERT_EQ(writeDurably(settings, "deck"), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(addHardLink(settings, backup), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(addHardLink(settings, backup), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

    // The store then renames the new document over settings.json: the backup keeps the old one.
    ASSERT_EQ(writeDurably(folder / L"settings.json.tmp", "new deck"), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(replaceFile(folder / L"settings.json.tmp", settings), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(readBytes(settings), "new deck");
    EXPECT_EQ(readBytes(backup), "deck");
}

TEST_F(Win32CoreTest, UserSidIsTheTokenUsersSidInItsTextForm) {
    const std::wstring sid = currentUserSid();
    ASSERT_EQ(sid.rfind(L"S-1-", 0), 0u) << std::string(sid.begin(), sid.end());
    EXPECT_EQ(sid.find_first_not_of(L"S-0123456789"), std::wstring::npos) << "safe in pipe and file names";

    PSID parsed = nullptr;
    ASSERT_TRUE(::ConvertStringSidToSidW(sid.c_str(), &parsed));
    HANDLE token = nullptr;
    ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    ASSERT_TRUE(::GetTokenInformation(token, TokenUser, buffer.data(), size, &size));
    ::CloseHandle(token);
    EXPECT_TRUE(::EqualSid(parsed, reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid));
    ::LocalFree(parsed);
}

// The Run entry through the registry calls the host makes, under keys of the test's own.
TEST_F(Win32CoreTest, RunEntryIsWrittenReadSwitchedOffByTheTaskManagerAndRemoved) {
    const std::wstring base = L"Software\\AnkerpadTest-" + std::to_wstring(::GetCurrentProcessId());
    const RunKeys keys{base + L"\\Run", base + L"\\StartupApproved\\Run"};
    const std::wstring name = L"Ankerpad";
    const auto enabled = [&] {
        bool on = true;
        EXPECT_EQ(readRunEntry(keys, name, on), static_cast<DWORD>(ERROR_SUCCESS));
        return on;
    };
    EXPECT_FALSE(enabled()) << "no key at all";

    const std::wstring command = runCommand(L"C:\\Program Files\\Ankerpad\\Ankerpad.exe", L"--autostart");
    EXPECT_EQ(command, L"\"C:\\Program Files\\Ankerpad\\Ankerpad.exe\" --autostart");
    ASSERT_EQ(writeRunEntry(keys, name, command), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(enabled());
    wchar_t stored[MAX_PATH] = {};
    DWORD size = sizeof(stored);
    ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, keys.run.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                             stored, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(stored), command);

    // Switched off in the task manager: first byte 3; the value itself stays.
    HKEY approved = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, keys.approved.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                nullptr, &approved, nullptr),
              ERROR_SUCCESS);
    const BYTE off[12] = {3};
    ASSERT_EQ(::RegSetValueExW(approved, name.c_str(), 0, REG_BINARY, off, sizeof(off)), ERROR_SUCCESS);
    ::RegCloseKey(approved);
    EXPECT_FALSE(enabled());

    // Switching on again drops the task manager's switch.
    ASSERT_EQ(writeRunEntry(keys, name, command), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(enabled());

    ASSERT_EQ(writeRunEntry(keys, name, L""), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_FALSE(enabled());
    EXPECT_EQ(writeRunEntry(keys, name, L""), static_cast<DWORD>(ERROR_SUCCESS)) << "already gone";
    ::RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
}

// The Run value counts as on only while it starts this very program.
TEST_F(Win32CoreTest, RunEntryTellsWhetherItStartsTheRunningProgram) {
    const fs::path program = folder / L"Mein Ordner" / L"Ankerpad.exe";
    const fs::path other = folder / L"Alt" / L"Ankerpad.exe";
    fs::create_directories(program.parent_path());
    fs::create_directories(other.parent_path());
    std::ofstream(program) << "this";
    std::ofstream(other) << "another";
    const std::wstring upper = [&] {
        std::wstring text = program.wstring();
        for (wchar_t& c : text) c = static_cast<wchar_t>(::towupper(c));
        return text;
    }();
    struct Case {
        const char* what;
        std::wstring command;
        bool starts;
    };
    const Case cases[] = {
        {"as written", runCommand(program.wstring(), L"--autostart"), true},
        {"other letter case", runCommand(upper, L"--autostart"), true},
        {"with a detour",
         L"\"" + (folder / L"Alt" / L".." / L"Mein Ordner" / L"Ankerpad.exe").wstring() + L"\"", true},
        {"another copy", runCommand(other.wstring(), L"--autostart"), false},
        {"a program that is gone", runCommand((folder / L"weg.exe").wstring(), L"--autostart"), false},
        {"unquoted, cut at the blank", (folder / L"Mein Ordner" / L"Ankerpad.exe").wstring(), false},
        {"unclosed quote", L"\"" + program.wstring(), false},
        {"empty", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sameFile(runCommandProgram(c.command), program), c.starts);
    }
    EXPECT_EQ(runCommandProgram(L"  C:\\x.exe --autostart"), L"C:\\x.exe");

    const std::wstring base = L"Software\\AnkerpadTest-" + std::to_wstring(::GetCurrentProcessId()) + L"-b";
    const RunKeys keys{base + L"\\Run", base + L"\\StartupApproved\\Run"};
    const std::wstring command = runCommand(other.wstring(), L"--autostart");
    ASSERT_EQ(writeRunEntry(keys, L"Ankerpad", command), static_cast<DWORD>(ERROR_SUCCESS));
    bool on = false;
    std::wstring read;
    ASSERT_EQ(readRunEntry(keys, L"Ankerpad", on, &read), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(on);
    EXPECT_EQ(read, command);
    EXPECT_FALSE(sameFile(runCommandProgram(read), program));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str());
}

}  // namespace
}  // namespace ankerpad::platform::win32

namespace ankerpad::platform::win32 {
namespace {

// Sets variables of the test's own for its lifetime and puts the previous values back.
class TestVariables {
public:
    void set(const wchar_t* name, const wchar_t* value) {
        wchar_t previous[4096];
        const DWORD length = ::GetEnvironmentVariableW(name, previous, 4096);
        m_saved.push_back({name, length == 0 ? std::wstring() : std::wstring(previous, length), length != 0});
        ::SetEnvironmentVariableW(name, value);
    }
    ~TestVariables() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            ::SetEnvironmentVariableW(it->name.c_str(), it->wasSet ? it->value.c_str() : nullptr);
    }

private:
    struct Saved {
        std::wstring name, value;
        bool wasSet;
    };
    std::vector<Saved> m_saved;
};

TEST(Win32ExpandTest, ExpandsSetVariablesAndLeavesUnsetOnesAndDoublePercentAsWritten) {
    TestVariables variables;
    variables.set(L"USERPROFILE", L"C:\\users\\anna");
    variables.set(L"ANKERPAD_TEST_TOOLS", L"D:\\Werkzeug Kiste");
    variables.set(L"ANKERPAD_TEST_NESTED", L"%ANKERPAD_TEST_TOOLS%\\x.exe");
    variables.set(L"ANKERPAD_TEST_UNSET", nullptr);
    const std::wstring longValue(3000, L'a');
    variables.set(L"ANKERPAD_TEST_LONG", longValue.c_str());
    struct Case {
        const char* name;
        std::wstring given, expected;
    };
    const Case cases[] = {
        {"the home folder", L"%USERPROFILE%\\Documents\\plan.xlsx", L"C:\\users\\anna\\Documents\\plan.xlsx"},
        {"letter case of the name", L"%userprofile%\\x", L"C:\\users\\anna\\x"},
        {"a value with a blank", L"%ANKERPAD_TEST_TOOLS%\\x.exe", L"D:\\Werkzeug Kiste\\x.exe"},
        {"an unset variable stays", L"%ANKERPAD_TEST_UNSET%\\x.exe", L"%ANKERPAD_TEST_UNSET%\\x.exe"},
        {"double percent stays", L"C:\\100%%\\x", L"C:\\100%%\\x"},
        {"a lone percent stays", L"C:\\50% off\\x", L"C:\\50% off\\x"},
        {"a value is not expanded again", L"%ANKERPAD_TEST_NESTED%", L"%ANKERPAD_TEST_TOOLS%\\x.exe"},
        {"a value longer than a path", L"%ANKERPAD_TEST_LONG%\\x", longValue + L"\\x"},
        {"no variables", L"C:\\Tools\\x.exe", L"C:\\Tools\\x.exe"},
        {"empty", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expandEnvironmentStrings(c.given), c.expected);
    }
}

}  // namespace
}  // namespace ankerpad::platform::win32
