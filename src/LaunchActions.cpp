#include "LaunchActions.h"

#include <QFileInfo>

#include "TextRules.h"

namespace ankerpad {

namespace {

// `cleaned` is used exactly as it is: cleaning it again could check one path and act on
// another (`" "/tmp"` is cleaned to `"/tmp`, and again to `/tmp`).
bool existsAt(const QString& cleaned) {
    return !cleaned.isEmpty() && QFileInfo::exists(cleaned);
}

}  // namespace

ErrorText LaunchActions::launchProgram(const QString& exePath) const {
    const QString path = text::cleanedPath(exePath);
    if (!text::hasExeExtension(path)) return QStringLiteral("Nur .exe Dateien erlaubt");
    if (!existsAt(path)) return QStringLiteral("Datei nicht gefunden: ") + path;
    return m_launcher.startDetached(path);
}

ErrorText LaunchActions::openWebAddress(const QString& url) const {
    const QString address = text::trimmed(url);
    if (!text::hasWebScheme(address)) {
        return QStringLiteral("Ungültiges URL-Protokoll. Nur https:// und http:// erlaubt.");
    }
    return m_opener.openWebAddress(address);
}

ErrorText LaunchActions::openPath(const QString& targetPath) const {
    const QString path = text::cleanedPath(targetPath);
    if (path.isEmpty()) return QStringLiteral("Kein Pfad angegeben.");
    if (text::hasWebScheme(path)) return QStringLiteral("Weblinks bitte als 🌐 Link anlegen, nicht als Pfad.");
    if (!existsAt(path)) return QStringLiteral("Pfad nicht gefunden:\n") + path;
    return m_opener.openPath(path);
}

bool pathExists(const QString& path) {
    return existsAt(text::cleanedPath(path));
}

}  // namespace ankerpad
