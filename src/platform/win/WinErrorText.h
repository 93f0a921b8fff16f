#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QString>

namespace ankerpad::platform {

// The system's own wording for a Win32 error code, in the user's language.
inline QString winErrorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    const QString text = length != 0 ? QString::fromWCharArray(buffer, static_cast<int>(length)).trimmed()
                                     : QStringLiteral("Systemfehler %1").arg(code);
    ::LocalFree(buffer);
    return text;
}

}  // namespace ankerpad::platform
