#pragma once

#include <QString>

#include "Win32Core.h"

namespace ankerpad::platform {

// The system's own wording for a Win32 error code, in the user's language.
inline QString winErrorText(DWORD code) {
    const std::wstring text = win32::errorText(code);
    return text.empty() ? QStringLiteral("Systemfehler %1").arg(code) : QString::fromStdWString(text);
}

}  // namespace ankerpad::platform
