#include "QtOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ankerpad::platform {

namespace {

ErrorText open(const QUrl& url, const QString& shown) {
    if (!url.isValid()) return QStringLiteral("Ungültige Adresse: %1 (%2)").arg(shown, url.errorString());
    if (!QDesktopServices::openUrl(url)) {
        return QStringLiteral("Das System konnte „%1“ nicht öffnen").arg(shown);
    }
    return std::nullopt;
}

}  // namespace

ErrorText QtOpener::openWebAddress(const QString& address) {
    return open(QUrl(address, QUrl::TolerantMode), address);
}

ErrorText QtOpener::openPath(const QString& path) {
    // Absolute, because a file URL cannot carry a path relative to the host's folder.
    return open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), path);
}

}  // namespace ankerpad::platform
