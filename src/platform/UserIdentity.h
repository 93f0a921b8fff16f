#pragma once

#include <QString>

#include "../Expected.h"

namespace ankerpad::platform {

// A token naming the logged-on user in this session, safe for file and pipe names: the numeric
// user id on POSIX systems; on Windows the user's SID and the session id, because names of
// pipes are machine-wide and user names are neither unique nor ASCII.
QString userToken();

// A folder for per-session runtime files that only this user can write to:
// $XDG_RUNTIME_DIR where it is set; else a private folder (mode 0700) in the user's cache
// folder, never the shared temp folder, where another user could plant a lock.
Expected<QString> runtimeFolder();

}  // namespace ankerpad::platform
