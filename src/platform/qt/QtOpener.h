#pragma once

#include "../Opener.h"

namespace ankerpad::platform {

// QDesktopServices: the shell on Windows, xdg-open on XDG desktops.
class QtOpener final : public Opener {
public:
    ErrorText openWebAddress(const QString& address) override;
    ErrorText openPath(const QString& path) override;
};

}  // namespace ankerpad::platform
