#include <gtest/gtest.h>

#include <QApplication>

#include "SingleInstanceHolder.h"

int main(int argc, char* argv[]) {
    // Widgets without a display: the tests create menus and windows but never show them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const auto status = ankerpad::test::runAsInstanceHolderIfAsked()) return *status;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
