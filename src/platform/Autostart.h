#pragma once

#include <QString>
#include <memory>

#include "../Expected.h"
#include "../Outcome.h"

namespace ankerpad::platform {

// The program's entry among what the system starts when the user logs on.
class Autostart {
public:
    virtual ~Autostart() = default;

    // Whether the system has the entry now: it may have been removed or switched off by hand.
    virtual Expected<bool> isEnabled() const = 0;

    // Writes or removes the entry. Removing an entry that is not there succeeds.
    virtual Outcome setEnabled(bool enabled) = 0;
};

// The argument the entry starts the program with: it then stays in the tray.
inline const QString autostartArgument = QStringLiteral("--autostart");

// The user's: an XDG autostart entry in the config folder, or the Run key of the current user
// on Windows. `programPath` is the program file the entry starts.
std::unique_ptr<Autostart> systemAutostart(const QString& programPath);

}  // namespace ankerpad::platform
