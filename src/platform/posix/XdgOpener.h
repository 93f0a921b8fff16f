#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "../Opener.h"

namespace ankerpad::platform {

// The arguments of a desktop entry's Exec value, its string escapes already read: blanks
// separate arguments, double quotes keep blanks, and inside them a backslash escapes '"', '`',
// '$' and '\'. The field codes stand for what a file manager fills in (files, addresses, the
// icon, the name, the entry's location); a program started on its own gets none, so they drop
// out, an argument that was only codes with them; "%%" is a plain "%". Nothing where a quote is
// left open or no program is left.
std::optional<QStringList> splitDesktopExec(const QString& exec);

// Opens paths the way a Linux desktop does when a file is double-clicked: a program file (the
// execute bit, and a script line or a binary at its start) starts as a program, an application's
// desktop entry starts its command line; anything else, and every web address, goes on to
// `fallback` (the system's handler).
class XdgOpener final : public Opener {
public:
    explicit XdgOpener(Opener& fallback) : m_fallback(fallback) {}
    Outcome openWebAddress(const QString& address) override;
    Outcome openPath(const QString& path) override;

private:
    Opener& m_fallback;
};

}  // namespace ankerpad::platform
