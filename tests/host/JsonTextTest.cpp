#include <gtest/gtest.h>

#include "JsonText.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

using nlohmann::json;

struct PrettyCase {
    const char* name;
    json input;
    std::string expected;
};

TEST(JsonTextPretty, WritesTheSettingsFileFormatByteForByte) {
    const PrettyCase cases[] = {
        {"members in key order, nested objects indented two more, empty list on its key's line",
         json::parse(R"({"b": 1, "a": {"d": [], "c": "x"}})"),
         "{\n  \"a\": {\n    \"c\": \"x\",\n    \"d\": []\n  },\n  \"b\": 1\n}"},
        {"keys ordered by UTF-8 bytes: upper case before lower case, then Latin-1, CJK and emoji",
         json::parse(R"({"é": 1, "b": 2, "a": 3, "B": 4, "工": 5, "ä": 6, "ab": 7, "🚀": 8})"),
         "{\n  \"B\": 4,\n  \"a\": 3,\n  \"ab\": 7,\n  \"b\": 2,\n  \"ä\": 6,\n  \"é\": 1,\n  \"工\": 5,\n  "
         "\"🚀\": 8\n}"},
        {"empty object and list as {} and [] at any depth", json::parse(R"({"o": {}, "l": [[], {}]})"),
         "{\n  \"l\": [\n    [],\n    {}\n  ],\n  \"o\": {}\n}"},
        {"an empty top-level object", json::object(), "{}"},
        {"an empty top-level list", json::array(), "[]"},
        {"non-ASCII text written as itself", json::parse(R"({"t": "Grüße 🚀 工具 – ½"})"),
         "{\n  \"t\": \"Grüße 🚀 工具 – ½\"\n}"},
        {"quote, backslash and control characters escaped, slash and DEL not",
         json(std::string("\"\\/\b\f\n\r\t\x01\x1f\x7f")),
         R"("\"\\/\b\f\n\r\t\u0001\u001f)"
         "\x7f\""},
        {"a list of scalars", json::parse(R"([true, false, null, "s", -3])"),
         "[\n  true,\n  false,\n  null,\n  \"s\",\n  -3\n]"},
        {"a top-level string", json("nur Text"), "\"nur Text\""},
        {"a top-level number", json(42), "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = json_text::pretty(c.input);
        ASSERT_TRUE(text.ok()) << text.error().toStdString();
        EXPECT_EQ(text.value(), c.expected);
        EXPECT_EQ(json::parse(text.value()), c.input) << "must read back to the same value";
    }
}

struct NumberCase {
    const char* jsonText;
    const char* expected;
};

TEST(JsonTextPretty, WritesNumbersInTheirShortestFormAndIntegralFloatsAsIntegers) {
    const NumberCase cases[] = {
        {"5.0", "5"},
        {"-5.0", "-5"},
        {"1e2", "100"},
        {"0.1", "0.1"},
        {"-2.5", "-2.5"},
        {"120.75", "120.75"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"0.3333333333333333", "0.3333333333333333"},
        {"0.000001", "1e-6"},
        {"1.5e-07", "1.5e-7"},
        {"-2.5e-10", "-2.5e-10"},
        {"5e-324", "5e-324"},
        {"1.7976931348623157e308", "1.7976931348623157e308"},
        {"1.5e300", "1.5e300"},
        {"1e21", "1e21"},
        {"1e20", "1e20"},
        {"-0.0", "0"},
        {"9007199254740993", "9007199254740993"},
        {"18446744073709551615", "18446744073709551615"},
        {"-9223372036854775808", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jsonText);
        const json value = json::parse(c.jsonText);
        const auto text = json_text::pretty(value);
        ASSERT_TRUE(text.ok());
        EXPECT_EQ(text.value(), c.expected);
        EXPECT_EQ(json::parse(text.value()).get<double>(), value.get<double>());
    }
}

TEST(JsonTextPretty, ShortensExponentsOnlyInNumbersNotInTextThatLooksLikeOne) {
    const json document = {{"e", "1e+05 und 2E-07"}, {"n", 1.5e-7}, {"k1e+05", true}};
    const auto text = json_text::pretty(document);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value(), "{\n  \"e\": \"1e+05 und 2E-07\",\n  \"k1e+05\": true,\n  \"n\": 1.5e-7\n}");
}

std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTextParse, AcceptsOneValueAndRefusesAnythingAfterItOrNestedTooDeep) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"a value with white space around it", " \t\n{\"a\": [1]}\r\n ", true},
        {"lists nested as deep as allowed", nested(json_text::kMaxDepth), true},
        {"lists nested one level deeper", nested(json_text::kMaxDepth + 1), false},
        {"objects nested far too deep", std::string(100000, '{') + std::string(100000, '}'), false},
        {"a NUL byte after the value", std::string("{\"lang\":\"en\"}\0{\"garbage", 24), false},
        {"a NUL byte after the value and white space", std::string("[] \0", 4), false},
        {"a second value", "{} {}", false},
        {"text after the value", "{}x", false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = json_text::parse(c.text);
        EXPECT_EQ(value.ok(), c.accepted) << (value.ok() ? std::string() : value.error().toStdString());
    }
    EXPECT_EQ(json_text::parse(nested(json_text::kMaxDepth + 1)).error(), json_text::tooDeepText());
}

TEST(JsonTextParse, ReplacesLoneSurrogateEscapesOnlyWhenAsked) {
    struct Case {
        const char* name;
        const char* text;
        const char* replaced;  // the string value read with replacement
    };
    const Case cases[] = {
        {"a lone high surrogate", R"("a\ud83d")", "a\uFFFD"},
        {"a lone low surrogate", R"("\uDE80b")", "\uFFFDb"},
        {"two high surrogates", R"("\ud83d\ud83d\ude80")", "\uFFFD🚀"},
        {"a high surrogate at the very end of a cut-off emoji", R"("Karte \ud83d")", "Karte \uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(json_text::parse(c.text).ok()) << "strict JSON refuses it";
        const auto value = json_text::parse(c.text, json_text::LoneSurrogates::Replace);
        ASSERT_TRUE(value.ok()) << value.error().toStdString();
        EXPECT_EQ(value.value(), json(c.replaced));
    }
    const struct {
        const char* name;
        const char* text;
        const char* value;
    } unchanged[] = {
        {"a proper pair", R"("\ud83d\ude80")", "🚀"},
        {"an escaped backslash before u", R"("\\ud83d")", "\\ud83d"},
        {"an ordinary escape", R"("\u00e4\n")", "ä\n"},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.name);
        const auto value = json_text::parse(c.text, json_text::LoneSurrogates::Replace);
        ASSERT_TRUE(value.ok());
        EXPECT_EQ(value.value(), json(c.value));
    }
}

TEST(JsonTextPretty, RefusesTextThatIsNotUtf8) {
    const json document = {{"ok", "fine"}, {"bad", std::string("caf\xE9")}};
    const auto text = json_text::pretty(document);
    ASSERT_FALSE(text.ok());
    EXPECT_FALSE(text.error().isEmpty());
}

}  // namespace
}  // namespace ankerpad
