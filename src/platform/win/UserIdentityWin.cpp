#include <QDir>

#include "../UserIdentity.h"
#include "Win32Core.h"

namespace ankerpad::platform {

QString userToken() {
    DWORD session = 0;
    if (!::ProcessIdToSessionId(::GetCurrentProcessId(), &session)) session = 0;
    QString sid = QString::fromStdWString(win32::currentUserSid());
    // Without a SID the user name still separates users; it is only a fallback.
    if (sid.isEmpty())
        sid = QStringLiteral("user-%1").arg(
            QString::fromLatin1(qEnvironmentVariable("USERNAME").toUtf8().toHex()));
    return QStringLiteral("%1-s%2").arg(sid).arg(session);
}

Expected<QString> runtimeFolder() {
    // The temp folder on Windows is the user's own (%LOCALAPPDATA%\Temp).
    return QDir::tempPath();
}

}  // namespace ankerpad::platform
