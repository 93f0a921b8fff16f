#include <gtest/gtest.h>

#include <QFile>

#include "FakeGlobalShortcut.h"
#include "LauncherCommands.h"
#include "LauncherSettings.h"
#include "ShortcutText.h"
#include "TestSupport.h"
#include "platform/posix/AutostartXdg.h"

namespace ankerpad {
namespace {

using nlohmann::json;
using Reason = platform::GlobalShortcut::Problem::Reason;

TEST(ShortcutTextTest, ReadsCombinationsIntoOneSpellingAndRefusesTypingKeys) {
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
        {"", nullptr},
        {"Space", nullptr},              // would take the space bar from every program
        {"Shift+A", nullptr},            // would take the capital A
        {"Ctrl+Alt", nullptr},           // no key
        {"Ctrl+Ctrl+A", nullptr},        // a modifier twice
        {"Ctrl+Alt+Space+A", nullptr},   // Space is no modifier
        {"Ctrl++", nullptr},
        {"Ctrl+Alt+Ä", nullptr},         // not in every keyboard's table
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

TEST(LauncherSettingsTest, StoredValuesFallBackToTheirDefaults) {
    struct Case {
        const char* document;
        const char* hotkey;
        bool autostart;
    };
    const Case cases[] = {
        {R"({})", "Ctrl+Alt+Space", false},
        {R"([])", "Ctrl+Alt+Space", false},
        {R"({"hotkey": null, "autostart": "true"})", "Ctrl+Alt+Space", false},
        {R"({"hotkey": 5, "autostart": 1})", "Ctrl+Alt+Space", false},
        {R"({"hotkey": "", "autostart": true})", "", true},
        {R"({"hotkey": "Ctrl+Shift+K", "autostart": false})", "Ctrl+Shift+K", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const json document = json::parse(c.document);
        EXPECT_EQ(storedHotkey(document), QString::fromUtf8(c.hotkey));
        EXPECT_EQ(storedAutostart(document), c.autostart);
    }
}

class HotkeyStateTest : public ::testing::Test {
protected:
    test::FakeGlobalShortcut shortcut;
    HotkeyState state{shortcut};
};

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
        {"Ctrl+Alt+T", Reason::Taken, "taken"},
        {"Ctrl+Alt+T", Reason::Unsupported, "unsupported"},
        {"Ctrl+Alt+T", Reason::Failed, "failed"},
        {"Space", std::nullopt, "invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.refusal) shortcut.refuseWith = platform::GlobalShortcut::Problem{*c.refusal, QStringLiteral("nein")};
        const json answer = state.request(QString::fromUtf8(c.text));
        EXPECT_EQ(answer["accepted"], false);
        EXPECT_EQ(answer["problem"]["reason"], c.reason);
        EXPECT_EQ(shortcut.held, QStringLiteral("Ctrl+Alt+Space"));
        EXPECT_EQ(state.state(), json::parse(R"({"hotkey": "Ctrl+Alt+Space", "active": true, "problem": null})"));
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
    AutostartCommandsTest() { registerLauncherCommands(registry, LauncherServices{hotkeys, autostart}); }

    json call(const std::string& name, const json& args) {
        const auto result = registry.dispatch(name, args);
        EXPECT_TRUE(result.ok()) << result.error().toStdString();
        return result.ok() ? result.value() : json();
    }

    test::TempFolder temp;
    QString entry = temp.qpath() + QStringLiteral("/config/autostart/zz.tallwick.ankerpad.desktop");
    platform::XdgAutostart autostart{entry, QStringLiteral("/opt/my tools/100% \"echt\"/ankerpad")};
    test::FakeGlobalShortcut shortcut;
    HotkeyState hotkeys{shortcut};
    CommandRegistry registry;
};

TEST_F(AutostartCommandsTest, TheSwitchWritesAndRemovesTheEntryAndAnswersWhatTheSystemHas) {
    EXPECT_EQ(call("get_launcher_state", json::object())["autostart"], false);

    EXPECT_EQ(call("set_autostart", {{"enabled", true}}), json::parse(R"({"autostart": true, "autostartProblem": null})"));
    const std::string text = test::readBytes(test::fsPath(entry));
    // Quoted for the blank, the quotation marks escaped twice over, "%" doubled.
    EXPECT_NE(text.find("Exec=\"/opt/my tools/100%% \\\\\"echt\\\\\"/ankerpad\" --autostart\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\n", 0), 0u) << text;

    EXPECT_EQ(call("set_autostart", {{"enabled", false}})["autostart"], false);
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_EQ(call("set_autostart", {{"enabled", false}})["autostart"], false) << "removing twice is no failure";
}

TEST_F(AutostartCommandsTest, AnEntrySwitchedOffByHandCountsAsOff) {
    const char* texts[] = {"[Desktop Entry]\nHidden=true\n", "[Desktop Entry]\nX-GNOME-Autostart-enabled = False\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        test::writeBytes(test::fsPath(entry), text);
        EXPECT_EQ(call("get_launcher_state", json::object())["autostart"], false);
    }
    test::writeBytes(test::fsPath(entry), "[Desktop Entry]\nHidden=false\n");
    EXPECT_EQ(call("get_launcher_state", json::object())["autostart"], true);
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
    platform::XdgAutostart blocked(temp.qpath() + QStringLiteral("/blocker/autostart/x.desktop"), QStringLiteral("/p"));
    EXPECT_TRUE(blocked.setEnabled(true).has_value());
    EXPECT_FALSE(blocked.isEnabled().value());
}

}  // namespace
}  // namespace ankerpad
