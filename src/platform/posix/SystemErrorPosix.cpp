#include <cerrno>
#include <cstring>

#include "../SystemError.h"

namespace ankerpad::platform {

QString lastSystemErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace ankerpad::platform
