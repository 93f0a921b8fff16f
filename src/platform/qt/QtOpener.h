#pragma once

#include "../Opener.h"

namespace ankerpad::platform {

// The shell on Windows (QDesktopServices); on XDG desktops xdg-open, started like any program
// the host starts, so that the browser it opens holds no descriptor of the host.
class QtOpener final : public Opener {
public:
    Outcome openWebAddress(const QString& address) override;
    Outcome openPath(const QString& path) override;
};

}  // namespace ankerpad::platform
