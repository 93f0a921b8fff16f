#include <gtest/gtest.h>

#include "DocumentKeys.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

using nlohmann::json;

// Old, damaged or hand-edited files: every key of another type reads as its default.
TEST(DocumentKeysTest, StoredValuesFallBackToTheirDefaults) {
    struct Case {
        const char* document;
        std::size_t cards;
        const char* lang;
        const char* hotkey;
        bool autostart;
    };
    const Case cases[] = {
        {R"({})", 0, "de", "Ctrl+Alt+Space", false},
        {R"([])", 0, "de", "Ctrl+Alt+Space", false},
        {R"("text")", 0, "de", "Ctrl+Alt+Space", false},
        {R"({"cards": null, "lang": null, "hotkey": null, "autostart": "true"})", 0, "de", "Ctrl+Alt+Space",
         false},
        {R"({"cards": {"a": 1}, "lang": 5, "hotkey": 5, "autostart": 1})", 0, "de", "Ctrl+Alt+Space", false},
        {R"({"cards": [{}, 2], "lang": "EN", "hotkey": "", "autostart": true})", 2, "EN", "", true},
        {R"({"cards": [], "lang": "zh", "hotkey": "Ctrl+Shift+K", "autostart": false})", 0, "zh",
         "Ctrl+Shift+K", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const json document = json::parse(c.document);
        EXPECT_TRUE(storedCards(document).is_array());
        EXPECT_EQ(storedCards(document).size(), c.cards);
        EXPECT_EQ(storedLang(document), c.lang);
        EXPECT_EQ(storedHotkey(document), QString::fromUtf8(c.hotkey));
        EXPECT_EQ(storedAutostart(document), c.autostart);
    }
}

}  // namespace
}  // namespace ankerpad
