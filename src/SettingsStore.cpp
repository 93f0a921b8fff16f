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

void copyReplacing(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ignored);
}

Expected<std::string> readBytes(const fs::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Failure{file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Failure{file.errorString()};
    return bytes.toStdString();
}

// The document, or the text explaining why these bytes are not one.
Expected<json> parseDocument(const std::string& bytes) {
    // nlohmann's parser skips a byte-order mark silently; the file format has none, and an
    // editor that adds one has produced something other than what the store wrote.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        return Failure{QStringLiteral("Die Datei beginnt mit einer Byte-Order-Mark (BOM)")};
    }
    // The parser also refuses bytes that are not well-formed UTF-8.
    try {
        return json::parse(bytes);
    } catch (const json::exception& error) {
        return Failure{QString::fromUtf8(error.what())};
    }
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

json SettingsStore::load() const {
    const auto path = settingsPath();
    if (!path.ok() || !somethingExists(path.value())) return json::object();

    auto bytes = readBytes(path.value());
    auto document = bytes.ok() ? parseDocument(bytes.value()) : Expected<json>(Failure{bytes.error()});
    if (document.ok()) return std::move(document.value());

    m_diagnostics << "settings.json defekt: " << document.error().toStdString() << '\n' << std::flush;
    copyReplacing(path.value(), companionPath(path.value(), "corrupt"));
    return json::object();
}

ErrorText SettingsStore::store(const json& document) const {
    const auto path = settingsPath();
    if (!path.ok()) return path.error();
    const fs::path& target = path.value();

    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) return systemText(error);

    // Best effort: a failed backup must not cost the user the save itself.
    if (somethingExists(target)) copyReplacing(target, companionPath(target, "bak"));

    const auto text = json_text::pretty(document);
    if (!text.ok()) return text.error();

    const fs::path temporary = companionPath(target, "tmp");
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString();
        const std::string& bytes = text.value();
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
            return file.errorString();
        }
        // The data must be on the disk before the rename makes it the settings file; otherwise a
        // power cut can leave an empty settings.json behind a completed rename.
        if (auto flushError = platform::flushToDisk(file)) return flushError;
    }

    // std::filesystem::rename replaces an existing target on every platform (QFile::rename
    // refuses to).
    fs::rename(temporary, target, error);
    if (error) return systemText(error);
    platform::flushFolder(target.parent_path());
    return std::nullopt;
}

}  // namespace ankerpad
