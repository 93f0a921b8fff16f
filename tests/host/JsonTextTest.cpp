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
        {"0.000001", "1e-06"},
        {"5e-324", "5e-324"},
        {"1.7976931348623157e308", "1.7976931348623157e+308"},
        {"1.5e300", "1.5e+300"},
        {"1e21", "1e+21"},
        {"1e20", "1e+20"},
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

TEST(JsonTextPretty, RefusesTextThatIsNotUtf8) {
    const json document = {{"ok", "fine"}, {"bad", std::string("caf\xE9")}};
    const auto text = json_text::pretty(document);
    ASSERT_FALSE(text.ok());
    EXPECT_FALSE(text.error().isEmpty());
}

}  // namespace
}  // namespace ankerpad
