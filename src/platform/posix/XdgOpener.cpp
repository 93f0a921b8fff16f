#include "XdgOpener.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#include "../FileKind.h"
#include "../ProcessStart.h"

namespace ankerpad::platform {

namespace {

// Larger files are no desktop entries anyone wrote by hand or a package installed.
constexpr qint64 maxEntrySize = 1024 * 1024;

// The argument without its field codes; `onlyCodes` tells whether nothing else was in it.
QString withoutFieldCodes(const QString& argument, bool& onlyCodes) {
    QString kept;
    onlyCodes = !argument.isEmpty();
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        if (c != QLatin1Char('%') || i + 1 == argument.size()) {
            kept += c;
            onlyCodes = false;
            continue;
        }
        // Every other code drops out: the format's own (f F u U i c k and the deprecated
        // d D n N v m) and unknown ones alike, as the page does when it reads the entry.
        const QChar code = argument.at(++i);
        if (code == QLatin1Char('%')) {
            kept += code;
            onlyCodes = false;
        }
    }
    return kept;
}

// The string escapes of a desktop entry's values; the quoting of Exec comes after them.
QString unescapeValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value.at(i + 1);
        if (next == QLatin1Char('s'))
            text += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else {
            // Not a string escape: left for the Exec quoting, which has escapes of its own.
            text += c;
            continue;
        }
        ++i;
    }
    return text;
}

struct DesktopEntry {
    QString type;
    QString exec;
    QString tryExec;
};

// The keys of the "Desktop Entry" group that starting needs; the first value of a key counts.
std::optional<DesktopEntry> readDesktopEntry(const QString& path) {
    QFile file(path);
    if (file.size() > maxEntrySize || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.read(maxEntrySize)).split(QLatin1Char('\n'));
    std::optional<DesktopEntry> entry;
    bool inEntry = false;
    bool seenType = false, seenExec = false, seenTryExec = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Only the first group of that name counts; a second one is a broken file's.
            inEntry = !entry && line == QStringLiteral("[Desktop Entry]");
            if (inEntry)
                entry.emplace();
            else if (entry)
                break;
            continue;
        }
        const qsizetype at = line.indexOf(QLatin1Char('='));
        if (!inEntry || at <= 0) continue;
        const QString key = line.left(at).trimmed();
        const QString value = line.mid(at + 1).trimmed();
        if (key == QStringLiteral("Type") && !std::exchange(seenType, true)) entry->type = value;
        if (key == QStringLiteral("Exec") && !std::exchange(seenExec, true))
            entry->exec = unescapeValue(value);
        if (key == QStringLiteral("TryExec") && !std::exchange(seenTryExec, true))
            entry->tryExec = unescapeValue(value);
    }
    return entry;
}

// Whether the system can find `program` as the desktop would: a path as written, a bare name
// on the search path.
bool programFound(const QString& program) {
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isFile() && QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// A file the kernel itself can run: a script line or a binary. A document that merely has the
// execute bit (every file on some mounted Windows disks has it) is opened like any document.
bool startsAsProgram(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4);
    return head.startsWith("#!") || (head.size() == 4 && head.at(0) == '\x7f' && head.endsWith("ELF"));
}

Failure entryError(const QString& path, const QString& reason) {
    return Failure{QStringLiteral("Der Desktop-Eintrag „%1“ lässt sich nicht starten: %2").arg(path, reason)};
}

Outcome runDesktopEntry(const QString& path, const DesktopEntry& entry) {
    if (!entry.tryExec.isEmpty() && !programFound(entry.tryExec)) {
        return entryError(path,
                          QStringLiteral("Das Programm „%1“ ist nicht installiert.").arg(entry.tryExec));
    }
    const auto argv = splitDesktopExec(entry.exec);
    if (!argv) return entryError(path, QStringLiteral("Die Befehlszeile (Exec) fehlt oder ist fehlerhaft."));
    const QString program = argv->first();
    if (!programFound(program)) {
        return entryError(path, QStringLiteral("Das Programm „%1“ ist nicht installiert.").arg(program));
    }
    const Outcome started = startIndependentProcess(program, argv->mid(1));
    if (!started.ok()) return entryError(path, started.error());
    return Outcome::success();
}

}  // namespace

std::optional<QStringList> splitDesktopExec(const QString& exec) {
    QStringList arguments;
    std::optional<QString> current;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size() &&
                QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
                *current += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                *current += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (current) arguments.append(*current);
            current.reset();
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            if (!current) current.emplace();
        } else {
            if (!current) current.emplace();
            *current += c;
        }
    }
    if (quoted) return std::nullopt;
    if (current) arguments.append(*current);

    QStringList kept;
    for (const QString& argument : arguments) {
        bool onlyCodes = false;
        const QString bare = withoutFieldCodes(argument, onlyCodes);
        if (!onlyCodes) kept.append(bare);
    }
    if (kept.isEmpty() || kept.first().isEmpty()) return std::nullopt;
    return kept;
}

Outcome XdgOpener::openWebAddress(const QString& address) {
    return m_fallback.openWebAddress(address);
}

Outcome XdgOpener::openPath(const QString& path) {
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    if (file.isFile() && file.suffix().compare(QStringLiteral("desktop"), Qt::CaseInsensitive) == 0) {
        const auto entry = readDesktopEntry(file.filePath());
        if (!entry) return entryError(path, QStringLiteral("Die Datei ist kein lesbarer Desktop-Eintrag."));
        if (entry->type == QStringLiteral("Application")) return runDesktopEntry(path, *entry);
        return m_fallback.openPath(path);
    }
    if (isProgramFile(file) && startsAsProgram(file.filePath())) {
        // Absolute, so that the file the user picked starts, not one of that name on the path.
        const Outcome started = startIndependentProcess(file.filePath(), {});
        if (!started.ok()) {
            return Failure{
                QStringLiteral("Das Programm „%1“ ließ sich nicht starten: %2").arg(path, started.error())};
        }
        return Outcome::success();
    }
    return m_fallback.openPath(path);
}

}  // namespace ankerpad::platform
