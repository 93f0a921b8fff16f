#include <gtest/gtest.h>

#include <sstream>

#include "SettingsStore.h"
#include "TestSupport.h"

namespace ankerpad {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::readBytes;
using test::writeBytes;

class SettingsStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return m_temp.path() / "roaming" / "zz.tallwick.ankerpad"; }
    fs::path settings() const { return folder() / "settings.json"; }
    fs::path companion(const char* suffix) const { return companionPath(settings(), suffix); }

    SettingsStore store() {
        return SettingsStore([this]() -> Expected<fs::path> { return folder(); }, m_diagnostics);
    }
    std::string diagnostics() const { return m_diagnostics.str(); }

    test::TempFolder m_temp;
    std::ostringstream m_diagnostics;
};

SettingsStore storeWithoutFolder(std::ostream& diagnostics) {
    return SettingsStore([]() -> Expected<fs::path> { return Failure{QStringLiteral("Ordner unbekannt")}; },
                         diagnostics);
}

TEST_F(SettingsStoreTest, LoadOfAFirstStartAnswersAnEmptyObjectAndCreatesNothing) {
    EXPECT_EQ(store().load(), json::object());
    EXPECT_FALSE(fs::exists(folder()));
    EXPECT_EQ(diagnostics(), "");
}

TEST_F(SettingsStoreTest, LoadReturnsAnyValidJsonValueAsItIs) {
    struct Case {
        const char* name;
        std::string bytes;
        json expected;
    };
    const Case cases[] = {
        {"a list", "[1, \"zwei\", {}]", json::parse(R"([1, "zwei", {}])")},
        {"a number", "42.5", json(42.5)},
        {"a string", "\"nur Text\"", json("nur Text")},
        {"an object in any layout and key order", "{\"z\":1,\n\t\"a\" :  [ ] }\r\n",
         json::parse(R"({"a": [], "z": 1})")},
        {"an object with non-ASCII text", "{\"title\":\"Grüße 🚀 工具\"}", json{{"title", "Grüße 🚀 工具"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settings(), c.bytes);
        EXPECT_EQ(store().load(), c.expected);
        EXPECT_FALSE(fs::exists(companion("corrupt")));
    }
    EXPECT_EQ(diagnostics(), "");
}

TEST_F(SettingsStoreTest, LoadOfADamagedFileReportsItKeepsACopyAndAnswersAnEmptyObject) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"zero bytes", ""},
        {"only blanks", "  \n "},
        {"a byte-order mark before valid JSON", "\xEF\xBB\xBF{\"cards\": []}"},
        {"Latin-1 text inside a string", "{\"title\": \"Caf\xE9\"}"},
        {"cut off in the middle", "{\"cards\": [{\"title\": \"A\""},
        {"not JSON at all", "cards = []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_diagnostics.str("");
        writeBytes(companion("corrupt"), "older copy");
        writeBytes(settings(), c.bytes);

        EXPECT_EQ(store().load(), json::object());

        const std::string line = diagnostics();
        EXPECT_EQ(line.rfind("settings.json defekt: ", 0), 0u) << line;
        EXPECT_GT(line.size(), std::string("settings.json defekt: \n").size()) << "the error's text follows";
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "exactly one line";
        EXPECT_EQ(readBytes(companion("corrupt")), c.bytes) << "the copy replaces an older one";
        EXPECT_EQ(readBytes(settings()), c.bytes) << "the damaged file stays in place";
    }
}

TEST_F(SettingsStoreTest, LoadOfAFolderInPlaceOfTheFileReportsItAndAnswersAnEmptyObject) {
    fs::create_directories(settings());
    EXPECT_EQ(store().load(), json::object());
    EXPECT_EQ(diagnostics().rfind("settings.json defekt: ", 0), 0u) << diagnostics();
    EXPECT_TRUE(fs::is_directory(settings()));
}

TEST_F(SettingsStoreTest, LoadAnswersAnEmptyObjectWhenTheFolderCannotBeNamed) {
    std::ostringstream diagnostics;
    EXPECT_EQ(storeWithoutFolder(diagnostics).load(), json::object());
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(SettingsStoreTest, FirstStoreCreatesTheFolderAndWritesTheFileWithoutBackup) {
    const json document =
        json::parse(R"({"lang": "de", "cards": [{"title": "Büro", "tools": []}], "notesSpace": 5.0})");
    ASSERT_EQ(store().store(document), std::nullopt);

    EXPECT_EQ(readBytes(settings()),
              "{\n  \"cards\": [\n    {\n      \"title\": \"Büro\",\n      \"tools\": []\n    }\n  ],\n"
              "  \"lang\": \"de\",\n  \"notesSpace\": 5\n}");
    EXPECT_FALSE(fs::exists(companion("bak")));
    EXPECT_FALSE(fs::exists(companion("tmp")));
}

TEST_F(SettingsStoreTest, StoreKeepsTheExactPreviousBytesAsBackup) {
    // Hand-written bytes, so that the backup is shown to be a copy and not a re-serialization.
    const std::string handWritten = "{\"cards\":[],  \"lang\":\"fr\"}\n";
    writeBytes(settings(), handWritten);
    ASSERT_EQ(store().store(json{{"lang", "en"}}), std::nullopt);
    EXPECT_EQ(readBytes(companion("bak")), handWritten);

    const std::string firstStored = readBytes(settings());
    ASSERT_EQ(store().store(json{{"lang", "it"}}), std::nullopt);
    EXPECT_EQ(readBytes(companion("bak")), firstStored);
    EXPECT_EQ(readBytes(settings()), "{\n  \"lang\": \"it\"\n}");
}

TEST_F(SettingsStoreTest, StoreReplacesADamagedFileAfterBackingItUp) {
    writeBytes(settings(), "\xEF\xBB\xBF{broken");
    ASSERT_EQ(store().store(json{{"cards", json::array()}}), std::nullopt);
    EXPECT_EQ(readBytes(companion("bak")), "\xEF\xBB\xBF{broken");
    EXPECT_EQ(store().load(), json({{"cards", json::array()}}));
}

TEST_F(SettingsStoreTest, StoredNonAsciiTextReadsBackIdentically) {
    const json document = {{"cards", {{{"title", "Ünïcödé ✓ 中文 🎉"}, {"icon", "⚓"}}}}, {"x", 0.1}};
    ASSERT_EQ(store().store(document), std::nullopt);
    EXPECT_EQ(store().load(), document);
    EXPECT_NE(readBytes(settings()).find("Ünïcödé ✓ 中文 🎉"), std::string::npos) << "not written as escapes";
}

TEST_F(SettingsStoreTest, AFailedStoreLeavesTheSettingsFileAsItWas) {
    // Running as root, permissions do not stop writes; a folder in the way does.
    struct Case {
        const char* name;
        json document;
        bool blockTemporaryFile;
    };
    const Case cases[] = {
        {"a folder where the temporary file goes", json{{"lang", "zh"}}, true},
        {"a document with text that is not UTF-8", json{{"title", std::string("\xFF")}}, false},
    };
    const std::string previous = "{\n  \"lang\": \"es\"\n}";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        writeBytes(settings(), previous);
        if (c.blockTemporaryFile) fs::create_directories(companion("tmp"));

        const ErrorText error = store().store(c.document);
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(error->isEmpty());
        EXPECT_EQ(readBytes(settings()), previous);
        EXPECT_EQ(fs::is_regular_file(companion("tmp")), false) << "nothing half-written";
    }
}

TEST_F(SettingsStoreTest, AFailedRenameKeepsTheNewDocumentInTheTemporaryFile) {
    // A non-empty folder at the settings path cannot be replaced by a file.
    fs::create_directories(settings() / "occupied");
    const ErrorText error = store().store(json{{"lang", "en"}});
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_TRUE(fs::is_directory(settings() / "occupied"));
    EXPECT_EQ(readBytes(companion("tmp")), "{\n  \"lang\": \"en\"\n}");
}

TEST_F(SettingsStoreTest, StoreFailsWithTheSystemTextWhenTheFolderCannotBeCreated) {
    writeBytes(m_temp.path() / "roaming", "a file where a folder belongs");
    const ErrorText error = store().store(json::object());
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(error->startsWith(QStringLiteral("filesystem error"))) << "plain text, no library prefix";
}

TEST_F(SettingsStoreTest, StoreFailsWithTheLookupTextWhenTheFolderCannotBeNamed) {
    std::ostringstream diagnostics;
    EXPECT_EQ(storeWithoutFolder(diagnostics).store(json::object()), QStringLiteral("Ordner unbekannt"));
}

}  // namespace
}  // namespace ankerpad
