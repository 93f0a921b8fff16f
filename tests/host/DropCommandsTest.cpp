#include <gtest/gtest.h>

#include <QFile>

#include "DropCommands.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

using nlohmann::json;

class DropCommandsTest : public ::testing::Test {
protected:
    DropCommandsTest() {
        registerDropCommands(registry, DropServices{[this] {
                                 ++takes;
                                 return dropped;
                             }});
    }

    test::TempFolder temp;
    CommandRegistry registry;
    QStringList dropped;
    int takes = 0;
};

TEST_F(DropCommandsTest, TellsWhatEachDroppedPathIsAndHandsOverEntryTexts) {
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Prüfung\nExec=pruef %U\n");
    const QString script = temp.file(QStringLiteral("werkzeug.sh"), "#!/bin/sh\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString executableFolder = temp.folder(QStringLiteral("Ordner.d"));
    QFile::setPermissions(executableFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Case {
        const char* name;
        QString path;
        json want;
    };
    const Case cases[] = {
        {"a plain file", temp.file(QStringLiteral("Plan.ods"), "x"), json{{"kind", "file"}}},
        {"a folder, though it has the execute bit", executableFolder, json{{"kind", "folder"}}},
#ifndef _WIN32
        {"an executable file", script, json{{"kind", "program"}}},
#endif
        {"a vanished file", temp.qpath() + QStringLiteral("/weg.txt"), json{{"kind", "missing"}}},
        {"a relative path", QStringLiteral("Plan.ods"), json{{"kind", "missing"}}},
        {"an empty path", QString(), json{{"kind", "missing"}}},
        {"a desktop entry", temp.file(QStringLiteral("pruef.desktop"), entry.toStdString()),
         json{{"kind", "file"}, {"entry", entry.toStdString()}}},
        {"an internet shortcut",
         temp.file(QStringLiteral("Intranet.URL"), "[InternetShortcut]\r\nURL=https://i.example/\r\n"),
         json{{"kind", "file"}, {"entry", "[InternetShortcut]\r\nURL=https://i.example/\r\n"}}},
        {"a desktop entry too big to be one",
         temp.file(QStringLiteral("gross.desktop"), std::string(kMaxEntryBytes + 1, 'x')),
         json{{"kind", "file"}}},
    };
    json paths = json::array();
    for (const Case& c : cases) paths.push_back(c.path.toStdString());
    const CommandResult result = registry.dispatch("inspect_paths", json{{"paths", paths}});
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    ASSERT_EQ(result.value().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(result.value()[i], cases[i].want);
    }
}

TEST_F(DropCommandsTest, RefusesMorePathsThanItLooksAtOnce) {
    const json paths(kMaxInspectedPaths + 1, temp.qpath().toStdString());
    const CommandResult result = registry.dispatch("inspect_paths", json{{"paths", paths}});
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(QString::number(kMaxInspectedPaths))) << result.error().toStdString();
    EXPECT_TRUE(registry.dispatch("inspect_paths", json{{"paths", json(kMaxInspectedPaths, "/")}}).ok());
}

TEST_F(DropCommandsTest, HandsOverTheDroppedPathsOfTheWindow) {
    dropped = {QStringLiteral("/home/ute/Plan.ods"), QStringLiteral("/srv/Ablage")};
    const CommandResult result = registry.dispatch("take_dropped_paths", json::object());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), json::array({"/home/ute/Plan.ods", "/srv/Ablage"}));
    EXPECT_EQ(takes, 1);
}

}  // namespace
}  // namespace ankerpad
