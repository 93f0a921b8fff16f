#include "QtOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "../ProcessStart.h"

namespace ankerpad::platform {

namespace {

QString cannotOpen(const QString& shown) {
    return QStringLiteral("Das System konnte „%1“ nicht öffnen").arg(shown);
}

// `target` is what the system's handler gets: the address as given, or an absolute path.
Outcome open(const QUrl& url, const QString& target, const QString& shown) {
    if (!url.isValid())
        return Failure{QStringLiteral("Ungültige Adresse: %1 (%2)").arg(shown, url.errorString())};
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(target);
    if (!QDesktopServices::openUrl(url)) return Failure{cannotOpen(shown)};
#else
    // QDesktopServices would start xdg-open with every descriptor of the host; the browser it
    // starts would keep the engine's sockets (and its helper processes) alive past Quit.
    const Outcome started = startIndependentProcess(QStringLiteral("xdg-open"), {target});
    if (!started.ok()) return Failure{cannotOpen(shown) + QStringLiteral(": ") + started.error()};
#endif
    return Outcome::success();
}

}  // namespace

Outcome QtOpener::openWebAddress(const QString& address) {
    return open(QUrl(address, QUrl::TolerantMode), address, address);
}

Outcome QtOpener::openPath(const QString& path) {
    // Absolute, because a file URL cannot carry a path relative to the host's folder, and a
    // path beginning with "-" must not reach xdg-open as an option.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return open(QUrl::fromLocalFile(absolute), absolute, path);
}

}  // namespace ankerpad::platform
