#include "../SystemError.h"
#include "WinErrorText.h"

namespace ankerpad::platform {

QString lastSystemErrorText() {
    return winErrorText(::GetLastError());
}

}  // namespace ankerpad::platform
