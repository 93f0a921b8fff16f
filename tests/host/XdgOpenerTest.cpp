#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "FakePlatform.h"
#include "TestSupport.h"
#include "platform/posix/XdgOpener.h"

namespace ankerpad {
namespace {

using platform::splitDesktopExec;

struct ExecCase {
    const char* name;
    QString exec;
    std::optional<QStringList> want;
};

TEST(DesktopExec, SplitsQuotesEscapesAndDropsFieldCodes) {
    const std::vector<ExecCase> cases = {
        {"plain words, blanks and tabs between", QStringLiteral("gimp-2.10  --new\t-x"),
         QStringList{QStringLiteral("gimp-2.10"), QStringLiteral("--new"), QStringLiteral("-x")}},
        {"a quoted program keeps its blanks", QStringLiteral("\"/opt/Mein Tool/run\" --titel \"a b\""),
         QStringList{QStringLiteral("/opt/Mein Tool/run"), QStringLiteral("--titel"), QStringLiteral("a b")}},
        {"backslash escapes inside quotes", QStringLiteral(R"(echo "Sag \"Hallo\" \$HOME \`x\` \\ \n")"),
         QStringList{QStringLiteral("echo"), QStringLiteral(R"(Sag "Hallo" $HOME `x` \ \n)")}},
        {"an empty quoted argument stays", QStringLiteral("prog \"\" x"),
         QStringList{QStringLiteral("prog"), QString(), QStringLiteral("x")}},
        {"codes standing alone drop out with their argument", QStringLiteral("app %f %F %u %U %i %c %k"),
         QStringList{QStringLiteral("app")}},
        {"a code inside an argument drops out of it", QStringLiteral("app --class=%c --file=%f"),
         QStringList{QStringLiteral("app"), QStringLiteral("--class="), QStringLiteral("--file=")}},
        {"%% is a percent sign, never the start of a code", QStringLiteral("app --rate=50%% %%f"),
         QStringList{QStringLiteral("app"), QStringLiteral("--rate=50%"), QStringLiteral("%f")}},
        {"a percent sign at the end stays", QStringLiteral("app 5%"),
         QStringList{QStringLiteral("app"), QStringLiteral("5%")}},
        {"empty", QString(), std::nullopt},
        {"only blanks", QStringLiteral("  \t "), std::nullopt},
        {"only field codes", QStringLiteral("%U %f"), std::nullopt},
        {"an unterminated quote", QStringLiteral("\"/opt/x --y"), std::nullopt},
        {"an empty program", QStringLiteral("\"\" x"), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(splitDesktopExec(c.exec), c.want) << c.name;
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void makeExecutable(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

// A script that writes its arguments, one a line, to `marker`.
QString markerScript(const test::TempFolder& dir, const QString& name, const QString& marker) {
    const QString script =
        dir.file(name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + marker.toStdString() + ".part\"\nmv \"" +
                           marker.toStdString() + ".part\" \"" + marker.toStdString() + "\"\n");
    makeExecutable(script);
    return script;
}

TEST(XdgOpener, StartsProgramFilesAndApplicationEntries) {
    const test::TempFolder dir;
    const QString marker = dir.qpath() + QStringLiteral("/marker");
    const QString script = markerScript(dir, QStringLiteral("mit Leer/run me.sh"), marker);
    const QString entry =
        dir.file(QStringLiteral("tool.desktop"),
                 "[Desktop Entry]\nType=Application\nName=Tool\nTryExec=" + script.toStdString() +
                     "\nExec=\"" + script.toStdString() + "\" --titel \"a b\" 50%% %U\n");
    struct Case {
        const char* name;
        QString path;
        QString written;
    };
    const std::vector<Case> cases = {
        {"a program file, no arguments", script, QStringLiteral("\n")},
        {"an application entry, its command line", entry, QStringLiteral("--titel\na b\n50%\n")},
    };
    for (const auto& c : cases) {
        QFile::remove(marker);
        test::FakeOpener system;
        platform::XdgOpener opener(system);
        EXPECT_TRUE(test::succeeded(opener.openPath(c.path))) << c.name;
        ASSERT_TRUE(test::processEventsUntil([&] { return QFileInfo::exists(marker); })) << c.name;
        EXPECT_EQ(readText(marker), c.written) << c.name;
        EXPECT_TRUE(system.untouched()) << c.name;
    }
}

TEST(XdgOpener, HandsEverythingElseToTheSystem) {
    const test::TempFolder dir;
    const QString document = dir.file(QStringLiteral("Plan.ods"), "PK");
    // Every file on a mounted Windows disk has the execute bit; a document there stays one.
    const QString markedDocument = dir.file(QStringLiteral("Brief.txt"), "Hallo");
    makeExecutable(markedDocument);
    const QString link =
        dir.file(QStringLiteral("intranet.desktop"),
                 "[Desktop Entry]\nType=Link\nName=Intranet\nURL=https://intranet.example/\n");
    for (const QString& path : {document, markedDocument, link, dir.folder(QStringLiteral("Ablage"))}) {
        test::FakeOpener system;
        platform::XdgOpener opener(system);
        EXPECT_TRUE(test::succeeded(opener.openPath(path))) << path.toStdString();
        EXPECT_EQ(system.paths, std::vector<QString>{path});
    }
    test::FakeOpener system;
    platform::XdgOpener opener(system);
    EXPECT_TRUE(test::succeeded(opener.openWebAddress(QStringLiteral("https://example.org/"))));
    EXPECT_EQ(system.webAddresses, std::vector<QString>{QStringLiteral("https://example.org/")});
}

TEST(XdgOpener, ExplainsAnEntryThatCannotStart) {
    const test::TempFolder dir;
    const auto entry = [&](const char* name, const std::string& lines) {
        return dir.file(QString::fromUtf8(name), "[Desktop Entry]\nType=Application\nName=X\n" + lines);
    };
    struct Case {
        QString path;
        QString said;
    };
    const std::vector<Case> cases = {
        {entry("fehlt.desktop", "TryExec=ankerpad-kein-solches-programm\nExec=sh\n"),
         QStringLiteral("„ankerpad-kein-solches-programm“ ist nicht installiert")},
        {entry("exec-fehlt.desktop", "Exec=/nirgends/programm %f\n"),
         QStringLiteral("„/nirgends/programm“ ist nicht installiert")},
        {entry("offen.desktop", "Exec=\"sh -c x\n"),
         QStringLiteral("Befehlszeile (Exec) fehlt oder ist fehlerhaft")},
        {entry("leer.desktop", ""), QStringLiteral("Befehlszeile (Exec) fehlt oder ist fehlerhaft")},
        {dir.file(QStringLiteral("kein.desktop"), "nur Text\n"),
         QStringLiteral("kein lesbarer Desktop-Eintrag")},
    };
    for (const auto& c : cases) {
        test::FakeOpener system;
        platform::XdgOpener opener(system);
        const Outcome opened = opener.openPath(c.path);
        ASSERT_FALSE(opened.ok()) << c.path.toStdString();
        EXPECT_TRUE(opened.error().contains(c.said)) << opened.error().toStdString();
        EXPECT_TRUE(opened.error().contains(c.path)) << opened.error().toStdString();
        EXPECT_TRUE(system.untouched());
    }
}

}  // namespace
}  // namespace ankerpad
