#pragma once

#include <QString>

namespace ankerpad::platform {

// A short token naming the logged-on user, safe for file and pipe names (the numeric user id
// on POSIX systems, the user name on Windows).
QString userToken();

// Folder for per-session runtime files: $XDG_RUNTIME_DIR where it is set, else the temp folder.
QString runtimeFolder();

}  // namespace ankerpad::platform
