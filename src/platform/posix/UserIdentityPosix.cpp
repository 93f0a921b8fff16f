#include <unistd.h>

#include <QDir>
#include <QtGlobal>

#include "../UserIdentity.h"

namespace ankerpad::platform {

QString userToken() {
    return QString::number(::getuid());
}

QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace ankerpad::platform
