#pragma once

#include "QtOpener.h"

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include "../posix/XdgOpener.h"
#endif

namespace ankerpad::platform {

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
// The shell starts programs and shortcuts itself when they are opened.
using SystemOpener = QtOpener;
#else
// xdg-open hands a program file or a desktop entry to an editor; the host starts those itself.
class SystemOpener final : public Opener {
public:
    Outcome openWebAddress(const QString& address) override { return m_programs.openWebAddress(address); }
    Outcome openPath(const QString& path) override { return m_programs.openPath(path); }

private:
    QtOpener m_system;
    XdgOpener m_programs{m_system};
};
#endif

}  // namespace ankerpad::platform
