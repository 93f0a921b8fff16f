/*
 * Checks that TrayController, fed by a SettingsStore in a temporary folder, replaces its menu at
 * once when it rebuilds while the menu is closed. While the menu is open, a rebuild waits until
 * the menu closes and then shows only the latest saved settings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <sstream>

#include "TestSupport.h"
#include "lib/TrayController.h"

namespace ankerpad {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(TrayController, ASaveWhileTheMenuIsOpenReplacesTheMenuOnlyOnceItHasClosed) {
    test::TempFolder temp;
    std::ostringstream diagnostics;
    SettingsStore store([&]() -> Expected<fs::path> { return temp.path(); }, diagnostics);
    TrayController tray(
        store, [](const QString&) {}, [] {});
    ASSERT_TRUE(test::succeeded(tray.rebuildMenu()));

    // Closed: a rebuild replaces the menu at once.
    QPointer<QMenu> first = tray.menu();
    ASSERT_TRUE(test::succeeded(store.store(json{{"lang", "fr"}})));
    ASSERT_TRUE(test::succeeded(tray.rebuildMenu()));
    ASSERT_NE(tray.menu(), first.data());
    EXPECT_EQ(tray.menu()->actions().first()->text(), QStringLiteral("⚓ Ouvrir Ankerpad"));

    // Open (the user right-clicked the tray as the window lost the focus and saved).
    QPointer<QMenu> open = tray.menu();
    open->popup(QPoint(10, 10));
    ASSERT_TRUE(test::processEventsUntil([&] { return open->isVisible(); }));
    // Two saves are made while the menu is open; once it closes, the Italian labels of the later
    // save must appear and the English ones must not.
    for (const char* lang : {"en", "it"}) {
        ASSERT_TRUE(test::succeeded(store.store(json{{"lang", lang}})));
        ASSERT_TRUE(test::succeeded(tray.rebuildMenu()));
    }
    EXPECT_EQ(tray.menu(), open.data()) << "the open menu was swapped away under the pointer";
    EXPECT_TRUE(open->isVisible());

    open->hide();
    ASSERT_TRUE(test::processEventsUntil([&] { return tray.menu() != open.data(); }));
    EXPECT_EQ(tray.menu()->actions().first()->text(), QStringLiteral("⚓ Apri Ankerpad"))
        << "the latest save wins";
}

}  // namespace
}  // namespace ankerpad
