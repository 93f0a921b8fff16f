#include "AutostartXdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "../DataFolder.h"

namespace ankerpad::platform {

namespace {

// Session starters disagree on Exec lines. GLib's launcher reads "%%" as "%" and refuses an
// entry whose first argument, read with "%%" still in it, names no program; dex keeps "%%" as
// it is and takes a backslash inside single quotes as an escape. So the line never holds a "%"
// or a backslash inside single quotes: a path that only double quotes can hold as it is goes
// in double quotes; any other is handed to sh as octal escapes that printf turns back into
// its bytes.
const QString kDecodeScript = QStringLiteral("exec \"$(printf \"$1\")\" --autostart");

bool quotesPlainly(const QString& path) {
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\' || c == u'%') return false;
    }
    return true;
}

// Every byte as \ooo, with the backslash doubled for the string escapes of desktop files.
QString octalEscapes(const QString& path) {
    QString escaped;
    for (const char byte : QFile::encodeName(path)) {
        escaped += QStringLiteral("\\\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    }
    return escaped;
}

std::optional<QString> fromOctalEscapes(const QString& escaped) {
    QByteArray bytes;
    for (qsizetype i = 0; i < escaped.size(); i += 4) {
        if (escaped.at(i) != u'\\' || i + 4 > escaped.size()) return std::nullopt;
        bool number = false;
        const uint value = escaped.mid(i + 1, 3).toUInt(&number, 8);
        if (!number || value > 0xff) return std::nullopt;
        bytes.append(static_cast<char>(value));
    }
    return QFile::decodeName(bytes);
}

// The value of `key` in the [Desktop Entry] group, as written (string escapes still in it).
std::optional<QByteArray> entryValue(const QByteArray& text, const QByteArray& key) {
    bool inEntryGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntryGroup || equals < 0 || line.left(equals).trimmed() != key) continue;
        return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

bool hasSetting(const QByteArray& text, const QByteArray& key, const QByteArray& value) {
    const auto found = entryValue(text, key);
    return found && found->toLower() == value;
}

// The string escapes of desktop files, then the field codes: "%%" is "%", any other code stands
// for nothing here (Ankerpad passes no files or addresses).
QString unescapeValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == u's')
            text += u' ';
        else if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'r')
            text += u'\r';
        else if (next == u'\\')
            text += u'\\';
        else
            text += QString(c) + next;
    }
    QString expanded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%' || i + 1 == text.size()) {
            expanded += text.at(i);
            continue;
        }
        if (text.at(++i) == u'%') expanded += u'%';
    }
    return expanded;
}

// Words as a shell splits them, without expansions.
std::optional<QStringList> splitWords(const QString& line) {
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord) words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\'') {
            const qsizetype end = line.indexOf(u'\'', i + 1);
            if (end < 0) return std::nullopt;
            word += line.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                const QChar q = line.at(i);
                if (q == u'"') break;
                if (q == u'\\' && i + 1 < line.size() && QStringView(u"\"\\`$\n").contains(line.at(i + 1))) {
                    word += line.at(++i);
                    continue;
                }
                word += q;
            }
        } else if (c == u'\\') {
            if (i + 1 < line.size()) word += line.at(++i);
        } else {
            word += c;
        }
    }
    if (inWord) words << word;
    return words;
}

QString canonical(const QString& program) {
    const QString found = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : QFileInfo(found).canonicalFilePath();
}

}  // namespace

XdgAutostart::XdgAutostart(QString entryPath, QString programPath, QString command)
    : m_entryPath(std::move(entryPath)),
      m_programPath(std::move(programPath)),
      m_command(std::move(command)) {
}

Expected<QByteArray> XdgAutostart::entryText(const QString& command) {
    if (command.contains(u'\n') || command.contains(u'\r')) {
        return Failure{QStringLiteral("Der Pfad des Programms enthält einen Zeilenumbruch, den kein "
                                      "Autostart-Eintrag fassen kann. Bitte Ankerpad aus einem Ordner "
                                      "ohne Zeilenumbruch im Namen starten: %1")
                           .arg(QString(command).replace(u'\n', QStringLiteral("⏎")).replace(u'\r', u'⏎'))};
    }
    QString exec;
    if (!command.contains(u'/') && quotesPlainly(command) && !command.contains(u' ') && !command.isEmpty())
        exec = command + u' ' + autostartArgument;
    else if (quotesPlainly(command))
        exec = u'"' + command + QStringLiteral("\" ") + autostartArgument;
    else
        exec = QStringLiteral("sh -c '%1' sh \"%2\"").arg(kDecodeScript, octalEscapes(command));
    QString text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Ankerpad\n"
        "Comment=Personal Tool Launcher\n");
    text += QStringLiteral("Exec=%1\n").arg(exec);
    text += QStringLiteral(
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

std::optional<QStringList> XdgAutostart::execArguments(const QByteArray& entry) {
    const auto exec = entryValue(entry, "Exec");
    if (!exec) return std::nullopt;
    return splitWords(unescapeValue(QString::fromUtf8(*exec)));
}

QString XdgAutostart::startedProgram(const QStringList& arguments) {
    if (arguments.size() == 5 && arguments.at(0) == u"sh" && arguments.at(1) == u"-c" &&
        arguments.at(2) == kDecodeScript && arguments.at(3) == u"sh") {
        return fromOctalEscapes(arguments.at(4)).value_or(QString());
    }
    if (arguments.size() == 2 && arguments.at(1) == autostartArgument) return arguments.at(0);
    if (arguments.size() == 3 && arguments.at(0) == u"env" && arguments.at(2) == autostartArgument)
        return arguments.at(1);
    return {};
}

Expected<bool> XdgAutostart::isEnabled() const {
    QFile file(m_entryPath);
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString()};
    const QByteArray text = file.readAll();
    // The two ways desktops switch an entry off without deleting it.
    if (hasSetting(text, "Hidden", "true") || hasSetting(text, "X-GNOME-Autostart-enabled", "false"))
        return false;
    const auto arguments = execArguments(text);
    if (!arguments) return false;
    const QString started = canonical(startedProgram(*arguments));
    return !started.isEmpty() && started == QFileInfo(m_programPath).canonicalFilePath();
}

Outcome XdgAutostart::setEnabled(bool enabled) {
    // A link at the entry's place is replaced, never written through: it may point at a file of
    // another program, or at one shared by several users.
    const QFileInfo place(m_entryPath);
    if (place.isSymLink() || (!enabled && place.exists())) {
        QFile file(m_entryPath);
        if (!file.remove()) return Failure{file.errorString()};
    }
    if (!enabled) return Outcome::success();
    const auto text = entryText(m_command);
    if (!text.ok()) return Failure{text.error()};
    const QString folder = place.absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{QStringLiteral("Ordner kann nicht angelegt werden: %1").arg(folder)};
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly)) return Failure{file.errorString()};
    if (file.write(text.value()) != text.value().size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Failure{error};
    }
    if (!file.commit()) return Failure{file.errorString()};
    return Outcome::success();
}

QString autostartCommand(const QString& programPath, const QStringList& searchPath) {
    const QString name = QStringLiteral("ankerpad");
    const QString found = QStandardPaths::findExecutable(name, searchPath);
    const QString running = QFileInfo(programPath).canonicalFilePath();
    if (!found.isEmpty() && !running.isEmpty() && QFileInfo(found).canonicalFilePath() == running)
        return name;
    return programPath;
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
    Outcome setEnabled(bool) override { return Failure{m_why}; }

private:
    QString m_why;
};

}  // namespace

std::unique_ptr<Autostart> systemAutostart(const QString& programPath) {
    const auto entry = xdgAutostartEntryPath();
    if (!entry.ok()) return std::make_unique<UnavailableAutostart>(entry.error());
    return std::make_unique<XdgAutostart>(entry.value(), programPath, autostartCommand(programPath));
}

}  // namespace ankerpad::platform
