#include <QtGlobal>

#include "../Environment.h"
#include "VariableExpansion.h"

namespace ankerpad::platform {

QString expandEnvironment(const QString& target) {
    return posix::expandVariables(target, [](const QString& name) -> std::optional<QString> {
        const QByteArray key = name.toLocal8Bit();
        if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
        return qEnvironmentVariable(key.constData());
    });
}

}  // namespace ankerpad::platform
