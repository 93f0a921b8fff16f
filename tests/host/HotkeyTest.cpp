#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "FakeGlobalShortcut.h"
#include "HotkeyCommands.h"
#include "HotkeyState.h"
#include "ShortcutText.h"
#include "TestSupport.h"
#include "platform/posix/AutostartXdg.h"

namespace ankerpad {
namespace {

using nlohmann::json;
using Reason = platform::GlobalShortcut::Problem::Reason;

TEST(ShortcutTextTest, ReadsCombinationsIntoOneSpelling) {
    struct Case {
        const char* text;
        const char* spelled;  // nullptr: refused
    };
    const Case cases[] = {
        {"Ctrl+Alt+Space", "Ctrl+Alt+Space"},
        {"alt + ctrl + space", "Ctrl+Alt+Space"},
        {"Control+Shift+k", "Ctrl+Shift+K"},
        {"Super+Return", "Meta+Enter"},
        {"Win+Esc", "Meta+Escape"},
        {"Ctrl+Alt+F12", "Ctrl+Alt+F12"},
        {"F9", "F9"},
        {"Shift+F24", "Shift+F24"},
        {"Alt+pagedown", "Alt+PageDown"},
        {"Ctrl+7", "Ctrl+7"},
        {"space", "Space"},
        {"Shift+a", "Shift+A"},
        {"", nullptr},
        {"Ctrl+Alt", nullptr},          // no key
        {"Ctrl+Ctrl+A", nullptr},       // a modifier twice
        {"Ctrl+Alt+Space+A", nullptr},  // Space is no modifier
        {"Ctrl++", nullptr},
        {"Ctrl+Alt+Ä", nullptr},  // not in every keyboard's table
        {"Ctrl+F0", nullptr},
        {"Ctrl+F25", nullptr},
        {"Ctrl+F07", nullptr},
        {"Hyper+A", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto shortcut = parseShortcut(QString::fromUtf8(c.text));
        if (!c.spelled) {
            EXPECT_FALSE(shortcut.has_value()) << shortcut->text().toStdString();
            continue;
        }
        ASSERT_TRUE(shortcut.has_value());
        EXPECT_EQ(shortcut->text(), QString::fromUtf8(c.spelled));
        EXPECT_EQ(parseShortcut(shortcut->text()), shortcut) << "the spelling reads back the same";
    }
}

// The page's case table: the host refuses what the page refuses, for the same reason.
TEST(ShortcutTextTest, RefusesTheCombinationsOtherProgramsNeedLikeThePage) {
    QFile file(QString::fromUtf8(ANKERPAD_SHORTCUT_CASES));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    const json table = json::parse(file.readAll().toStdString());
    ASSERT_GT(table.at("cases").size(), 20u);
    for (const json& c : table.at("cases")) {
        const std::string text = c.at("text").get<std::string>();
        SCOPED_TRACE(text);
        const auto shortcut = parseShortcut(QString::fromStdString(text));
        ASSERT_TRUE(shortcut.has_value());
        const auto refusal = shortcutRefusal(*shortcut);
        if (c.at("reason").is_null()) {
            EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->toStdString(), c.at("reason").get<std::string>());
        }
    }
}

class HotkeyStateTest : public ::testing::Test {
protected:
    test::FakeGlobalShortcut shortcut;
    HotkeyState state{shortcut};
};

TEST_F(HotkeyStateTest, AStoredEverydayCombinationIsNeitherGrabbedNorForgotten) {
    state.applyStored(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(shortcut.grabs.empty());
    EXPECT_EQ(state.state(), json::parse(R"({"hotkey": "Ctrl+V", "active": false,
        "problem": {"reason": "reserved", "detail": "clipboard"}})"));
}

TEST_F(HotkeyStateTest, AStoredShortcutThatIsTakenIsKeptAndReported) {
    shortcut.refuseWith = platform::GlobalShortcut::Problem{Reason::Taken, QStringLiteral("belegt")};
    state.applyStored(QStringLiteral("ctrl+alt+space"));
    EXPECT_EQ(state.state(), json::parse(R"({"hotkey": "Ctrl+Alt+Space", "active": false,
        "problem": {"reason": "taken", "detail": "belegt"}})"));

    // Asking again once the other program let go is a retry, and clears the report.
    shortcut.refuseWith.reset();
    EXPECT_EQ(state.request(QStringLiteral("Ctrl+Alt+Space"))["accepted"], true);
    EXPECT_EQ(state.state(), json::parse(R"({"hotkey": "Ctrl+Alt+Space", "active": true, "problem": null})"));
}

TEST_F(HotkeyStateTest, ARefusedChoiceLeavesTheHeldShortcutInPlace) {
    state.applyStored(QStringLiteral("Ctrl+Alt+Space"));
    ASSERT_EQ(shortcut.held, QStringLiteral("Ctrl+Alt+Space"));

    struct Case {
        const char* text;
        std::optional<Reason> refusal;
        const char* reason;
    };
    const Case cases[] = {
        {"Ctrl+Alt+J", Reason::Taken, "taken"},     {"Ctrl+Alt+J", Reason::Unsupported, "unsupported"},
        {"Ctrl+Alt+J", Reason::Failed, "failed"},   {"Space", std::nullopt, "reserved"},
        {"Ctrl+Alt+Nope", std::nullopt, "invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.refusal)
            shortcut.refuseWith = platform::GlobalShortcut::Problem{*c.refusal, QStringLiteral("nein")};
        const json answer = state.request(QString::fromUtf8(c.text));
        EXPECT_EQ(answer["accepted"], false);
        EXPECT_EQ(answer["problem"]["reason"], c.reason);
        EXPECT_EQ(shortcut.held, QStringLiteral("Ctrl+Alt+Space"));
        EXPECT_EQ(state.state(),
                  json::parse(R"({"hotkey": "Ctrl+Alt+Space", "active": true, "problem": null})"));
        shortcut.refuseWith.reset();
    }
}

TEST_F(HotkeyStateTest, AnEmptyTextTurnsTheShortcutOff) {
    state.applyStored(QStringLiteral("Ctrl+Alt+Space"));
    const json answer = state.request(QStringLiteral("  "));
    EXPECT_EQ(answer, json::parse(R"({"accepted": true, "hotkey": "", "problem": null})"));
    EXPECT_FALSE(shortcut.held.has_value());
    EXPECT_EQ(state.state()["active"], false);

    HotkeyState off(shortcut);
    off.applyStored(QString());
    EXPECT_EQ(off.state(), json::parse(R"({"hotkey": "", "active": false, "problem": null})"));
}

class AutostartCommandsTest : public ::testing::Test {
protected:
    AutostartCommandsTest() {
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        registerHotkeyCommands(registry, HotkeyServices{hotkeys, autostart});
    }

    json call(const std::string& name, const json& args) {
        const auto result = registry.dispatch(name, args);
        EXPECT_TRUE(result.ok()) << result.error().toStdString();
        return result.ok() ? result.value() : json();
    }

    test::TempFolder temp;
    QString entry = temp.qpath() + QStringLiteral("/config/autostart/zz.tallwick.ankerpad.desktop");
    QString program = temp.file(QStringLiteral("my tools/100% \"echt\"/ankerpad"), "#!/bin/sh\n");
    platform::XdgAutostart autostart{entry, program, program};
    test::FakeGlobalShortcut shortcut;
    HotkeyState hotkeys{shortcut};
    CommandRegistry registry;
};

// What a session's launcher starts from the entry written for `command`.
QString programOfEntry(const QByteArray& text) {
    const auto arguments = platform::XdgAutostart::execArguments(text);
    return arguments ? platform::XdgAutostart::startedProgram(*arguments) : QStringLiteral("(unreadable)");
}

TEST_F(AutostartCommandsTest, TheSwitchWritesAndRemovesTheEntryAndAnswersWhatTheSystemHas) {
    EXPECT_EQ(call("get_hotkey_state", json::object())["autostart"], false);

    EXPECT_EQ(call("set_autostart", {{"enabled", true}}),
              json::parse(R"({"autostart": true, "autostartProblem": null})"));
    const std::string text = test::readBytes(test::fsPath(entry));
    EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\n", 0), 0u) << text;
    EXPECT_EQ(programOfEntry(QByteArray::fromStdString(text)), program);

    EXPECT_EQ(call("set_autostart", {{"enabled", false}})["autostart"], false);
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(call("set_autostart", {{"enabled", false}})["autostart"], false)
        << "removing twice is no failure";
}

TEST(XdgAutostartEntry, NamesTheProgramSoThatEveryLauncherReadsTheSamePath) {
    struct Case {
        const char* command;
        const char* exec;  // nullptr: only the round trip is checked
    };
    const Case cases[] = {
        {"ankerpad", "Exec=ankerpad --autostart\n"},
        {"/usr/local/bin/ankerpad", "Exec=\"/usr/local/bin/ankerpad\" --autostart\n"},
        {"/opt/my tools/Ankerpad's/ankerpad", "Exec=\"/opt/my tools/Ankerpad's/ankerpad\" --autostart\n"},
        {"/opt/Büro 工具/ankerpad", "Exec=\"/opt/Büro 工具/ankerpad\" --autostart\n"},
        {"/opt/100% sicher/ankerpad", nullptr},
        {"/opt/%u/ankerpad", nullptr},
        {"/opt/\"zitiert\"/ankerpad", nullptr},
        {"/opt/$HOME/`id`/ankerpad", nullptr},
        {"/opt/back\\slash/ankerpad", nullptr},
        {"/opt/tab\there/ankerpad", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const QString command = QString::fromUtf8(c.command);
        const auto text = platform::XdgAutostart::entryText(command);
        ASSERT_TRUE(text.ok()) << text.error().toStdString();
        const QByteArray execLine = text.value().mid(text.value().indexOf("\nExec=") + 1);
        const QByteArray exec = execLine.left(execLine.indexOf('\n') + 1);
        if (c.exec) {
            EXPECT_EQ(exec.toStdString(), std::string(c.exec));
        }
        // GLib reads "%%" as "%" and dex does not: a "%" on the line means one of them gets it wrong.
        EXPECT_FALSE(exec.contains('%')) << exec.toStdString();
        EXPECT_EQ(programOfEntry(text.value()), command);
    }
}

TEST(XdgAutostartEntry, RefusesAPathWithALineBreakAndSaysWhy) {
    test::TempFolder temp;
    const QString entry = temp.qpath() + QStringLiteral("/autostart/x.desktop");
    for (const char* path : {"/opt/zwei\nZeilen/ankerpad", "/opt/wagen\rruecklauf/ankerpad"}) {
        SCOPED_TRACE(path);
        platform::XdgAutostart autostart(entry, QStringLiteral("/p"), QString::fromUtf8(path));
        const Outcome set = autostart.setEnabled(true);
        ASSERT_FALSE(set.ok());
        EXPECT_TRUE(set.error().contains(QStringLiteral("Zeilenumbruch"))) << set.error().toStdString();
        EXPECT_FALSE(QFile::exists(entry));
    }
}

TEST_F(AutostartCommandsTest, AnEntryIsOnOnlyWhileItStartsThisProgram) {
    const QString other = temp.file(QStringLiteral("old place/ankerpad"), "#!/bin/sh\n");
    const QString bin = temp.folder(QStringLiteral("bin"));
    ASSERT_TRUE(QFile::link(program, bin + QStringLiteral("/ankerpad")));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", (bin + QStringLiteral(":") + QString::fromLocal8Bit(path)).toLocal8Bit());

    struct Case {
        const char* what;
        QString command;
        bool on;
    };
    const Case cases[] = {
        {"this program by its path", program, true},
        {"this program by its name on the search path", QStringLiteral("ankerpad"), true},
        {"this program through a link", bin + QStringLiteral("/ankerpad"), true},
        {"a copy elsewhere", other, false},
        {"a program that is gone", temp.qpath() + QStringLiteral("/gone/ankerpad"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeBytes(test::fsPath(entry),
                         platform::XdgAutostart::entryText(c.command).value().toStdString());
        EXPECT_EQ(call("get_hotkey_state", json::object())["autostart"], c.on);
    }
    const char* foreign[] = {
        "[Desktop Entry]\nExec=/usr/bin/other --autostart\n",
        "[Desktop Entry]\nType=Application\n",
        "[Desktop Entry]\nExec=\"unclosed --autostart\n",
    };
    for (const char* text : foreign) {
        SCOPED_TRACE(text);
        test::writeBytes(test::fsPath(entry), text);
        EXPECT_EQ(call("get_hotkey_state", json::object())["autostart"], false);
    }
    qputenv("PATH", path);

    // Switching on writes an entry for this program over the old one.
    EXPECT_EQ(call("set_autostart", {{"enabled", true}})["autostart"], true);
}

TEST_F(AutostartCommandsTest, AnEntrySwitchedOffByHandCountsAsOff) {
    const QByteArray exec =
        "Exec=" + platform::XdgAutostart::entryText(program).value().split('\n').at(4).mid(5);
    const QByteArray texts[] = {"[Desktop Entry]\nHidden=true\n" + exec + "\n",
                                "[Desktop Entry]\nX-GNOME-Autostart-enabled = False\n" + exec + "\n"};
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        test::writeBytes(test::fsPath(entry), text.toStdString());
        EXPECT_EQ(call("get_hotkey_state", json::object())["autostart"], false);
    }
    test::writeBytes(test::fsPath(entry), ("[Desktop Entry]\nHidden=false\n" + exec + "\n").toStdString());
    EXPECT_EQ(call("get_hotkey_state", json::object())["autostart"], true);
}

TEST_F(AutostartCommandsTest, ALinkAtTheEntrysPlaceIsReplacedNotWrittenThrough) {
    const std::string foreign = "[Desktop Entry]\nName=Someone else's\n";
    const QString target = temp.file(QStringLiteral("shared/other.desktop"), foreign);
    temp.folder(QStringLiteral("config/autostart"));
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        ASSERT_TRUE(QFile::link(target, entry));
        EXPECT_EQ(call("set_autostart", {{"enabled", enabled}})["autostart"], enabled);
        EXPECT_EQ(test::readBytes(test::fsPath(target)), foreign);
        EXPECT_FALSE(QFileInfo(entry).isSymLink());
        EXPECT_EQ(QFile::exists(entry), enabled);
        QFile::remove(entry);
    }
}

TEST(XdgAutostartEntry, AnInstalledProgramIsNamedByItsCommandElseByItsPath) {
    test::TempFolder temp;
    const QString program = temp.file(QStringLiteral("usr/bin/ankerpad"), "#!/bin/sh\n");
    const QString build = temp.file(QStringLiteral("src/build/ankerpad"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(build, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList searchPath{temp.qpath() + QStringLiteral("/usr/bin")};
    EXPECT_EQ(platform::autostartCommand(program, searchPath), QStringLiteral("ankerpad"));
    EXPECT_EQ(platform::autostartCommand(build, searchPath), build);
    EXPECT_EQ(platform::autostartCommand(program, {temp.qpath() + QStringLiteral("/nowhere")}), program);
}

TEST_F(AutostartCommandsTest, ArgumentsOfTheWrongTypeAreRefusedBeforeAnythingChanges) {
    for (const json& args : {json{{"enabled", "true"}}, json{{"enabled", 1}}, json::object()}) {
        SCOPED_TRACE(args.dump());
        EXPECT_FALSE(registry.dispatch("set_autostart", args).ok());
    }
    EXPECT_FALSE(registry.dispatch("set_hotkey", json{{"hotkey", nullptr}}).ok());
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_TRUE(shortcut.grabs.empty());
}

TEST_F(AutostartCommandsTest, AFolderThatCannotBeMadeIsReported) {
    temp.file(QStringLiteral("blocker"), "a file where the folder should be");
    platform::XdgAutostart blocked(temp.qpath() + QStringLiteral("/blocker/autostart/x.desktop"),
                                   QStringLiteral("/p"), QStringLiteral("/p"));
    EXPECT_FALSE(blocked.setEnabled(true).ok());
    EXPECT_FALSE(blocked.isEnabled().value());
}

}  // namespace
}  // namespace ankerpad
