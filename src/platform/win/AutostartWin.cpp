#include <QDir>
#include <QString>
#include <filesystem>

#include "../Autostart.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

namespace {

const std::wstring kValueName = L"Ankerpad";

// The Run key of the current user: the shell starts each of its values at log-on, unless the
// user switched it off in the task manager.
class RunKeyAutostart final : public Autostart {
public:
    explicit RunKeyAutostart(QString programPath) : m_programPath(std::move(programPath)) {}

    // A value that starts another program (Ankerpad moved, or a second copy elsewhere) is off:
    // switching it on writes one for this program.
    Expected<bool> isEnabled() const override {
        bool enabled = false;
        std::wstring command;
        if (const DWORD code = win32::readRunEntry(m_keys, kValueName, enabled, &command))
            return Failure{winErrorText(code)};
        return enabled && win32::sameFile(win32::runCommandProgram(command),
                                          std::filesystem::path(m_programPath.toStdWString()));
    }

    Outcome setEnabled(bool enabled) override {
        const std::wstring command =
            enabled ? win32::runCommand(QDir::toNativeSeparators(m_programPath).toStdWString(),
                                        autostartArgument.toStdWString())
                    : std::wstring();
        if (const DWORD code = win32::writeRunEntry(m_keys, kValueName, command))
            return Failure{winErrorText(code)};
        return Outcome::success();
    }

private:
    QString m_programPath;
    win32::RunKeys m_keys;
};

}  // namespace

std::unique_ptr<Autostart> systemAutostart(const QString& programPath) {
    return std::make_unique<RunKeyAutostart>(programPath);
}

}  // namespace ankerpad::platform
