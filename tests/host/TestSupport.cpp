/*
 * Implements the host-test helpers: byte-exact file reading and writing through std::filesystem
 * paths, and a per-test temporary folder built on QTemporaryDir. It also provides, outside
 * Windows, a socket file with no listener, and an event-loop pump bounded by a deadline. Failures
 * throw std::runtime_error so that a test stops at once.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace ankerpad::test {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // The whole file is read in binary mode, so line endings come back unchanged; an empty file
    // gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Missing parent folders are created first, so callers can pass nested relative paths such as
    // bin/tool.exe.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

#ifndef _WIN32
void makeSocketFile(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string native = path.string();
    // The path and its terminating zero must fit in sun_path; the zero-initialised address already
    // supplies that terminator.
    if (native.size() >= sizeof(address.sun_path))
        throw std::runtime_error("socket path too long: " + native);
    native.copy(address.sun_path, native.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    // Binding creates the socket file. Closing the descriptor right after leaves a file behind
    // that no process listens on.
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::close(fd);  // the file stays
    if (bound != 0) throw std::runtime_error("cannot bind " + native);
}
#endif

TempFolder::TempFolder() {
    // The constructor throws, so that no test runs against a folder that was never created.
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
}

QString TempFolder::file(const QString& relative, const std::string& bytes) const {
    const QString path = QDir(m_dir.path()).filePath(relative);
    writeBytes(fsPath(path), bytes);
    return path;
}

QString TempFolder::folder(const QString& relative) const {
    const QString path = QDir(m_dir.path()).filePath(relative);
    std::filesystem::create_directories(fsPath(path));
    return path;
}

bool processEventsUntil(const std::function<bool()>& done, int deadlineMs) {
    QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // Each round processes events for at most 50 ms and then checks done again, so the
        // deadline is noticed soon after it expires.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

}  // namespace ankerpad::test
