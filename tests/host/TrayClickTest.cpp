/*
 * Tests handleTrayClick, which turns the id of a clicked tray item into one action. The open id
 * shows the window and the quit id quits. Tool ids start a program, open a path or open a web
 * address through fake opener and launcher objects. Trust ids are passed to the page together with
 * their card and tool. The fixture wires counters and recorders into TrayClickTargets and
 * LaunchActions, so each test can check exactly which side effect a click had and which error line
 * it wrote.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <sstream>

#include "FakePlatform.h"
#include "TestSupport.h"
#include "TrayClick.h"

namespace ankerpad {
namespace {

// This character separates the parts of an item id, as the ids built in this file show.
const QChar kSep(0x0001);

// Builds a tool item id: the word tool, then the kind, then the target, joined by the separator.
QString toolId(const QString& kind, const QString& target) {
    return QStringLiteral("tool") + kSep + kind + kSep + target;
}

class TrayClickTest : public ::testing::Test {
protected:
    // Every click goes to the same fixture recorders. The last target records a trust request as
    // card/tool.
    void click(const QString& id) {
        handleTrayClick(id, TrayClickTargets{[this] { ++shown; }, [this] { ++quits; }, actions, errors,
                                             [this](const QString& card, const QString& tool) {
                                                 askedFor.push_back(card + u'/' + tool);
                                             }});
    }

    test::TempFolder temp;
    test::FakeOpener opener;
    test::FakeLauncher launcher;
    // The probe is given fileSystemHas, so a launch that must succeed needs a real file or folder
    // created in the temporary folder.
    DirectPathProbe probe{fileSystemHas};
    LaunchActions actions{opener, launcher, probe};
    std::ostringstream errors;
    std::vector<QString> askedFor;
    int shown = 0;
    int quits = 0;
};

TEST_F(TrayClickTest, AToolFromElsewhereIsHandedToThePageAndNothingStarts) {
    // The second trust id has only one part after its tag and must be ignored, so only the first
    // click reaches the page.
    click(QStringLiteral("trust") + kSep + QStringLiteral("card-1") + kSep + QStringLiteral("tool-imp-1"));
    click(QStringLiteral("trust") + kSep + QStringLiteral("only-one-part"));
    EXPECT_EQ(askedFor, std::vector<QString>{QStringLiteral("card-1/tool-imp-1")});
    EXPECT_TRUE(launcher.programs.empty());
    EXPECT_TRUE(opener.untouched());
}

TEST_F(TrayClickTest, TargetsWithVariablesStartWhatTheyNameOnThisMachine) {
    const QString program = temp.file(QStringLiteral("bin/tool.exe"));
    const QString folder = temp.folder(QStringLiteral("Ablage"));
    // This machine's environment, as the platform would expand it: BIN is set, UNSET is not.
    const LaunchActions expanding{opener, launcher, probe, [&](const QString& text) {
                                      return QString(text).replace(QStringLiteral("$BIN"),
                                                                   QFileInfo(program).absolutePath());
                                  }};
    const auto clickWith = [&](const QString& id) {
        handleTrayClick(id, TrayClickTargets{[] {}, [] {}, expanding, errors});
    };
    // The program target still has quotes and a trailing blank, so it only matches the created
    // file once it has been expanded and cleaned.
    clickWith(toolId(QStringLiteral("local"), QStringLiteral("\"$BIN/tool.exe\" ")));
    // This path reaches Ablage through .., so the check below compares canonical forms rather than
    // raw strings.
    clickWith(toolId(QStringLiteral("path"), QStringLiteral("$BIN/../Ablage")));
    clickWith(toolId(QStringLiteral("path"), QStringLiteral("$UNSET/x")));
    EXPECT_EQ(launcher.programs, std::vector<QString>{program});
    ASSERT_EQ(opener.paths.size(), 1u);
    EXPECT_EQ(QFileInfo(opener.paths[0]).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
    // The missing target is reported exactly as written, after the message and a line break.
    EXPECT_NE(errors.str().find("Pfad nicht gefunden:\n$UNSET/x"), std::string::npos)
        << "an unset variable stays as written, and the target is missing";
}

TEST_F(TrayClickTest, DispatchesEachItemToItsAction) {
    const QString program = temp.file(QStringLiteral("bin/tool.exe"));
    const QString folder = temp.folder(QStringLiteral("Ablage"));
    struct Case {
        const char* name;
        QString id;
        int shown, quits;
        std::vector<QString> programs, paths, web;
    };
    // An unknown kind opens its target as a link, and a target keeps any separators that follow
    // the kind. The ids noop, noop2, toolbox and the differently cased Open do nothing at all.
    const Case cases[] = {
        {"open", QStringLiteral("open"), 1, 0, {}, {}, {}},
        {"quit", QStringLiteral("quit"), 0, 1, {}, {}, {}},
        {"program", toolId(QStringLiteral("local"), program), 0, 0, {program}, {}, {}},
        {"path", toolId(QStringLiteral("path"), folder), 0, 0, {}, {folder}, {}},
        {"link",
         toolId(QStringLiteral("link"), QStringLiteral("https://a")),
         0,
         0,
         {},
         {},
         {QStringLiteral("https://a")}},
        {"unknown kind opens as link",
         toolId(QStringLiteral("weird"), QStringLiteral("HTTP://b")),
         0,
         0,
         {},
         {},
         {QStringLiteral("HTTP://b")}},
        {"target with a separator keeps it",
         toolId(QStringLiteral("link"), QStringLiteral("https://c") + kSep + QStringLiteral("d")),
         0,
         0,
         {},
         {},
         {QStringLiteral("https://c") + kSep + QStringLiteral("d")}},
        {"no-cards item", QStringLiteral("noop"), 0, 0, {}, {}, {}},
        {"empty-card item", QStringLiteral("noop2"), 0, 0, {}, {}, {}},
        {"tool without separator", QStringLiteral("toolbox"), 0, 0, {}, {}, {}},
        {"unknown", QStringLiteral("Open"), 0, 0, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives for the whole loop, so the recorders are reset for each case. Errors
        // are not reset, so the final check covers every case at once.
        shown = quits = 0;
        launcher.programs.clear();
        opener.paths.clear();
        opener.webAddresses.clear();
        click(c.id);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(launcher.programs, c.programs);
        EXPECT_EQ(opener.paths, c.paths);
        EXPECT_EQ(opener.webAddresses, c.web);
    }
    EXPECT_EQ(errors.str(), "") << "successful actions write nothing";
}

TEST_F(TrayClickTest, WritesOneErrorLineForAFailedLaunchAndDoesNothingElse) {
    const QString deleted = temp.qpath() + QStringLiteral("/weg/tool.exe");
    struct Case {
        const char* name;
        QString id;
        std::string line;
    };
    // Each failure writes one line: a fixed prefix, the reason and a newline. A missing program is
    // named by its full path.
    const Case cases[] = {
        {"program deleted since the menu was built", toolId(QStringLiteral("local"), deleted),
         "Tray-Launch fehlgeschlagen: Datei nicht gefunden: " + deleted.toStdString() + "\n"},
        {"program item without target", QStringLiteral("tool") + kSep + QStringLiteral("local"),
         "Tray-Launch fehlgeschlagen: Nur .exe Dateien erlaubt\n"},
        {"link with another scheme", toolId(QStringLiteral("link"), QStringLiteral("ftp://x")),
         "Tray-Launch fehlgeschlagen: Ungültiges URL-Protokoll. Nur https:// und http:// erlaubt.\n"},
        {"path that is a web address", toolId(QStringLiteral("path"), QStringLiteral("https://x")),
         "Tray-Launch fehlgeschlagen: Weblinks bitte als 🌐 Link anlegen, nicht als Pfad.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error text is cleared for each case so that every line is compared on its own.
        errors.str("");
        click(c.id);
        EXPECT_EQ(errors.str(), c.line);
    }
    EXPECT_EQ(shown, 0) << "the window is not opened";
    EXPECT_TRUE(launcher.programs.empty());
    EXPECT_TRUE(opener.untouched());

    // Launcher failures use the same prefix with the launcher's own message. That message can only
    // appear once the target has passed the earlier checks, which a freshly created x.exe does.
    launcher.failWith = Failure{QStringLiteral("Permission denied")};
    errors.str("");
    click(toolId(QStringLiteral("local"), temp.file(QStringLiteral("x.exe"))));
    EXPECT_EQ(errors.str(), "Tray-Launch fehlgeschlagen: Permission denied\n");
}

}  // namespace
}  // namespace ankerpad
