#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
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

    // What Load answers when it must succeed.
    json loaded() {
        const auto document = store().load();
        EXPECT_TRUE(document.ok()) << document.error().toStdString();
        return document.ok() ? document.value() : json();
    }

    test::TempFolder m_temp;
    std::ostringstream m_diagnostics;
};

std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

SettingsStore storeWithoutFolder(std::ostream& diagnostics) {
    return SettingsStore([]() -> Expected<fs::path> { return Failure{QStringLiteral("Ordner unbekannt")}; },
                         diagnostics);
}

TEST_F(SettingsStoreTest, LoadOfAFirstStartAnswersAnEmptyObjectAndCreatesNothing) {
    EXPECT_EQ(loaded(), json::object());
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
        EXPECT_EQ(loaded(), c.expected);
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
        {"a NUL byte and more after a valid document",
         std::string("{\"cards\":[],\"lang\":\"en\"}\0{\"garbage", 34)},
        {"a list nested 200,000 deep",
         "{\"cards\":[],\"x\":" + std::string(200000, '[') + std::string(200000, ']') + "}"},
        {"objects nested 100,000 deep", repeated("{\"a\":", 100000) + "1" + std::string(100000, '}')},
        {"a lone surrogate escape", "{\"title\": \"\\ud83d\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_diagnostics.str("");
        writeBytes(companion("corrupt"), "older copy");
        writeBytes(settings(), c.bytes);

        EXPECT_EQ(loaded(), json::object());

        const std::string line = diagnostics();
        EXPECT_EQ(line.rfind("settings.json defekt: ", 0), 0u) << line;
        EXPECT_GT(line.size(), std::string("settings.json defekt: \n").size()) << "the error's text follows";
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "exactly one line";
        EXPECT_EQ(readBytes(companion("corrupt")), c.bytes) << "the copy replaces an older one";
        EXPECT_EQ(readBytes(settings()), c.bytes) << "the damaged file stays in place";
    }
}

TEST_F(SettingsStoreTest, TheDocumentReadAtStartAnswersTheNextLoadOnlyWhileTheFileIsUnchanged) {
    const std::string atStart = R"({"lang": "de"})";
    struct Case {
        const char* name;
        std::function<void(SettingsStore&)> between;
        json expected;
    };
    const Case cases[] = {
        {"nothing happened", [](SettingsStore&) {}, json{{"lang", "de"}}},
        {"another program wrote bytes of the same size",
         [this](SettingsStore&) { writeBytes(settings(), R"({"lang": "en"})"); }, json{{"lang", "en"}}},
        {"the program saved",
         [](SettingsStore& s) {
             ASSERT_TRUE(test::succeeded(s.store(json{{"lang", "fr"}})));
         },
         json{{"lang", "fr"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settings(), atStart);
        SettingsStore s = store();
        EXPECT_EQ(s.loadAtStart(), (json{{"lang", "de"}}));
        c.between(s);
        const auto document = s.load();
        ASSERT_TRUE(document.ok());
        EXPECT_EQ(document.value(), c.expected);
    }
    EXPECT_EQ(diagnostics(), "");
}

TEST_F(SettingsStoreTest, ADamagedFileAtStartIsReportedAgainByTheNextLoad) {
    writeBytes(settings(), "{kaputt");
    SettingsStore s = store();
    EXPECT_EQ(s.loadAtStart(), json::object());
    EXPECT_EQ(s.load().value(), json::object());
    const std::string lines = diagnostics();
    EXPECT_NE(lines.find("settings.json defekt"), lines.rfind("settings.json defekt")) << lines;
}

#ifndef _WIN32
TEST_F(SettingsStoreTest, LoadOfAFileThatCannotBeReadFailsWithTheSystemTextAndTouchesNothing) {
    // As root no permission keeps a file from being read; a socket cannot be opened by anyone.
    fs::create_directories(folder());
    test::makeSocketFile(settings());
    const auto document = store().load();
    ASSERT_FALSE(document.ok()) << "an unreadable deck was taken for an empty one";
    EXPECT_EQ(document.error(), QString::fromLocal8Bit(std::strerror(ENXIO)));
    EXPECT_EQ(diagnostics(), "settings.json nicht lesbar: " + document.error().toStdString() + "\n");
    EXPECT_FALSE(fs::exists(companion("corrupt")));
}
#endif

TEST_F(SettingsStoreTest, LoadReportsACorruptCopyThatCannotBeWritten) {
    writeBytes(settings(), "{kaputt");
    fs::create_directories(companion("corrupt") / "occupied");
    EXPECT_EQ(loaded(), json::object());
    const std::string lines = diagnostics();
    EXPECT_EQ(lines.rfind("settings.json defekt: ", 0), 0u) << lines;
    EXPECT_NE(lines.find("\nsettings.json.corrupt nicht angelegt: "), std::string::npos) << lines;
}

TEST_F(SettingsStoreTest, LoadOfAFolderInPlaceOfTheFileReportsItAndAnswersAnEmptyObject) {
    fs::create_directories(settings());
    EXPECT_EQ(loaded(), json::object());
    EXPECT_EQ(diagnostics().rfind("settings.json defekt: ", 0), 0u) << diagnostics();
    EXPECT_TRUE(fs::is_directory(settings()));
}

TEST_F(SettingsStoreTest, LoadAnswersAnEmptyObjectWhenTheFolderCannotBeNamed) {
    std::ostringstream diagnostics;
    const auto document = storeWithoutFolder(diagnostics).load();
    ASSERT_TRUE(document.ok());
    EXPECT_EQ(document.value(), json::object());
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(SettingsStoreTest, FirstStoreCreatesTheFolderAndWritesTheFileWithoutBackup) {
    const json document =
        json::parse(R"({"lang": "de", "cards": [{"title": "Büro", "tools": []}], "notesSpace": 5.0})");
    ASSERT_TRUE(test::succeeded(store().store(document)));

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
    ASSERT_TRUE(test::succeeded(store().store(json{{"lang", "en"}})));
    EXPECT_EQ(readBytes(companion("bak")), handWritten);

    const std::string firstStored = readBytes(settings());
    ASSERT_TRUE(test::succeeded(store().store(json{{"lang", "it"}})));
    EXPECT_EQ(readBytes(companion("bak")), firstStored);
    EXPECT_EQ(readBytes(settings()), "{\n  \"lang\": \"it\"\n}");
    EXPECT_FALSE(fs::exists(companion("bak.tmp"))) << "the backup's passing name is left behind";
}

TEST_F(SettingsStoreTest, StoreReplacesADamagedFileAfterBackingItUp) {
    writeBytes(settings(), "\xEF\xBB\xBF{broken");
    ASSERT_TRUE(test::succeeded(store().store(json{{"cards", json::array()}})));
    EXPECT_EQ(readBytes(companion("bak")), "\xEF\xBB\xBF{broken");
    EXPECT_EQ(loaded(), json({{"cards", json::array()}}));
}

TEST_F(SettingsStoreTest, StoredNonAsciiTextReadsBackIdentically) {
    const json document = {{"cards", {{{"title", "Ünïcödé ✓ 中文 🎉"}, {"icon", "⚓"}}}}, {"x", 0.1}};
    ASSERT_TRUE(test::succeeded(store().store(document)));
    EXPECT_EQ(loaded(), document);
    EXPECT_NE(readBytes(settings()).find("Ünïcödé ✓ 中文 🎉"), std::string::npos) << "not written as escapes";
}

TEST_F(SettingsStoreTest, AFailedStoreLeavesTheSettingsFileAsItWas) {
    // Running as root, permissions do not stop writes; a folder in the way does, and /dev/full
    // stands in for a full disk.
    enum class Block { Nothing, TemporaryFile, Backup, DiskFull };
    struct Case {
        const char* name;
        json document;
        Block block;
        QString error;  // empty: any text
    };
    const Case cases[] = {
        {"a folder where the temporary file goes", json{{"lang", "zh"}}, Block::TemporaryFile, {}},
        {"a document with text that is not UTF-8", json{{"title", std::string("\xFF")}}, Block::Nothing, {}},
        {"a backup that cannot be written", json{{"lang", "zh"}}, Block::Backup, {}},
        {"a full disk", json{{"lang", "zh"}}, Block::DiskFull, QString::fromLocal8Bit(std::strerror(ENOSPC))},
    };
    const std::string previous = "{\n  \"lang\": \"es\"\n}";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        writeBytes(settings(), previous);
        if (c.block == Block::TemporaryFile) fs::create_directories(companion("tmp"));
        if (c.block == Block::Backup) fs::create_directories(companion("bak") / "occupied");
        if (c.block == Block::DiskFull) fs::create_symlink("/dev/full", companion("tmp"));

        const Outcome stored = store().store(c.document);
        ASSERT_FALSE(stored.ok());
        EXPECT_FALSE(stored.error().isEmpty());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(stored.error(), c.error) << "the system's text, not \"Unknown error\"";
        }
        EXPECT_EQ(readBytes(settings()), previous);
        EXPECT_EQ(fs::is_regular_file(companion("tmp")), false) << "nothing half-written";
        EXPECT_FALSE(fs::exists(companion("bak.tmp"))) << "nothing half-written";
    }
}

#ifndef _WIN32
TEST_F(SettingsStoreTest, StoreReplacesAFileThatCannotBeReadWithoutABackup) {
    // Nothing of it could be backed up or got back: the page never saves after a failed Load,
    // so only a file that became unreadable while the program ran gets here.
    fs::create_directories(folder());
    test::makeSocketFile(settings());
    ASSERT_TRUE(test::succeeded(store().store(json{{"lang", "en"}})));
    EXPECT_EQ(readBytes(settings()), "{\n  \"lang\": \"en\"\n}");
    EXPECT_FALSE(fs::exists(companion("bak")));
}
#endif

TEST_F(SettingsStoreTest, AFailedRenameKeepsTheNewDocumentInTheTemporaryFile) {
    // A non-empty folder at the settings path cannot be replaced by a file.
    fs::create_directories(settings() / "occupied");
    const Outcome stored = store().store(json{{"lang", "en"}});
    ASSERT_FALSE(stored.ok());
    EXPECT_FALSE(stored.error().isEmpty());
    EXPECT_TRUE(fs::is_directory(settings() / "occupied"));
    EXPECT_EQ(readBytes(companion("tmp")), "{\n  \"lang\": \"en\"\n}");
}

TEST_F(SettingsStoreTest, StoreFailsWithTheSystemTextWhenTheFolderCannotBeCreated) {
    writeBytes(m_temp.path() / "roaming", "a file where a folder belongs");
    const Outcome stored = store().store(json::object());
    ASSERT_FALSE(stored.ok());
    EXPECT_FALSE(stored.error().isEmpty());
    EXPECT_FALSE(stored.error().startsWith(QStringLiteral("filesystem error")))
        << "plain text, no library prefix";
}

TEST_F(SettingsStoreTest, StoreFailsWithTheLookupTextWhenTheFolderCannotBeNamed) {
    std::ostringstream diagnostics;
    const Outcome stored = storeWithoutFolder(diagnostics).store(json::object());
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error(), QStringLiteral("Ordner unbekannt"));
}

}  // namespace
}  // namespace ankerpad
