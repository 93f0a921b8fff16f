#include "AutostartXdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "../DataFolder.h"

namespace ankerpad::platform {

namespace {

// One argument of an Exec line: quoted, with the characters that stay special inside quotes
// escaped; then the string escape of desktop files, which doubles every backslash again, and
// "%" doubled, which would otherwise start a field code.
QString execArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

// A key=value line of the [Desktop Entry] group, without its blanks around "=".
bool hasSetting(const QByteArray& text, const QByteArray& key, const QByteArray& value) {
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        if (line.left(equals).trimmed() == key && line.mid(equals + 1).trimmed().toLower() == value)
            return true;
    }
    return false;
}

}  // namespace

XdgAutostart::XdgAutostart(QString entryPath, QString programPath)
    : m_entryPath(std::move(entryPath)), m_programPath(std::move(programPath)) {
}

QByteArray XdgAutostart::entryText(const QString& programPath) {
    QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Ankerpad\n"
        "Comment=Personal Tool Launcher\n");
    text += QStringLiteral("Exec=%1 %2\n").arg(execArgument(programPath), autostartArgument);
    text += QStringLiteral(
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

Expected<bool> XdgAutostart::isEnabled() const {
    QFile file(m_entryPath);
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString()};
    const QByteArray text = file.readAll();
    // The two ways desktops switch an entry off without deleting it.
    return !hasSetting(text, "Hidden", "true") && !hasSetting(text, "X-GNOME-Autostart-enabled", "false");
}

ErrorText XdgAutostart::setEnabled(bool enabled) {
    if (!enabled) {
        QFile file(m_entryPath);
        if (file.exists() && !file.remove()) return file.errorString();
        return std::nullopt;
    }
    const QString folder = QFileInfo(m_entryPath).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("Ordner kann nicht angelegt werden: %1").arg(folder);
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QByteArray text = entryText(m_programPath);
    if (file.write(text) != text.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

Expected<QString> xdgAutostartEntryPath() {
    const auto config = roamingDataFolder();
    if (!config.ok()) return Failure{config.error()};
    const QString folder = QString::fromStdU16String(config.value().u16string());
    return QDir(folder).filePath(QStringLiteral("autostart/zz.tallwick.ankerpad.desktop"));
}

namespace {

// Stands in when the config folder is unknown: every call reports why.
class UnavailableAutostart final : public Autostart {
public:
    explicit UnavailableAutostart(QString why) : m_why(std::move(why)) {}
    Expected<bool> isEnabled() const override { return Failure{m_why}; }
    ErrorText setEnabled(bool) override { return m_why; }

private:
    QString m_why;
};

}  // namespace

std::unique_ptr<Autostart> systemAutostart(const QString& programPath) {
    const auto entry = xdgAutostartEntryPath();
    if (!entry.ok()) return std::make_unique<UnavailableAutostart>(entry.error());
    return std::make_unique<XdgAutostart>(entry.value(), programPath);
}

}  // namespace ankerpad::platform
