#pragma once

#include <filesystem>
#include <string_view>

#include "../Outcome.h"

// A rename is atomic for readers but not for a power cut: the data must be on the disk before
// the rename makes it the settings file, or a crash shortly after a save can leave a file of
// zero bytes in place of the old settings. Both functions talk to the system directly, so that
// an error comes back as the system's own text (a short write on a full disk included) and no
// C runtime has to be shared with Qt.
namespace ankerpad::platform {

// Creates `file` or truncates it, writes all of `bytes` and pushes them down to the disk.
Outcome writeDurably(const std::filesystem::path& file, std::string_view bytes);

// Renames `from` onto `to`, replacing it, and makes the rename itself durable where the system
// needs a step for that.
Outcome replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives the file `existing` the second name `link` (which must not exist yet): no byte is
// copied and nothing needs to reach the disk but the folder entry. Fails where the file system
// has no hard links (FAT, some network shares).
Outcome addHardLink(const std::filesystem::path& existing, const std::filesystem::path& link);

}  // namespace ankerpad::platform
