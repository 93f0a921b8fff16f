#include <QDir>
#include <vector>

#include "../UserIdentity.h"
#include "WinErrorText.h"
// sddl.h needs windows.h first.
#include <sddl.h>

namespace ankerpad::platform {

namespace {

// The SID of the user this process runs as, e.g. "S-1-5-21-…-1001"; empty when unknown.
QString userSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    QString sid;
    if (size != 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        LPWSTR text = nullptr;
        if (::ConvertSidToStringSidW(user->User.Sid, &text)) {
            sid = QString::fromWCharArray(text);
            ::LocalFree(text);
        }
    }
    ::CloseHandle(token);
    return sid;
}

}  // namespace

QString userToken() {
    DWORD session = 0;
    if (!::ProcessIdToSessionId(::GetCurrentProcessId(), &session)) session = 0;
    QString sid = userSid();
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
