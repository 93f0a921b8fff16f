#include "HostCommands.h"

#include <QFileInfo>
#include <QSaveFile>
#include <exception>
#include <memory>

#include "platform/SystemError.h"

namespace ankerpad {

using nlohmann::json;
using Reply = CommandRegistry::Reply;

namespace {

QString stringArg(const json& args, const char* key) {
    return QString::fromStdString(args.at(key).get_ref<const std::string&>());
}

// null on success, the error text otherwise
CommandResult nullOr(const Outcome& outcome) {
    if (!outcome.ok()) return Failure{outcome.error()};
    return json(nullptr);
}

// The tray's menu after a save; a failure keeps the previous menu and is written down.
void refreshTrayAfterSave(const HostServices& services, const json& document) {
    if (!services.refreshTray) return;
    Outcome refreshed = Outcome::success();
    try {
        refreshed = services.refreshTray(document);
    } catch (const std::exception& thrown) {
        refreshed = Failure{QString::fromUtf8(thrown.what())};
    } catch (...) {
        refreshed = Failure{QStringLiteral("unbekannter Fehler")};
    }
    if (!refreshed.ok())
        services.diagnostics << "Tray-Menü nicht erneuert: " << refreshed.error().toStdString() << std::endl;
}

}  // namespace

Expected<std::optional<QString>> exportTextFile(platform::SaveDialog& dialog, const QString& startFolder,
                                                const QString& defaultName, const std::string& contents) {
    const bool jsonFilter = defaultName.toLower().endsWith(u".json");
    const std::optional<QString> chosen = dialog.askSavePath({defaultName, jsonFilter, startFolder});
    if (!chosen) return std::optional<QString>();

    // Written beside the chosen file and renamed onto it at the end: a failure half-way leaves
    // an existing file as it was. Unbuffered, so that the system's error belongs to this write.
    QSaveFile file(*chosen);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure{file.errorString()};
    const auto size = static_cast<qint64>(contents.size());
    if (file.write(contents.data(), size) != size) {
        // A disk that fills up takes part of the data and then refuses the rest; Qt reports
        // such a short write as no error at all ("Unknown error").
        const QString error =
            file.error() != QFileDevice::NoError ? file.errorString() : platform::lastSystemErrorText();
        file.cancelWriting();
        return Failure{error};
    }
    if (!file.commit()) return Failure{file.errorString()};
    return std::optional<QString>(*chosen);
}

void registerHostCommands(CommandRegistry& registry, const HostServices& services) {
    registry.add("load_settings", {}, [services](const json&) -> CommandResult {
        auto document = services.store.load();
        if (!document.ok()) return Failure{document.error()};
        return std::move(document.value());
    });

    registry.add("save_settings", {{"data", ArgType::AnyJson}},
                 [services](const json& args) -> CommandResult {
                     const json& document = args.at("data");
                     if (const Outcome stored = services.store.store(document); !stored.ok())
                         return Failure{stored.error()};
                     refreshTrayAfterSave(services, document);
                     return json(nullptr);
                 });

    registry.addAsync(
        "launch_exe", {{"exePath", ArgType::String}}, [services](const json& args, Reply reply) {
            services.actions.launchProgram(stringArg(args, "exePath"),
                                           [reply](const Outcome& outcome) { reply(nullOr(outcome)); });
        });

    registry.add("open_url", {{"url", ArgType::String}}, [services](const json& args) {
        return nullOr(services.actions.openWebAddress(stringArg(args, "url")));
    });

    registry.addAsync(
        "open_path", {{"targetPath", ArgType::String}}, [services](const json& args, Reply reply) {
            services.actions.openPath(stringArg(args, "targetPath"),
                                      [reply](const Outcome& outcome) { reply(nullOr(outcome)); });
        });

    // true, false, or null where the file system gave no answer in time. The answer comes when
    // every path has one; the page asks in small groups so that a share that hangs holds up
    // only its own tools.
    registry.addAsync(
        "check_paths", {{"paths", ArgType::StringList}}, [services](const json& args, Reply reply) {
            const json& paths = args.at("paths");
            if (paths.empty()) return reply(json::array());
            struct Gathering {
                json answers;
                std::size_t missing;
            };
            auto gathering = std::make_shared<Gathering>(Gathering{json::array(), paths.size()});
            for (std::size_t i = 0; i < paths.size(); ++i) gathering->answers.push_back(nullptr);
            const auto tell = services.pathChecked;
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const std::string& path = paths[i].get_ref<const std::string&>();
                services.actions.checkPath(QString::fromStdString(path),
                                           [gathering, i, reply, tell, path](std::optional<bool> exists) {
                                               if (exists) gathering->answers[i] = *exists;
                                               if (tell) tell(path, exists);
                                               if (--gathering->missing == 0) reply(gathering->answers);
                                           });
            }
        });

    // The targets as this machine reads them: with their environment variables expanded (an
    // unset one stays as written), otherwise unchanged. Touches no file.
    registry.add(
        "expand_paths", {{"paths", ArgType::StringList}}, [services](const json& args) -> CommandResult {
            json answers = json::array();
            for (const json& path : args.at("paths")) {
                answers.push_back(
                    services.actions.expanded(QString::fromStdString(path.get_ref<const std::string&>()))
                        .toStdString());
            }
            return answers;
        });

    // Within a run, the dialog opens where the last export went.
    auto lastFolder = std::make_shared<QString>();
    registry.add("export_text_file", {{"defaultName", ArgType::String}, {"contents", ArgType::String}},
                 [services, lastFolder](const json& args) -> CommandResult {
                     const QString start = !lastFolder->isEmpty() && QFileInfo(*lastFolder).isDir()
                                               ? *lastFolder
                                               : services.documentsFolder();
                     const auto saved =
                         exportTextFile(services.saveDialog, start, stringArg(args, "defaultName"),
                                        args.at("contents").get_ref<const std::string&>());
                     if (!saved.ok()) return Failure{saved.error()};
                     if (!saved.value()) return json(nullptr);
                     *lastFolder = QFileInfo(*saved.value()).absolutePath();
                     return json(saved.value()->toStdString());
                 });
}

}  // namespace ankerpad
