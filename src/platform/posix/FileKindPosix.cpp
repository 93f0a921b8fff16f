#include "../FileKind.h"

namespace ankerpad::platform {

bool isProgramFile(const QFileInfo& file) {
    return file.isFile() && file.isExecutable();
}

// Shell links are a Windows format; here a ".lnk" file is an ordinary file.
std::optional<ShellLink> readShellLink(const QString&) {
    return std::nullopt;
}

}  // namespace ankerpad::platform
