#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../DurableWrite.h"

namespace ankerpad::platform {

namespace {

QString systemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

}  // namespace

Outcome writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return Failure{systemText(errno)};
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            // A full disk first answers with a short count and then with ENOSPC.
            const int code = result < 0 ? errno : ENOSPC;
            ::close(fd);
            return Failure{systemText(code)};
        }
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return Failure{systemText(code)};
    }
    if (::close(fd) != 0) return Failure{systemText(errno)};
    return Outcome::success();
}

Outcome replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failure{systemText(errno)};
    // The rename lives in the folder's own data. A failure here is not reported: the rename has
    // happened and readers see the new file.
    const int folder =
        ::open(to.parent_path().empty() ? "." : to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return Outcome::success();
}

Outcome addHardLink(const std::filesystem::path& existing, const std::filesystem::path& link) {
    if (::link(existing.c_str(), link.c_str()) != 0) return Failure{systemText(errno)};
    return Outcome::success();
}

}  // namespace ankerpad::platform
