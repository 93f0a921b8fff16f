/*
 * Tests the extras added to the tray menu. buildTrayMenuWithExtras gives each card that has an id
 * and tools an open-all item after its tools, and puts a settings item before quit.
 * handleTrayExtrasClick acts on those ids. It starts up to five tools of a card in order, or asks
 * the window to open the card instead, and answers false for ids it does not handle. deckWith
 * builds the shared document: one card with a chosen number of links, one empty card, one card
 * without an id and one card whose only tool cannot start.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TrayExtras.h"

namespace ankerpad {
namespace {

using nlohmann::json;
using Kind = TrayMenuEntry::Kind;

json deckWith(int toolCount, const char* lang = "de") {
    json tools = json::array();
    for (int i = 0; i < toolCount; ++i) {
        tools.push_back({{"id", "t" + std::to_string(i)},
                         {"name", "T" + std::to_string(i)},
                         {"url", "https://example.org/" + std::to_string(i)},
                         {"type", "link"}});
    }
    return {{"lang", lang},
            {"cards",
             {{{"id", "many"}, {"title", "Viele"}, {"tools", tools}},
              {{"id", "empty"}, {"title", "Leer"}, {"tools", json::array()}},
              {{"title", "Ohne Id"}, {"tools", {{{"url", "https://a.example"}}}}},
              {{"id", "dead"}, {"title", "Tot"}, {"tools", {{{"url", "ftp://x"}, {"type", "link"}}}}}}}};
}

// Clicks the open-all item of card "many" in `document`; what started, and the card the window
// was asked to open (empty when none).
struct OpenAllClick {
    std::vector<QString> started;
    QString asked;
};

OpenAllClick clickOpenAll(const json& document) {
    OpenAllClick click;
    // The targets are: no settings action, a recorder for the card the window is asked to open,
    // the document to look up, and a recorder for each started tool id.
    const TrayExtrasTargets targets{{},
                                    [&](const QString& card) { click.asked = card; },
                                    [&] { return document; },
                                    [&](const QString& tool) { click.started.push_back(tool); }};
    // The click must be claimed even when it starts nothing and only asks the window.
    EXPECT_TRUE(handleTrayExtrasClick(tray_ids::openCard(QStringLiteral("many")), targets));
    return click;
}

TEST(TrayExtrasTest, CardsGetAnOpenAllItemAfterTheirToolsAndTheSettingsItemStandsBeforeQuit) {
    const TrayMenuModel menu = buildTrayMenuWithExtras(deckWith(2, "fr"));
    // Two cards without open-all items keep a single child each, which is checked below.
    ASSERT_EQ(menu.size(), 9u) << "open, line, four cards, line, settings, quit";
    EXPECT_EQ(menu[7].id, QStringLiteral("settings"));
    EXPECT_EQ(menu[7].label, QStringLiteral("⚙  Paramètres…"));
    EXPECT_EQ(menu[8].id, QStringLiteral("quit"));

    const auto& many = menu[2].children;
    // The card holds two tools, a separator and the open-all item.
    ASSERT_EQ(many.size(), 4u);
    EXPECT_EQ(many[2].kind, Kind::Separator);
    EXPECT_EQ(many[3].id, tray_ids::openCard(QStringLiteral("many")));
    EXPECT_EQ(many[3].label, QStringLiteral("▶  Tout ouvrir"));
    EXPECT_TRUE(many[3].enabled);

    EXPECT_EQ(menu[3].children.size(), 1u) << "an empty card has nothing to open";
    EXPECT_EQ(menu[4].children.size(), 1u) << "a card without id cannot be found again";
    ASSERT_EQ(menu[5].children.size(), 3u);
    EXPECT_FALSE(menu[5].children[2].enabled) << "no tool of the card can start";
}

TEST(TrayExtrasTest, OpenAllStartsTheToolsInOrderUpToFiveAndAsksThePageAboveThat) {
    struct Case {
        int tools;
        int started;
        bool asked;
    };
    // Five tools still start. Six start none at all, not even the first five, and ask the window
    // to open the card instead.
    for (const Case c : {Case{1, 1, false}, Case{5, 5, false}, Case{6, 0, true}}) {
        SCOPED_TRACE(c.tools);
        const json document = deckWith(c.tools);
        const auto [started, asked] = clickOpenAll(document);
        ASSERT_EQ(static_cast<int>(started.size()), c.started);
        for (int i = 0; i < c.started; ++i) {
            // Started tools are passed on as their tool item ids, in document order.
            EXPECT_EQ(started[i], tray_ids::tool(QStringLiteral("link"),
                                                 QStringLiteral("https://example.org/%1").arg(i)));
        }
        EXPECT_EQ(asked, c.asked ? QStringLiteral("many") : QString());
    }
}

TEST(TrayExtrasTest, ProgramsAndPathsFromElsewhereAskInTheWindowAndTheirCardIsOpenedThere) {
    json document = deckWith(2);
    json& tools = document["cards"][0]["tools"];
    // An untrusted program gets an ask-first id naming its card and tool. A trusted program keeps
    // its tool id, and a link stays a tool id even when it is untrusted.
    tools.push_back({{"id", "prog"}, {"url", "/opt/a.exe"}, {"type", "local"}, {"trusted", false}});
    tools.push_back({{"id", "own"}, {"url", "/opt/b.exe"}, {"type", "local"}, {"trusted", true}});
    tools.push_back({{"id", "site"}, {"url", "https://x.test"}, {"type", "link"}, {"trusted", false}});

    const TrayMenuModel menu = buildTrayMenuWithExtras(document);
    const auto& items = menu[2].children;
    EXPECT_EQ(items[2].id, tray_ids::askFirst(QStringLiteral("many"), QStringLiteral("prog")));
    EXPECT_TRUE(items[2].enabled);
    EXPECT_EQ(items[3].id, tray_ids::tool(QStringLiteral("local"), QStringLiteral("/opt/b.exe")));
    EXPECT_EQ(items[4].id, tray_ids::tool(QStringLiteral("link"), QStringLiteral("https://x.test")))
        << "links are never asked about";

    // The card now holds five tools, which is still within the limit, so the window is asked only
    // because of the untrusted program.
    const auto [started, asked] = clickOpenAll(document);
    EXPECT_TRUE(started.empty()) << "not even the trusted ones start before the page asked";
    EXPECT_EQ(asked, QStringLiteral("many"));
}

TEST(TrayExtrasTest, ClicksOnOtherItemsAndOnCardsThatAreGoneDoNothing) {
    int settings = 0;
    std::vector<QString> started;
    // The open-card target fails the test if it is ever called: none of these clicks may open a
    // card.
    const TrayExtrasTargets targets{[&] { ++settings; }, [](const QString&) { FAIL(); },
                                    [] { return deckWith(3); },
                                    [&](const QString& tool) { started.push_back(tool); }};
    EXPECT_TRUE(handleTrayExtrasClick(QStringLiteral("settings"), targets));
    EXPECT_EQ(settings, 1);
    EXPECT_TRUE(handleTrayExtrasClick(tray_ids::openCard(QStringLiteral("deleted")), targets));
    // The dead card's only tool is disabled, so open-all finds nothing to start and also asks
    // nothing.
    EXPECT_TRUE(handleTrayExtrasClick(tray_ids::openCard(QStringLiteral("dead")), targets));
    EXPECT_TRUE(started.empty()) << "a gone card and a card of disabled tools start nothing";
    // Ids of the base menu and a bare card word are left to the other handler.
    for (const char* other : {"open", "quit", "noop", "card"}) {
        EXPECT_FALSE(handleTrayExtrasClick(QString::fromUtf8(other), targets)) << other;
    }
}

}  // namespace
}  // namespace ankerpad
