#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#include <sys/syscall.h>
#endif

#include "../ProcessStart.h"

extern char** environ;

// QProcess::startDetached would do, but Qt 6.4 runs no child-process modifier for it and hands
// the started program every descriptor of the host. Hence a double fork of our own; between
// fork and exec the host has threads, so only async-signal-safe calls are made there.
namespace ankerpad::platform {

namespace {

// The start environment as "NAME=value" texts; empty until keepStartEnvironment ran.
std::vector<std::string>& startEnvironment() {
    static std::vector<std::string> kept;
    return kept;
}
bool startEnvironmentKept = false;

QString systemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Marked close-on-exec rather than closed, so that the error pipe still works until exec.
void keepOnlyStandardDescriptors() {
#if defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    // Kernels before 5.11: every possible descriptor, one by one.
    struct rlimit limit {};
    const rlim_t highest = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                               ? limit.rlim_cur
                               : static_cast<rlim_t>(65536);
    for (rlim_t fd = 3; fd < highest && fd <= static_cast<rlim_t>(INT_MAX); ++fd) {
        const int flags = ::fcntl(static_cast<int>(fd), F_GETFD);
        if (flags >= 0) ::fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
    }
}

// The grandchild: a session of its own, default signal handling, and the program.
[[noreturn]] void execProgram(const char* path, char* const* argv, char* const* envp, int errorPipe) {
    ::setsid();
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &standard, nullptr);
    keepOnlyStandardDescriptors();
    ::execve(path, argv, envp);
    const int code = errno;
    [[maybe_unused]] const auto written = ::write(errorPipe, &code, sizeof(code));
    ::_exit(127);
}

// The search path of the start environment, for a program given by name.
QStringList startSearchPath() {
    for (const std::string& entry : startEnvironment()) {
        if (entry.rfind("PATH=", 0) == 0)
            return QFile::decodeName(entry.substr(5).c_str()).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    }
    return {};
}

}  // namespace

void keepStartEnvironment() {
    auto& kept = startEnvironment();
    kept.clear();
    for (char** entry = environ; entry && *entry; ++entry) kept.emplace_back(*entry);
    startEnvironmentKept = true;
}

Outcome startIndependentProcess(const QString& program, const QStringList& arguments) {
    // Everything that allocates happens before the fork.
    const QString resolved = program.contains(QLatin1Char('/')) ? program
                             : startEnvironmentKept
                                 ? QStandardPaths::findExecutable(program, startSearchPath())
                                 : QStandardPaths::findExecutable(program);
    if (resolved.isEmpty()) return Failure{systemText(ENOENT)};
    const QByteArray path = QFile::encodeName(resolved);
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString& argument : arguments) texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (startEnvironmentKept) {
        for (std::string& entry : startEnvironment()) envp.push_back(entry.data());
        envp.push_back(nullptr);
    }
    char* const* environment = startEnvironmentKept ? envp.data() : environ;

    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) return Failure{systemText(errno)};

    const pid_t child = ::fork();
    if (child < 0) {
        const int code = errno;
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return Failure{systemText(code)};
    }
    if (child == 0) {
        // The middle process ends at once, so the program is nobody's child to wait for.
        ::close(errorPipe[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) execProgram(path.constData(), argv.data(), environment, errorPipe[1]);
        if (grandchild < 0) {
            const int code = errno;
            [[maybe_unused]] const auto written = ::write(errorPipe[1], &code, sizeof(code));
        }
        ::_exit(0);
    }

    ::close(errorPipe[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // Closed by a successful exec without a word; an errno otherwise.
    int code = 0;
    ssize_t got = 0;
    do {
        got = ::read(errorPipe[0], &code, sizeof(code));
    } while (got < 0 && errno == EINTR);
    ::close(errorPipe[0]);
    if (got == static_cast<ssize_t>(sizeof(code))) return Failure{systemText(code)};
    return Outcome::success();
}

}  // namespace ankerpad::platform
