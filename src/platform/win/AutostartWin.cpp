#include <windows.h>

#include <QDir>
#include <QString>
#include <system_error>

#include "../Autostart.h"

namespace ankerpad::platform {

namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kValueName = L"Ankerpad";
constexpr const wchar_t* kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

QString systemText(LSTATUS status) {
    return QString::fromLocal8Bit(std::system_category().message(static_cast<int>(status)).c_str());
}

std::wstring wide(const QString& text) {
    return text.toStdWString();
}

// The Run key of the current user: the shell starts each of its values at log-on, unless the
// user switched it off in the task manager (kept apart, under StartupApproved).
class RunKeyAutostart final : public Autostart {
public:
    explicit RunKeyAutostart(QString programPath) : m_programPath(std::move(programPath)) {}

    Expected<bool> isEnabled() const override {
        DWORD size = 0;
        const LSTATUS status =
            ::RegGetValueW(HKEY_CURRENT_USER, kRunKey, kValueName, RRF_RT_REG_SZ, nullptr, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND) return false;
        if (status != ERROR_SUCCESS) return Failure{systemText(status)};
        return !switchedOff();
    }

    ErrorText setEnabled(bool enabled) override {
        if (!enabled) {
            const LSTATUS status = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, kValueName);
            if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return std::nullopt;
            return systemText(status);
        }
        // Quoted: the path may hold blanks, and the shell splits an unquoted one at the first.
        const std::wstring command =
            wide(QStringLiteral("\"%1\" %2").arg(QDir::toNativeSeparators(m_programPath), autostartArgument));
        HKEY key = nullptr;
        LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                           &key, nullptr);
        if (status != ERROR_SUCCESS) return systemText(status);
        const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
        status = ::RegSetValueExW(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                                  bytes);
        ::RegCloseKey(key);
        if (status != ERROR_SUCCESS) return systemText(status);
        // A switch-off from the task manager would outlive the new value and keep it from running.
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kApprovedKey, kValueName);
        return std::nullopt;
    }

private:
    // The task manager's switch: a binary value whose first byte is 2 for on, 3 for off.
    static bool switchedOff() {
        BYTE data[12] = {};
        DWORD size = sizeof(data);
        const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, kApprovedKey, kValueName, RRF_RT_REG_BINARY,
                                              nullptr, data, &size);
        return status == ERROR_SUCCESS && size > 0 && (data[0] & 1) != 0;
    }

    QString m_programPath;
};

}  // namespace

std::unique_ptr<Autostart> systemAutostart(const QString& programPath) {
    return std::make_unique<RunKeyAutostart>(programPath);
}

}  // namespace ankerpad::platform
