#pragma once

#include <QString>

#include "../Outcome.h"

namespace ankerpad::platform {

// Hands a web address or a path to the system's default handler: the browser for addresses, the
// file manager for folders, the registered application for files.
class Opener {
public:
    virtual ~Opener() = default;
    virtual Outcome openWebAddress(const QString& address) = 0;
    virtual Outcome openPath(const QString& path) = 0;
};

}  // namespace ankerpad::platform
