#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../DurableWrite.h"

namespace ankerpad::platform {

ErrorText flushToDisk(QFile& file) {
    if (!file.flush()) return file.errorString();
    if (::fsync(file.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

void flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace ankerpad::platform
