#include "SettingsStore.h"

#include <QFile>
#include <ostream>
#include <system_error>

#include "JsonText.h"
#include "platform/DurableWrite.h"

namespace ankerpad {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

QString systemText(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message().c_str());
}

// Follows links, like every other access to the file: a dangling link counts as nothing.
bool somethingExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error) && !error;
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error) && !error;
}

Expected<std::string> readBytes(const fs::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Failure{file.errorString()};
    return bytes.toStdString();
}

// What a copy answers: done, the source could not be read, or the copy could not be written.
struct CopyOutcome {
    enum class Kind { Done, SourceUnreadable, WriteFailed } kind;
    QString error;
};

// The companion is written under a passing name and renamed into place, so a crash in the
// middle of a copy leaves the previous companion whole rather than half of the new one.
CopyOutcome copyReplacing(const fs::path& from, const fs::path& to) {
    const auto bytes = readBytes(from);
    if (!bytes.ok()) return {CopyOutcome::Kind::SourceUnreadable, bytes.error()};
    const fs::path passing = companionPath(to, "tmp");
    Outcome written = platform::writeDurably(passing, bytes.value());
    if (written.ok()) written = platform::replaceFile(passing, to);
    if (!written.ok()) {
        std::error_code ignored;
        fs::remove(passing, ignored);
        return {CopyOutcome::Kind::WriteFailed, written.error()};
    }
    return {CopyOutcome::Kind::Done, {}};
}

// The previous settings file becomes the backup by a second name for its bytes: they are on the
// disk already, so the backup costs no copy and no flush, and `.bak` is replaced in one rename.
// Where the file system has no hard links, the bytes are copied instead. The two names share
// the file only until the new document is renamed over `settings.json`; nothing of ours writes
// into a settings file in place.
CopyOutcome backUp(const fs::path& settings, const fs::path& backup) {
    std::error_code error;
    if (fs::is_regular_file(settings, error)) {
        const fs::path passing = companionPath(backup, "tmp");
        fs::remove(passing, error);
        if (platform::addHardLink(settings, passing).ok()) {
            if (const Outcome replaced = platform::replaceFile(passing, backup); !replaced.ok()) {
                fs::remove(passing, error);
                return {CopyOutcome::Kind::WriteFailed, replaced.error()};
            }
            return {CopyOutcome::Kind::Done, {}};
        }
    }
    return copyReplacing(settings, backup);
}

// The document, or the text explaining why these bytes are not one.
Expected<json> parseDocument(const std::string& bytes) {
    // nlohmann's parser skips a byte-order mark silently; the file format has none, and an
    // editor that adds one has produced something other than what the store wrote.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        return Failure{QStringLiteral("Die Datei beginnt mit einer Byte-Order-Mark (BOM)")};
    }
    // The parser also refuses bytes that are not well-formed UTF-8.
    return json_text::parse(bytes);
}

}  // namespace

fs::path companionPath(const fs::path& settings, const char* suffix) {
    fs::path companion = settings;
    companion += ".";
    companion += suffix;
    return companion;
}

SettingsStore::SettingsStore(FolderLookup folder, std::ostream& diagnostics)
    : m_folder(std::move(folder)), m_diagnostics(diagnostics) {
}

Expected<fs::path> SettingsStore::settingsPath() const {
    auto folder = m_folder();
    if (!folder.ok()) return folder;
    return folder.value() / "settings.json";
}

json SettingsStore::loadOrEmpty() {
    auto document = load();
    return document.ok() ? std::move(document.value()) : json::object();
}

Expected<json> SettingsStore::read(std::string* parsedBytes) {
    const auto path = settingsPath();
    if (!path.ok() || !somethingExists(path.value())) return json::object();
    const fs::path& file = path.value();

    Expected<json> document = Failure{QStringLiteral("Ein Ordner steht an der Stelle der Datei")};
    // A folder is no settings file at all, so it counts as damaged; anything else that cannot be
    // read may well hold the deck.
    if (!isFolder(file)) {
        auto bytes = readBytes(file);
        if (!bytes.ok()) {
            m_diagnostics << "settings.json nicht lesbar: " << bytes.error().toStdString() << '\n'
                          << std::flush;
            return Failure{bytes.error()};
        }
        if (!m_kept.bytes.empty() && m_kept.bytes == bytes.value()) return std::move(m_kept.document);
        document = parseDocument(bytes.value());
        if (document.ok()) {
            if (parsedBytes) *parsedBytes = std::move(bytes.value());
            return document;
        }
    }

    m_diagnostics << "settings.json defekt: " << document.error().toStdString() << '\n' << std::flush;
    const CopyOutcome copy = copyReplacing(file, companionPath(file, "corrupt"));
    if (copy.kind != CopyOutcome::Kind::Done) {
        m_diagnostics << "settings.json.corrupt nicht angelegt: " << copy.error.toStdString() << '\n'
                      << std::flush;
    }
    return json::object();
}

Expected<json> SettingsStore::load() {
    auto document = read(nullptr);
    m_kept = {};
    return document;
}

const json& SettingsStore::loadAtStart() {
    // Bytes only come back for a document that parsed: a damaged or unreadable file is read
    // and reported again by the next load.
    std::string bytes;
    auto document = read(&bytes);
    m_kept = {std::move(bytes), document.ok() ? std::move(document.value()) : json::object()};
    return m_kept.document;
}

Outcome SettingsStore::store(const json& document) {
    const auto path = settingsPath();
    if (!path.ok()) return Failure{path.error()};
    const fs::path& target = path.value();
    m_kept = {};

    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return Failure{systemText(error)};

    // The backup is the user's way back; a file that can be read but not backed up is kept.
    // One that cannot be read at all is no deck the user could get back either way.
    if (somethingExists(target) && !isFolder(target)) {
        const CopyOutcome backup = backUp(target, companionPath(target, "bak"));
        if (backup.kind == CopyOutcome::Kind::WriteFailed) return Failure{backup.error};
    }

    const auto text = json_text::pretty(document);
    if (!text.ok()) return Failure{text.error()};

    const fs::path temporary = companionPath(target, "tmp");
    if (Outcome written = platform::writeDurably(temporary, text.value()); !written.ok()) {
        fs::remove(temporary, error);  // a half-written file is of no use to anyone
        return written;
    }
    return platform::replaceFile(temporary, target);
}

}  // namespace ankerpad
