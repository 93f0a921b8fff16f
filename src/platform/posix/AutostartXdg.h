#pragma once

#include <QStringList>

#include "../Autostart.h"

namespace ankerpad::platform {

// A desktop entry file in $XDG_CONFIG_HOME/autostart, which session managers start at log-on.
class XdgAutostart final : public Autostart {
public:
    // `programPath`: the running program, which the entry has to start to count as on.
    // `command`: what the entry names it by; a bare name for an installed program found on the
    // search path, else the absolute path.
    XdgAutostart(QString entryPath, QString programPath, QString command);

    // An entry that starts another program (the program was moved or installed elsewhere) is
    // off: switching it on writes one for this program.
    Expected<bool> isEnabled() const override;
    Outcome setEnabled(bool enabled) override;

    // The entry's text for `command`, or why there can be none.
    static Expected<QByteArray> entryText(const QString& command);

    // The arguments the entry's Exec line starts, as the session's launchers read them (the
    // string escapes of desktop files, "%%" as "%", then quoting like a shell's); nothing when
    // there is no Exec line or it cannot be read.
    static std::optional<QStringList> execArguments(const QByteArray& entry);

    // The program an entry written by Ankerpad starts, from its Exec arguments; empty for
    // anything Ankerpad does not write.
    static QString startedProgram(const QStringList& arguments);

private:
    QString m_entryPath;
    QString m_programPath;
    QString m_command;
};

// The name the entry starts an installed program by ("ankerpad" when that name on the search
// path `searchPath`, or the process's PATH when empty, is `programPath`), or `programPath`.
QString autostartCommand(const QString& programPath, const QStringList& searchPath = {});

// $XDG_CONFIG_HOME/autostart/zz.tallwick.ankerpad.desktop (~/.config when unset or relative).
Expected<QString> xdgAutostartEntryPath();

}  // namespace ankerpad::platform
