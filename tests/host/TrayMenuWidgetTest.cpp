#include <gtest/gtest.h>

#include <QAction>

#include "TestSupport.h"
#include "lib/TrayMenuWidget.h"

namespace ankerpad {
namespace {

using nlohmann::json;

TEST(TrayMenuWidget, BuildsTheRealMenuFromTheModelAndReportsClickedIdentifiers) {
    const json document = json::parse(R"({"lang": "en", "cards": [
        {"title": "A&B", "icon": "", "tools": [{"type": "link", "name": "Web", "url": "https://w"},
                                              {"type": "local", "name": "Neu", "url": ""}]},
        {"title": "Leer"}]})");
    std::vector<QString> clicked;
    const auto menu =
        createTrayMenu(buildTrayMenuModel(document), [&](const QString& id) { clicked.push_back(id); });

    const QList<QAction*> top = menu->actions();
    ASSERT_EQ(top.size(), 6);
    EXPECT_EQ(top[0]->text(), QStringLiteral("⚓ Open Ankerpad"));
    EXPECT_TRUE(top[1]->isSeparator());
    ASSERT_NE(top[2]->menu(), nullptr);
    EXPECT_EQ(top[2]->text(), QStringLiteral("A&&B"));
    // Cards get their items when first shown, and only once.
    for (const int card : {2, 3}) {
        EXPECT_TRUE(top[card]->menu()->actions().isEmpty()) << "filled before it was shown";
        emit top[card]->menu()->aboutToShow();
        emit top[card]->menu()->aboutToShow();
    }
    EXPECT_EQ(top[3]->menu()->actions().size(), 1);
    EXPECT_EQ(top[3]->menu()->actions().at(0)->text(), QStringLiteral("(empty)"));
    EXPECT_FALSE(top[3]->menu()->actions().at(0)->isEnabled());
    EXPECT_TRUE(top[4]->isSeparator());
    EXPECT_EQ(top[5]->text(), QStringLiteral("❌ Quit Ankerpad"));

    const QList<QAction*> tools = top[2]->menu()->actions();
    ASSERT_EQ(tools.size(), 2);
    EXPECT_TRUE(tools[0]->isEnabled());
    EXPECT_FALSE(tools[1]->isEnabled());
    EXPECT_EQ(tools[1]->text(), QStringLiteral("💻  Neu  (path not set)"));

    tools[0]->trigger();
    top[5]->trigger();
    top[0]->trigger();
    const QChar sep(0x0001);
    EXPECT_EQ(clicked, (std::vector<QString>{QStringLiteral("tool") + sep + QStringLiteral("link") + sep +
                                                 QStringLiteral("https://w"),
                                             QStringLiteral("quit"), QStringLiteral("open")}));
}

}  // namespace
}  // namespace ankerpad
