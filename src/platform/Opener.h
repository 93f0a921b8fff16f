#pragma once

#include <QString>

#include "../ErrorText.h"

namespace ankerpad::platform {

// Hands a web address or a path to the system's default handler: the browser for addresses, the
// file manager for folders, the registered application for files.
class Opener {
public:
    virtual ~Opener() = default;
    virtual ErrorText openWebAddress(const QString& address) = 0;
    virtual ErrorText openPath(const QString& path) = 0;
};

}  // namespace ankerpad::platform
