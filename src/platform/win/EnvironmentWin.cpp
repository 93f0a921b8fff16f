#include "../Environment.h"
#include "Win32Core.h"

namespace ankerpad::platform {

QString expandEnvironment(const QString& target) {
    return QString::fromStdWString(win32::expandEnvironmentStrings(target.toStdWString()));
}

}  // namespace ankerpad::platform
