#pragma once

#include <QString>

#include "../Outcome.h"

namespace ankerpad::platform {

// Starts a program as an independent process: no arguments, no working directory of its own,
// the host's environment. The host neither waits for it nor keeps a handle.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual Outcome startDetached(const QString& program) = 0;
};

}  // namespace ankerpad::platform
