#include "LaunchActions.h"

#include "TextRules.h"
#include "platform/Environment.h"

namespace ankerpad {

namespace {

QString noAnswerText(const QString& path) {
    return QStringLiteral("Keine Antwort vom Dateisystem nach %1 s: %2")
        .arg(std::chrono::duration_cast<std::chrono::seconds>(kPathLookupLimit).count())
        .arg(path);
}

}  // namespace

LaunchActions::LaunchActions(platform::Opener& opener, platform::ProcessLauncher& launcher, PathProbe& probe,
                             Expand expand)
    : m_opener(opener),
      m_launcher(launcher),
      m_probe(probe),
      m_expand(expand ? std::move(expand) : Expand(platform::expandEnvironment)) {
}

QString LaunchActions::usedForm(const QString& target) const {
    // Cleaned once, before expanding: cleaning again could check one path and act on another
    // (`" "/tmp"` is cleaned to `"/tmp`, and again to `/tmp`).
    const QString cleaned = text::cleanedPath(target);
    return cleaned.isEmpty() ? cleaned : m_expand(cleaned);
}

void LaunchActions::checkPath(const QString& path, PathProbe::Answer answer) const {
    const QString used = usedForm(path);
    if (used.isEmpty()) return answer(false);
    m_probe.exists(used, std::move(answer));
}

void LaunchActions::launchProgram(const QString& exePath, Done done) const {
    const QString path = usedForm(exePath);
    if (!text::hasExeExtension(path)) return done(Failure{QStringLiteral("Nur .exe Dateien erlaubt")});
    m_probe.exists(path, [this, path, done](std::optional<bool> exists) {
        if (!exists) return done(Failure{noAnswerText(path)});
        if (!*exists) return done(Failure{QStringLiteral("Datei nicht gefunden: ") + path});
        done(m_launcher.startDetached(path));
    });
}

Outcome LaunchActions::openWebAddress(const QString& url) const {
    const QString address = text::trimmed(url);
    if (!text::hasWebScheme(address)) {
        return Failure{QStringLiteral("Ungültiges URL-Protokoll. Nur https:// und http:// erlaubt.")};
    }
    return m_opener.openWebAddress(address);
}

void LaunchActions::openPath(const QString& targetPath, Done done) const {
    const QString cleaned = text::cleanedPath(targetPath);
    if (cleaned.isEmpty()) return done(Failure{QStringLiteral("Kein Pfad angegeben.")});
    if (text::hasWebScheme(cleaned))
        return done(Failure{QStringLiteral("Weblinks bitte als 🌐 Link anlegen, nicht als Pfad.")});
    const QString path = m_expand(cleaned);
    m_probe.exists(path, [this, path, done](std::optional<bool> exists) {
        if (!exists) return done(Failure{noAnswerText(path)});
        if (!*exists) return done(Failure{QStringLiteral("Pfad nicht gefunden:\n") + path});
        done(m_opener.openPath(path));
    });
}

}  // namespace ankerpad
