#include "DropCommands.h"

#include <QFile>
#include <QFileInfo>

#include "platform/FileKind.h"

namespace ankerpad {

using nlohmann::json;

namespace {

std::string u8(const QString& text) {
    return text.toStdString();
}

// The text of a small desktop entry or internet shortcut; nothing for anything larger or
// unreadable. Bytes that are not UTF-8 become U+FFFD: the page only looks for keys in it.
std::optional<QString> entryText(const QFileInfo& file) {
    if (file.size() > kMaxEntryBytes) return std::nullopt;
    QFile entry(file.filePath());
    if (!entry.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(entry.read(kMaxEntryBytes));
}

}  // namespace

json inspectPath(const QString& path) {
    const QFileInfo file(path);
    // A path the page made from an address must be absolute: a relative one would be looked
    // up in the host's working folder.
    if (path.isEmpty() || file.isRelative() || !file.exists()) return json{{"kind", "missing"}};
    if (file.isDir()) return json{{"kind", "folder"}};
    json answer{{"kind", platform::isProgramFile(file) ? "program" : "file"}};
    const QString suffix = file.suffix().toLower();
    if (suffix == u"desktop" || suffix == u"url") {
        if (const auto text = entryText(file)) answer["entry"] = u8(*text);
    } else if (suffix == u"lnk") {
        if (const auto link = platform::readShellLink(path))
            answer["link"] = json{{"target", u8(link->target)}, {"arguments", u8(link->arguments)}};
    }
    return answer;
}

void registerDropCommands(CommandRegistry& registry, DropServices services) {
    registry.add("inspect_paths", {{"paths", ArgType::StringList}}, [](const json& args) -> CommandResult {
        const json& paths = args.at("paths");
        if (paths.size() > kMaxInspectedPaths)
            return Failure{
                QStringLiteral("Zu viele Dateien auf einmal (höchstens %1)").arg(kMaxInspectedPaths)};
        json answers = json::array();
        for (const json& path : paths)
            answers.push_back(inspectPath(QString::fromStdString(path.get_ref<const std::string&>())));
        return answers;
    });

    registry.add("take_dropped_paths", {}, [services](const json&) -> CommandResult {
        json answer = json::array();
        if (!services.takeDroppedPaths) return answer;
        for (const QString& path : services.takeDroppedPaths()) answer.push_back(u8(path));
        return answer;
    });
}

}  // namespace ankerpad
