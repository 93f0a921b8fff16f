#include <QDir>
#include <QRegularExpression>
#include <QtGlobal>

#include "../UserIdentity.h"

namespace ankerpad::platform {

QString userToken() {
    QString user = qEnvironmentVariable("USERNAME");
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return user.isEmpty() ? QStringLiteral("user") : user;
}

QString runtimeFolder() {
    return QDir::tempPath();
}

}  // namespace ankerpad::platform
