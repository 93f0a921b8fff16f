#include <gtest/gtest.h>

#include <stdexcept>

#include "CommandRegistry.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

using nlohmann::json;

class CommandRegistryTest : public ::testing::Test {
protected:
    CommandRegistryTest() {
        const auto record = [this](const char* name) {
            return [this, name](const json& args) -> CommandResult {
                calls.push_back(name);
                received = args;
                return json("ran");
            };
        };
        registry.add("launch_exe", {{"exePath", ArgType::String}}, record("launch_exe"));
        registry.add("check_paths", {{"paths", ArgType::StringList}}, record("check_paths"));
        registry.add("save_settings", {{"data", ArgType::AnyJson}}, record("save_settings"));
        registry.add("export_text_file", {{"defaultName", ArgType::String}, {"contents", ArgType::String}},
                     record("export_text_file"));
    }

    CommandRegistry registry;
    std::vector<std::string> calls;
    json received;
};

TEST_F(CommandRegistryTest, RefusesBadCallsWithATextNamingCommandAndArgumentBeforeAnyCodeRuns) {
    struct Case {
        const char* command;
        std::string argsJson;
        const char* error;
    };
    const std::string tooDeep = "{\"data\": " + std::string(600, '[') + std::string(600, ']') + "}";
    const Case cases[] = {
        {"foo", "{}", "Unbekannter Befehl: foo"},
        {"save_settings", tooDeep,
         "save_settings: Die Daten sind zu tief verschachtelt (mehr als 512 Ebenen)"},
        {"launch_exe", std::string("{\"exePath\": \"a.exe\"}\0{", 22),
         "launch_exe: Argumente sind kein gültiges JSON (Der Text enthält ein NUL-Byte)"},
        {"Launch_Exe", "{\"exePath\": \"a.exe\"}", "Unbekannter Befehl: Launch_Exe"},
        {"launch_exe", "{}", "launch_exe: Argument „exePath“ fehlt"},
        {"launch_exe", "{\"exepath\": \"a.exe\"}", "launch_exe: Argument „exePath“ fehlt"},
        {"launch_exe", "{\"exePath\": 5}", "launch_exe: Argument „exePath“ muss ein Text sein"},
        {"launch_exe", "{\"exePath\": null}", "launch_exe: Argument „exePath“ muss ein Text sein"},
        {"launch_exe", "{\"exePath\": [\"a.exe\"]}", "launch_exe: Argument „exePath“ muss ein Text sein"},
        {"check_paths", "{\"paths\": \"C:\\\\\"}",
         "check_paths: Argument „paths“ muss eine Liste von Texten sein"},
        {"check_paths", "{\"paths\": [\"a\", 1]}",
         "check_paths: Argument „paths“ muss eine Liste von Texten sein"},
        {"save_settings", "{}", "save_settings: Argument „data“ fehlt"},
        {"export_text_file", "{\"defaultName\": \"a.json\"}", "export_text_file: Argument „contents“ fehlt"},
        {"launch_exe", "[\"a.exe\"]", "launch_exe: Argumente müssen ein JSON-Objekt sein"},
        {"launch_exe", "null", "launch_exe: Argumente müssen ein JSON-Objekt sein"},
        {"launch_exe", "\"a.exe\"", "launch_exe: Argumente müssen ein JSON-Objekt sein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.argsJson.substr(0, 80));
        const CommandResult result = registry.dispatch(c.command, c.argsJson);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), QString::fromUtf8(c.error));
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandRegistryTest, RefusesArgumentsThatAreNotJsonNamingTheCommand) {
    const CommandResult result = registry.dispatch("launch_exe", std::string("{exePath:"));
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().startsWith(QStringLiteral("launch_exe: "))) << result.error().toStdString();
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandRegistryTest, HandsWellFormedArgumentsToTheCommandAndIgnoresExtraKeys) {
    const CommandResult result =
        registry.dispatch("save_settings", std::string(R"({"data": null, "extra": true})"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), json("ran"));
    EXPECT_EQ(calls, std::vector<std::string>{"save_settings"});
    EXPECT_EQ(received, json::parse(R"({"data": null, "extra": true})"));

    EXPECT_TRUE(registry.dispatch("check_paths", std::string(R"({"paths": []})")).ok());
}

TEST_F(CommandRegistryTest, TakesLoneSurrogatesFromThePageAsReplacementCharacters) {
    // JSON.stringify("Karte \uD83D") — half an emoji, cut off by a text field's length limit.
    const CommandResult result = registry.dispatch(
        "save_settings", std::string(R"({"data": {"title": "Karte \ud83d", "ok": "\ud83d\ude80"}})"));
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_EQ(received.at("data"), json({{"title", "Karte \uFFFD"}, {"ok", "🚀"}}));
}

TEST_F(CommandRegistryTest, TurnsAnExceptionInACommandIntoAnErrorText) {
    registry.add("broken", {}, [](const json&) -> CommandResult { throw std::runtime_error("kaputt"); });
    const CommandResult result = registry.dispatch("broken", std::string("{}"));
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().contains(QStringLiteral("kaputt")));
}

TEST(CommandRegistry, RefusesADuplicateOrMisspeltCommandName) {
    CommandRegistry registry;
    const auto none = [](const json&) -> CommandResult { return json(); };
    registry.add("open_url", {}, none);
    EXPECT_THROW(registry.add("open_url", {}, none), std::logic_error);
    for (const char* bad : {"openUrl", "open-url", "", "_open", "open url"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(registry.add(bad, {}, none), std::logic_error);
    }
    EXPECT_EQ(registry.names(), std::vector<std::string>{"open_url"});
}

}  // namespace
}  // namespace ankerpad
