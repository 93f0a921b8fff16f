#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <climits>

#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#include <sys/syscall.h>
#endif

#include "../ProcessStart.h"

namespace ankerpad::platform {

namespace {

// Runs in the child between fork and exec, where only async-signal-safe calls are allowed.
// The descriptors are marked close-on-exec rather than closed, so that Qt's own pipe still
// reports a failed exec to the host.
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

}  // namespace

ErrorText startIndependentProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setChildProcessModifier(keepOnlyStandardDescriptors);
    if (!process.startDetached()) return process.errorString();
    return std::nullopt;
}

}  // namespace ankerpad::platform
