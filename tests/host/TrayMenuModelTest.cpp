/*
 * Tests buildTrayMenuModel, which turns the settings document into tray menu entries. The entries
 * are an open item, a separator, one submenu per card or a disabled no-cards item, another
 * separator and quit. Labels come from the document's lang code and fall back to German. Each card
 * and tool label joins a symbol and an ampersand-escaped name. Each tool item gets an id made of
 * its kind and cleaned target, and an enabled flag set by that kind's target check.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "TrayMenuModel.h"

namespace ankerpad {
namespace {

using nlohmann::json;
using Kind = TrayMenuEntry::Kind;

// This character separates the parts of an item id, as toolId shows.
const QChar kSep(0x0001);

// Builds a tool item id: the word tool, then the kind, then the target, joined by the separator.
QString toolId(const char* kind, const QString& target) {
    return QStringLiteral("tool") + kSep + QString::fromUtf8(kind) + kSep + target;
}

// The single tool item of a document holding one card with `tool`.
TrayMenuEntry onlyTool(const json& tool, const char* lang = "de") {
    // One card gives five entries with the card's submenu at index 2, so its single child is the
    // tool item.
    const TrayMenuModel menu =
        buildTrayMenuModel({{"lang", lang}, {"cards", {{{"title", "K"}, {"tools", {tool}}}}}});
    EXPECT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu.at(2).children.size(), 1u);
    return menu.at(2).children.at(0);
}

TEST(TrayMenuModel, ChoosesTheLabelSetOnlyByAnExactLowerCaseCode) {
    struct Case {
        const char* name;
        // Only the exact codes de, en, fr, it, es and zh pick a label set. Upper case, a trailing
        // blank, an unknown code, a non-string value or a missing member all give German.
        json lang;  // null: member missing
        const char* open;
        const char* noCards;
        const char* quit;
    };
    const char* deOpen = "⚓ Ankerpad öffnen";
    const char* deNoCards = "(Noch keine Karten – öffne Ankerpad zum Anlegen)";
    const char* deQuit = "❌ Ankerpad beenden";
    const Case cases[] = {
        {"missing", nullptr, deOpen, deNoCards, deQuit},
        {"de", "de", deOpen, deNoCards, deQuit},
        {"upper-case EN", "EN", deOpen, deNoCards, deQuit},
        {"unknown xx", "xx", deOpen, deNoCards, deQuit},
        {"en with a blank", "en ", deOpen, deNoCards, deQuit},
        {"not a string", 5, deOpen, deNoCards, deQuit},
        {"en", "en", "⚓ Open Ankerpad", "(No cards yet – open Ankerpad to create some)", "❌ Quit Ankerpad"},
        {"fr", "fr", "⚓ Ouvrir Ankerpad", "(Pas encore de cartes – ouvre Ankerpad pour en créer)",
         "❌ Quitter Ankerpad"},
        {"it", "it", "⚓ Apri Ankerpad", "(Ancora nessuna scheda – apri Ankerpad per crearne una)",
         "❌ Chiudi Ankerpad"},
        {"es", "es", "⚓ Abrir Ankerpad", "(Aún no hay tarjetas – abre Ankerpad para crearlas)",
         "❌ Salir de Ankerpad"},
        {"zh", "zh", "⚓ 打开 Ankerpad", "（还没有卡片——打开 Ankerpad 来创建）", "❌ 退出 Ankerpad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json document = json::object();
        // A null case value means the lang member is left out, not set to null.
        if (!c.lang.is_null()) document["lang"] = c.lang;
        const TrayMenuModel menu = buildTrayMenuModel(document);
        // With no cards the menu always has five entries, and its labels sit at 0, 2 and 4 with
        // separators between them.
        ASSERT_EQ(menu.size(), 5u);
        EXPECT_EQ(menu[0].label, QString::fromUtf8(c.open));
        EXPECT_EQ(menu[2].label, QString::fromUtf8(c.noCards));
        EXPECT_EQ(menu[4].label, QString::fromUtf8(c.quit));
    }
}

TEST(TrayMenuModel, ShowsTheNoCardsStateWhenTheDeckIsEmptyOrUnusable) {
    // A document that is not an object, or whose cards member is missing, not an array or empty,
    // gives the same no-cards menu.
    const json documents[] = {
        json::object(), json{{"cards", json::array()}}, json{{"cards", "keine"}}, json::array({1, 2}),
        json("text"),
    };
    for (const json& document : documents) {
        SCOPED_TRACE(document.dump());
        const TrayMenuModel menu = buildTrayMenuModel(document);
        ASSERT_EQ(menu.size(), 5u);
        EXPECT_EQ(menu[0].kind, Kind::Item);
        EXPECT_EQ(menu[0].id, QStringLiteral("open"));
        EXPECT_TRUE(menu[0].enabled);
        EXPECT_EQ(menu[1].kind, Kind::Separator);
        EXPECT_EQ(menu[2].kind, Kind::Item);
        EXPECT_EQ(menu[2].id, QStringLiteral("noop"));
        // The no-cards item has the id noop and stays disabled, so a click on it does nothing.
        EXPECT_FALSE(menu[2].enabled);
        EXPECT_EQ(menu[3].kind, Kind::Separator);
        EXPECT_EQ(menu[4].id, QStringLiteral("quit"));
        EXPECT_TRUE(menu[4].enabled);
    }
}

TEST(TrayMenuModel, LabelsEachCardWithItsSymbolAndEscapedName) {
    struct Case {
        const char* name;
        json card;
        const char* label;
    };
    // A missing or non-string icon gives the folder symbol. An empty icon drops the symbol
    // together with its two blanks. A missing title becomes the unnamed text, but an empty title
    // stays empty. A single ampersand in a Qt menu marks a shortcut, so ampersands are doubled to
    // show them as written.
    const Case cases[] = {
        {"own symbol", {{"icon", "🧰"}, {"title", "Werkzeug"}}, "🧰  Werkzeug"},
        {"no icon member: folder symbol", {{"title", "Ablage"}}, "📁  Ablage"},
        {"icon not a string: folder symbol", {{"icon", 3}, {"title", "Ablage"}}, "📁  Ablage"},
        {"empty icon: no symbol, ampersand doubled", {{"icon", ""}, {"title", "A&B"}}, "A&&B"},
        {"missing title: unnamed", {{"icon", "⭐"}}, "⭐  Unbenannt"},
        {"empty title kept empty", {{"icon", "⭐"}, {"title", ""}}, "⭐  "},
        {"not an object", json(17), "📁  Unbenannt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TrayMenuModel menu = buildTrayMenuModel({{"cards", {c.card}}});
        ASSERT_EQ(menu.size(), 5u);
        EXPECT_EQ(menu[2].kind, Kind::Submenu);
        // A card submenu is enabled even when its tools are not.
        EXPECT_TRUE(menu[2].enabled);
        EXPECT_EQ(menu[2].label, QString::fromUtf8(c.label));
    }
}

TEST(TrayMenuModel, GivesACardWithoutToolsOnlyTheDisabledEmptyItem) {
    // A missing tools member, an empty array and a string in place of an array are all treated the
    // same way.
    const json cards = {
        {{"title", "A"}}, {{"title", "B"}, {"tools", json::array()}}, {{"title", "C"}, {"tools", "x"}}};
    for (const char* lang : {"de", "en", "zh"}) {
        SCOPED_TRACE(lang);
        const TrayMenuModel menu = buildTrayMenuModel({{"lang", lang}, {"cards", cards}});
        ASSERT_EQ(menu.size(), 7u) << "open, separator, three cards, separator, quit";
        for (int i = 2; i < 5; ++i) {
            ASSERT_EQ(menu[i].children.size(), 1u);
            const TrayMenuEntry& empty = menu[i].children[0];
            // Each such card gets one disabled child with the id noop2, whose label follows the
            // language.
            EXPECT_EQ(empty.id, QStringLiteral("noop2"));
            EXPECT_FALSE(empty.enabled);
        }
        // German and English have their own empty texts; zh uses its own text.
        const char* expected = std::string(lang) == "de"   ? "(leer)"
                               : std::string(lang) == "en" ? "(empty)"
                                                           : "（空）";
        EXPECT_EQ(menu[2].children[0].label, QString::fromUtf8(expected));
    }
}

TEST(TrayMenuModel, KeepsCardsAndToolsInDocumentOrder) {
    const json document = {
        {"cards",
         {{{"title", "Eins"}, {"tools", {{{"name", "a"}}, {{"name", "b"}}, {{"name", "c"}}}}},
          {{"title", "Zwei"}, {"tools", {{{"name", "d"}}}}}}}};
    const TrayMenuModel menu = buildTrayMenuModel(document);
    // Two cards give six entries: open, separator, the two cards, separator, quit.
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[2].label, QStringLiteral("📁  Eins"));
    EXPECT_EQ(menu[3].label, QStringLiteral("📁  Zwei"));
    ASSERT_EQ(menu[2].children.size(), 3u);
    // Tools without a type count as links, so each one gets the link symbol.
    EXPECT_EQ(menu[2].children[0].label, QStringLiteral("🔗  a"));
    EXPECT_EQ(menu[2].children[2].label, QStringLiteral("🔗  c"));
    EXPECT_EQ(menu[3].children[0].label, QStringLiteral("🔗  d"));
}

TEST(TrayMenuModel, DerivesEachToolItemsLabelIdentifierAndEnabledState) {
    struct Case {
        const char* name;
        json tool;
        QString label;
        QString id;
        bool enabled;
    };
    // Links are enabled only with an http or https scheme in any letter case, checked after blanks
    // and newlines are trimmed. Paths accept any non-empty target, and programs need an .exe
    // ending. Only a program with an empty target, including one that is all blanks, gets the
    // missing-path suffix. An unknown type stays in the id but is labelled and checked as a link.
    // A tool that is not an object, or whose members have the wrong types, falls back to a
    // disabled unnamed link with an empty target.
    const Case cases[] = {
        {"link in capitals",
         {{"type", "link"}, {"name", "Wiki"}, {"url", "HTTP://wiki"}},
         QStringLiteral("🔗  Wiki"),
         toolId("link", QStringLiteral("HTTP://wiki")),
         true},
        {"link with ftp",
         {{"type", "link"}, {"name", "F"}, {"url", "ftp://f"}},
         QStringLiteral("🔗  F"),
         toolId("link", QStringLiteral("ftp://f")),
         false},
        {"link target trimmed",
         {{"type", "link"}, {"name", "T"}, {"url", "  https://t \n"}},
         QStringLiteral("🔗  T"),
         toolId("link", QStringLiteral("https://t")),
         true},
        {"path with any target",
         {{"type", "path"}, {"name", "Share"}, {"url", "\\\\srv\\share"}},
         QStringLiteral("📂  Share"),
         toolId("path", QStringLiteral("\\\\srv\\share")),
         true},
        {"program in capitals",
         {{"type", "local"}, {"name", "Calc"}, {"url", "C:\\calc.EXE"}},
         QStringLiteral("💻  Calc"),
         toolId("local", QStringLiteral("C:\\calc.EXE")),
         true},
        {"program as a batch file",
         {{"type", "local"}, {"name", "Job"}, {"url", "C:\\job.bat"}},
         QStringLiteral("💻  Job"),
         toolId("local", QStringLiteral("C:\\job.bat")),
         false},
        {"program placeholder",
         {{"type", "local"}, {"name", "Neu"}, {"url", ""}},
         QStringLiteral("💻  Neu  (Pfad nicht gesetzt)"),
         toolId("local", QString()),
         false},
        {"program of blanks",
         {{"type", "local"}, {"name", "Neu"}, {"url", "  "}, {"icon", ""}},
         QStringLiteral("Neu  (Pfad nicht gesetzt)"),
         toolId("local", QString()),
         false},
        {"link without target: no suffix",
         {{"type", "link"}, {"name", "L"}, {"url", ""}},
         QStringLiteral("🔗  L"),
         toolId("link", QString()),
         false},
        {"path without target: no suffix",
         {{"type", "path"}, {"name", "P"}},
         QStringLiteral("📂  P"),
         toolId("path", QString()),
         false},
        {"unknown type kept in the id, treated as link",
         {{"type", "weird"}, {"name", "W"}, {"url", "https://w"}},
         QStringLiteral("🔗  W"),
         toolId("weird", QStringLiteral("https://w")),
         true},
        {"type missing",
         {{"name", "M"}, {"url", "https://m"}},
         QStringLiteral("🔗  M"),
         toolId("link", QStringLiteral("https://m")),
         true},
        {"own symbol, ampersands doubled",
         {{"type", "link"}, {"icon", "⭐"}, {"name", "R&D & Co"}, {"url", "https://r"}},
         QStringLiteral("⭐  R&&D && Co"),
         toolId("link", QStringLiteral("https://r")),
         true},
        {"empty symbol",
         {{"type", "path"}, {"icon", ""}, {"name", "Nur Name"}, {"url", "/x"}},
         QStringLiteral("Nur Name"),
         toolId("path", QStringLiteral("/x")),
         true},
        {"name missing",
         {{"type", "path"}, {"url", "/x"}},
         QStringLiteral("📂  Unbenannt"),
         toolId("path", QStringLiteral("/x")),
         true},
        {"empty name kept",
         {{"type", "path"}, {"name", ""}, {"url", "/x"}},
         QStringLiteral("📂  "),
         toolId("path", QStringLiteral("/x")),
         true},
        {"not an object", json::array(), QStringLiteral("🔗  Unbenannt"), toolId("link", QString()), false},
        {"members of the wrong type",
         {{"type", 1}, {"name", false}, {"url", 2}, {"icon", nullptr}},
         QStringLiteral("🔗  Unbenannt"),
         toolId("link", QString()),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // onlyTool also checks that the document gives exactly one tool item under one card.
        const TrayMenuEntry item = onlyTool(c.tool);
        EXPECT_EQ(item.kind, Kind::Item);
        EXPECT_EQ(item.label, c.label);
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.enabled, c.enabled);
    }
}

TEST(TrayMenuModel, UsesTheLanguagesUnnamedAndMissingPathTexts) {
    struct Case {
        const char* lang;
        const char* label;
    };
    // The unnamed text and the missing-path suffix both follow the language, and in zh the suffix
    // uses full-width brackets.
    const Case cases[] = {
        {"de", "💻  Unbenannt  (Pfad nicht gesetzt)"}, {"en", "💻  Unnamed  (path not set)"},
        {"fr", "💻  Sans nom  (chemin non défini)"},   {"it", "💻  Senza nome  (percorso non impostato)"},
        {"es", "💻  Sin nombre  (ruta no definida)"},  {"zh", "💻  未命名  （未设置路径）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // A local tool with an empty url and no name shows both texts in a single label.
        EXPECT_EQ(onlyTool({{"type", "local"}, {"url", ""}}, c.lang).label, QString::fromUtf8(c.label));
    }
}

}  // namespace
}  // namespace ankerpad
