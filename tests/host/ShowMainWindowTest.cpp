/*
 * Checks that showMainWindow picks out, among the live widgets, only the one whose object name is
 * main, makes it visible and clears its minimised state. It leaves widgets with other names
 * hidden, and does nothing when no widget carries that name.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "TestSupport.h"
#include "lib/MainWindow.h"

namespace ankerpad {
namespace {

TEST(ShowMainWindow, BringsBackTheWindowLabelledMainFromHiddenOrMinimised) {
    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    QWidget window;
    window.setObjectName(QStringLiteral("main"));

    showMainWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(other.isVisible()) << "only the window labelled main";

    // The window is hidden and minimised at once, so the second call must undo both at the same
    // time.
    window.hide();
    window.setWindowState(Qt::WindowMinimized);
    showMainWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
}

TEST(ShowMainWindow, DoesNothingWithoutAWindowLabelledMain) {
    QWidget window;
    window.setObjectName(QStringLiteral("notmain"));
    showMainWindow();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ankerpad
