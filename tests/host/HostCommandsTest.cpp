#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "FakePlatform.h"
#include "HostCommands.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class HostCommandsTest : public ::testing::Test {
protected:
    HostCommandsTest()
        : store([this]() -> Expected<fs::path> { return temp.path() / "data"; }, diagnostics),
          actions(opener, launcher, probe) {
        registerHostCommands(registry, HostServices{store, actions, dialog,
                                                    [this](const json&) -> Outcome {
                                                        ++trayRefreshes;
                                                        if (trayRefreshThrows)
                                                            throw std::runtime_error("no menu");
                                                        return trayRefreshError;
                                                    },
                                                    diagnostics, [this] { return documents; }});
    }

    CommandResult call(const std::string& command, const json& args) {
        return registry.dispatch(command, args);
    }

    // The error text of a call that must fail.
    QString errorOf(const std::string& command, const json& args) {
        const CommandResult result = call(command, args);
        EXPECT_FALSE(result.ok()) << command << " " << args.dump();
        return result.ok() ? QString() : result.error();
    }

    static std::string u8(const QString& text) { return text.toStdString(); }

    test::TempFolder temp;
    std::ostringstream diagnostics;
    test::FakeOpener opener;
    test::FakeLauncher launcher;
    test::FakeSaveDialog dialog;
    SettingsStore store;
    DirectPathProbe probe{fileSystemHas};
    LaunchActions actions;
    CommandRegistry registry;
    int trayRefreshes = 0;
    bool trayRefreshThrows = false;
    Outcome trayRefreshError = Outcome::success();
    test::TempFolder home;
    QString documents = home.folder(QStringLiteral("Dokumente"));
};

TEST_F(HostCommandsTest, OffersExactlyTheDeckCommands) {
    EXPECT_EQ(registry.names(),
              (std::vector<std::string>{"check_paths", "expand_paths", "export_text_file", "launch_exe",
                                        "load_settings", "open_path", "open_url", "save_settings"}));
}

TEST_F(HostCommandsTest, LaunchExeStartsAnExistingProgramGivenWithQuotesBlanksAndCapitals) {
    const QString program = temp.file(QStringLiteral("Werkzeug Kiste/Tool.EXE"), "MZ");
    for (const QString& given :
         {program, QStringLiteral("\"%1\"").arg(program), QStringLiteral("  \"%1\"  ").arg(program)}) {
        SCOPED_TRACE(u8(given));
        const CommandResult result = call("launch_exe", {{"exePath", u8(given)}});
        ASSERT_TRUE(result.ok()) << u8(result.error());
        EXPECT_EQ(result.value(), json(nullptr));
        EXPECT_EQ(launcher.programs.back(), program) << "the cleaned path is the program";
    }
    EXPECT_EQ(launcher.programs.size(), 3u);
}

TEST_F(HostCommandsTest, LaunchExeChecksTheExtensionBeforeTheFileAndPassesTheSystemTextOn) {
    const QString textFile = temp.file(QStringLiteral("notes.txt"), "hello");
    const QString missing = temp.qpath() + QStringLiteral("/missing.exe");
    const QString existing = temp.file(QStringLiteral("da.exe"), "MZ");
    struct Case {
        const char* name;
        QString exePath;
        QString error;
    };
    const Case cases[] = {
        {"an existing text file", textFile, QStringLiteral("Nur .exe Dateien erlaubt")},
        // In a folder that does not exist: only the extension rule can have answered.
        {"a missing text file", QStringLiteral("/nirgends/da/notes.txt"),
         QStringLiteral("Nur .exe Dateien erlaubt")},
        {"an empty path", QString(), QStringLiteral("Nur .exe Dateien erlaubt")},
        {"a missing program followed by a blank", missing + QStringLiteral(" "),
         QStringLiteral("Datei nicht gefunden: ") + missing},
        {"a quoted missing program", QStringLiteral("\"%1\"").arg(missing),
         QStringLiteral("Datei nicht gefunden: ") + missing},
        // Cleaned once to `"<path>`: the check and the start must both see that string.
        {"an existing program behind a quote, a blank and a quote", QStringLiteral("\" \"%1").arg(existing),
         QStringLiteral("Datei nicht gefunden: \"") + existing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf("launch_exe", {{"exePath", u8(c.exePath)}}), c.error);
    }
    EXPECT_TRUE(launcher.programs.empty());

    launcher.failWith = Failure{QStringLiteral("Exec format error")};
    const QString program = temp.file(QStringLiteral("broken.exe"), "not a program");
    EXPECT_EQ(errorOf("launch_exe", {{"exePath", u8(program)}}), QStringLiteral("Exec format error"));
}

TEST_F(HostCommandsTest, OpenUrlAcceptsOnlyHttpAndHttpsAndHandsTheAddressOnUnchanged) {
    struct Case {
        const char* url;
        const char* opened;  // nullptr: refused with the protocol text
    };
    const Case cases[] = {
        {"HTTPS://Example.COM/Pfad?Q=1", "HTTPS://Example.COM/Pfad?Q=1"},
        {"  http://intranet/wiki \t", "http://intranet/wiki"},
        {"hTtPs://x", "hTtPs://x"},
        {"ftp://files.example.com", nullptr},
        {"www.example.com", nullptr},
        {"file:///etc/passwd", nullptr},
        {"mailto:a@b.example", nullptr},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
        {" https:/missing-slash", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opener.webAddresses.clear();
        const CommandResult result = call("open_url", {{"url", c.url}});
        if (c.opened) {
            ASSERT_TRUE(result.ok());
            EXPECT_EQ(result.value(), json(nullptr));
            EXPECT_EQ(opener.webAddresses, std::vector<QString>{QString::fromUtf8(c.opened)});
        } else {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error(),
                      QStringLiteral("Ungültiges URL-Protokoll. Nur https:// und http:// erlaubt."));
            EXPECT_TRUE(opener.webAddresses.empty());
        }
    }
    opener.failWith = Failure{QStringLiteral("Kein Browser")};
    EXPECT_EQ(errorOf("open_url", {{"url", "https://example.com"}}), QStringLiteral("Kein Browser"));
}

TEST_F(HostCommandsTest, OpenPathChecksEmptinessThenWebLinksThenExistence) {
    const QString folder = temp.folder(QStringLiteral("Ablage"));
    struct Case {
        const char* name;
        QString targetPath;
        QString error;
    };
    const Case cases[] = {
        {"two double quotes", QStringLiteral("\"\""), QStringLiteral("Kein Pfad angegeben.")},
        {"blanks", QStringLiteral("   "), QStringLiteral("Kein Pfad angegeben.")},
        {"a web address", QStringLiteral("https://example.com"),
         QStringLiteral("Weblinks bitte als 🌐 Link anlegen, nicht als Pfad.")},
        {"a quoted web address in capitals", QStringLiteral("\"HTTP://EXAMPLE.COM\""),
         QStringLiteral("Weblinks bitte als 🌐 Link anlegen, nicht als Pfad.")},
        {"a missing path with a blank", folder + QStringLiteral("/fehlt "),
         QStringLiteral("Pfad nicht gefunden:\n") + folder + QStringLiteral("/fehlt")},
        {"an existing folder behind a quote, a blank and a quote", QStringLiteral("\" \"%1").arg(folder),
         QStringLiteral("Pfad nicht gefunden:\n\"") + folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf("open_path", {{"targetPath", u8(c.targetPath)}}), c.error);
    }
    EXPECT_TRUE(opener.untouched());

    const CommandResult result =
        call("open_path", {{"targetPath", u8(QStringLiteral(" \"%1\" ").arg(folder))}});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(opener.paths, std::vector<QString>{folder});

    opener.failWith = Failure{QStringLiteral("Kein Dateimanager")};
    EXPECT_EQ(errorOf("open_path", {{"targetPath", u8(folder)}}), QStringLiteral("Kein Dateimanager"));
}

TEST_F(HostCommandsTest, CheckPathsAnswersOneBooleanPerPathInOrder) {
    const QString folder = temp.folder(QStringLiteral("System"));
    const QString file = temp.file(QStringLiteral("System/a.exe"));
    struct Case {
        const char* name;
        std::vector<QString> paths;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"empty, blanks, a folder, the same folder quoted",
         {QString(), QStringLiteral("  "), folder, QStringLiteral("\"%1\"").arg(folder)},
         {false, false, true, true}},
        {"a file, a missing file, the file with blanks",
         {file, folder + QStringLiteral("/b.exe"), QStringLiteral(" %1 ").arg(file)},
         {true, false, true}},
        {"no paths", {}, {}},
        {"a folder behind a quote, a blank and a quote", {QStringLiteral("\" \"%1").arg(folder)}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json paths = json::array();
        for (const QString& path : c.paths) paths.push_back(u8(path));
        const CommandResult result = call("check_paths", {{"paths", paths}});
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value(), json(c.expected));
    }
}

TEST_F(HostCommandsTest, ExportTextFileOffersTheJsonFilterOnlyForJsonNames) {
    struct Case {
        const char* name;
        bool filter;
    };
    const Case cases[] = {
        {"ankerpad-settings-2024.json", true},
        {"ankerpad-karte-Büro.JSON", true},
        {"x.Json", true},
        {"notizen.txt", false},
        {"json", false},
        {"daten.json.txt", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult result = call("export_text_file", {{"defaultName", c.name}, {"contents", "x"}});
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value(), json(nullptr)) << "cancelled";
        ASSERT_FALSE(dialog.requests.empty());
        EXPECT_EQ(dialog.requests.back().presetName, QString::fromUtf8(c.name));
        EXPECT_EQ(dialog.requests.back().jsonFilter, c.filter);
    }
    EXPECT_TRUE(fs::is_empty(temp.path())) << "a cancelled export writes nothing";
}

TEST_F(HostCommandsTest, ExportTextFileStartsInTheDocumentsFolderThenWhereTheLastExportWent) {
    const QString elsewhere = temp.folder(QStringLiteral("Sicherungen"));
    struct Step {
        const char* what;
        std::optional<QString> answer;  // nothing: cancelled
        QString expectedStart;
    };
    const Step steps[] = {
        {"first export of the run", std::nullopt, documents},
        {"a cancel moves nothing", elsewhere + QStringLiteral("/deck.json"), documents},
        {"after a save elsewhere", std::nullopt, elsewhere},
        {"a failed write moves nothing", temp.folder(QStringLiteral("Sicherungen/ein Ordner")), elsewhere},
        {"still the last saved place", std::nullopt, elsewhere},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        dialog.answer = step.answer;
        call("export_text_file", {{"defaultName", "ankerpad-settings.json"}, {"contents", "{}"}});
        ASSERT_FALSE(dialog.requests.empty());
        EXPECT_EQ(dialog.requests.back().startFolder, step.expectedStart);
        EXPECT_EQ(dialog.requests.back().presetName, QStringLiteral("ankerpad-settings.json"));
    }

    // The folder of the last export is gone: back to the documents folder.
    fs::remove_all(test::fsPath(elsewhere));
    dialog.answer.reset();
    call("export_text_file", {{"defaultName", "x.json"}, {"contents", "{}"}});
    EXPECT_EQ(dialog.requests.back().startFolder, documents);
}

TEST_F(HostCommandsTest, ExportTextFileWritesUtf8ToTheChosenPathAndAnswersIt) {
    const QString target = temp.file(QStringLiteral("Export Ordner/karte.json"), "an older, longer content");
    dialog.answer = target;
    const std::string contents = "{\"title\": \"Grüße ⚓ 工具\"}";
    const CommandResult result =
        call("export_text_file", {{"defaultName", "karte.json"}, {"contents", contents}});
    ASSERT_TRUE(result.ok()) << u8(result.error());
    EXPECT_EQ(result.value(), json(u8(target)));
    EXPECT_EQ(test::readBytes(test::fsPath(target)), contents);
}

#ifndef _WIN32
TEST_F(HostCommandsTest, ExportTextFileReportsAWriteThatStopsHalfWayAndKeepsTheOldFile) {
    // A file size limit makes the system take part of the data and refuse the rest, as a disk
    // that fills up does.
    const std::string previous = "the export of last week";
    const QString target = temp.file(QStringLiteral("export.json"), previous);
    dialog.answer = target;
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error =
        errorOf("export_text_file", {{"defaultName", "export.json"}, {"contents", std::string(100000, 'x')}});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(test::readBytes(test::fsPath(target)), previous);
}

TEST_F(HostCommandsTest, LoadSettingsFailsWithTheSystemTextWhenTheFileCannotBeRead) {
    fs::create_directories(temp.path() / "data");
    test::makeSocketFile(temp.path() / "data" / "settings.json");
    EXPECT_EQ(errorOf("load_settings", json::object()), QString::fromLocal8Bit(std::strerror(ENXIO)));
}
#endif

TEST_F(HostCommandsTest, ExportTextFileFailsWithTheSystemTextWhenThePathCannotBeWritten) {
    dialog.answer = temp.folder(QStringLiteral("ein Ordner"));
    const QString error = errorOf("export_text_file", {{"defaultName", "a.json"}, {"contents", "x"}});
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(HostCommandsTest, SaveSettingsStoresTheDocumentAndRebuildsTheTrayMenu) {
    const json document = json::parse(R"({"cards": [{"title": "Neu", "tools": []}], "lang": "en"})");
    const CommandResult result = call("save_settings", {{"data", document}});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), json(nullptr));
    EXPECT_EQ(trayRefreshes, 1);
    const CommandResult loaded = call("load_settings", json::object());
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value(), document);
}

TEST_F(HostCommandsTest, SaveSettingsSucceedsWhenTheTrayMenuCannotBeRebuiltAndSaysWhy) {
    struct Case {
        const char* what;
        bool throws;
        Outcome refreshed;
        const char* line;  // nullptr: nothing written
    };
    const Case cases[] = {
        {"rebuilt", false, Outcome::success(), nullptr},
        {"refused", false, Failure{QStringLiteral("Menü voll")}, "Tray-Menü nicht erneuert: Menü voll\n"},
        {"thrown", true, Outcome::success(), "Tray-Menü nicht erneuert: no menu\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        diagnostics.str({});
        trayRefreshThrows = c.throws;
        trayRefreshError = c.refreshed;
        EXPECT_TRUE(call("save_settings", {{"data", json::object()}}).ok());
        EXPECT_EQ(diagnostics.str(), c.line ? std::string(c.line) : std::string());
    }
}

TEST_F(HostCommandsTest, SaveSettingsSucceedsWhenThereIsNoTray) {
    CommandRegistry withoutTray;
    registerHostCommands(withoutTray, HostServices{store, actions, dialog, nullptr});
    EXPECT_TRUE(withoutTray.dispatch("save_settings", json{{"data", {{"lang", "it"}}}}).ok());
    EXPECT_EQ(store.load().value(), json({{"lang", "it"}}));
}

TEST_F(HostCommandsTest, SaveSettingsPassesTheStoreErrorOnAndLeavesTheTrayAlone) {
    fs::create_directories(temp.path() / "data" / "settings.json.tmp");
    const QString error = errorOf("save_settings", {{"data", json::object()}});
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(trayRefreshes, 0);
}

TEST_F(HostCommandsTest, LoadSettingsAnswersAnEmptyObjectWhenNothingIsStored) {
    const CommandResult result = call("load_settings", json::object());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), json::object());
}

TEST_F(HostCommandsTest, MistypedArgumentsReachNoPlatformService) {
    const QString program = temp.file(QStringLiteral("ok.exe"));
    const std::pair<const char*, json> calls[] = {
        {"launch_exe", {{"exePath", json::array({u8(program)})}}},
        {"open_url", {{"address", "https://example.com"}}},
        {"open_path", {{"targetPath", 7}}},
        {"export_text_file", {{"defaultName", "a.json"}}},
        {"save_settings", json::array()},
    };
    for (const auto& [command, args] : calls) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(call(command, args).ok());
    }
    EXPECT_TRUE(launcher.programs.empty());
    EXPECT_TRUE(opener.untouched());
    EXPECT_TRUE(dialog.requests.empty());
    EXPECT_FALSE(fs::exists(temp.path() / "data"));
}

}  // namespace
}  // namespace ankerpad
