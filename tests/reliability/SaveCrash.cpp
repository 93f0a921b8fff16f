// Shows that a save killed at any moment loses nothing. Each round forks a child that saves a
// document a little larger than the last one through the real settings store, kills it with
// SIGKILL after a random pause that falls inside the save most of the time, and then checks
// the folder as the next start of the program would find it:
// - settings.json is there (once anything was saved), parses, and is either the document of
//   this round or exactly the one that was there before;
// - settings.json.bak, when there, parses and is one of the documents saved earlier.
// Prints the count; exits non-zero at the first round that breaks a rule.
//
// usage: ankerpad_save_crash [saves=1000] [folder]   (ANKERPAD_CRASH_SEED repeats a run)
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "JsonText.h"
#include "SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kToolsPerRound = 10;

// Round n's document: n * 10 tools on cards of 50, and the round number to recognise it by.
json documentOfRound(int round) {
    json cards = json::array();
    const int tools = round * kToolsPerRound;
    for (int t = 0; t < tools; ++t) {
        if (t % 50 == 0) {
            cards.push_back({{"id", "card-" + std::to_string(t / 50)},
                             {"title", "Karte " + std::to_string(t / 50) + " — Grüße"},
                             {"tools", json::array()}});
        }
        cards.back()["tools"].push_back({{"id", "tool-" + std::to_string(t)},
                                         {"name", "Werkzeug " + std::to_string(t) + " 🔧"},
                                         {"type", "link"},
                                         {"url", "https://intranet.example/wiki/" + std::to_string(t)}});
    }
    return {{"round", round}, {"cards", cards}, {"lang", "de"}};
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The document of an earlier round that `path` holds, or why it is none.
std::optional<std::string> checkEarlierDocument(const fs::path& path, int beforeRound) {
    const auto bytes = readFile(path);
    if (!bytes) return "cannot be read";
    const auto parsed = ankerpad::json_text::parse(*bytes);
    if (!parsed.ok()) return "does not parse: " + parsed.error().toStdString();
    const json& document = parsed.value();
    const auto round = document.find("round");
    if (round == document.end() || !round->is_number_integer()) return "holds no round";
    const int n = round->get<int>();
    if (n < 1 || n > beforeRound) return "holds round " + std::to_string(n);
    if (document != documentOfRound(n)) return "differs from the document of round " + std::to_string(n);
    return std::nullopt;
}

[[noreturn]] void fail(int round, unsigned long long seed, const std::string& what) {
    std::fprintf(stderr, "round %d: %s (seed %llu)\n", round, what.c_str(), seed);
    std::exit(1);
}

void pauseFor(std::chrono::nanoseconds pause) {
    timespec wait{static_cast<time_t>(pause.count() / 1'000'000'000),
                  static_cast<long>(pause.count() % 1'000'000'000)};
    while (::nanosleep(&wait, &wait) != 0) {
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const int saves = argc > 1 ? std::atoi(argv[1]) : 1000;
    fs::path folder;
    if (argc > 2) {
        folder = argv[2];
        fs::create_directories(folder);
    } else {
        char name[] = "/var/tmp/ankerpad-save-crash-XXXXXX";
        if (!::mkdtemp(name)) return 2;
        folder = name;
    }
    const fs::path calibration = folder / "calibration";
    const char* seedText = std::getenv("ANKERPAD_CRASH_SEED");
    const unsigned long long seed =
        seedText ? std::strtoull(seedText, nullptr, 10)
                 : static_cast<unsigned long long>(Clock::now().time_since_epoch().count());
    std::mt19937_64 random(seed);

    std::ostringstream diagnostics;
    ankerpad::SettingsStore store([&]() -> ankerpad::Expected<fs::path> { return folder; }, diagnostics);
    ankerpad::SettingsStore calibrationStore([&]() -> ankerpad::Expected<fs::path> { return calibration; },
                                             diagnostics);
    const fs::path settings = folder / "settings.json";
    const fs::path backup = ankerpad::companionPath(settings, "bak");

    std::optional<json> previous;  // what settings.json held before the current round
    std::chrono::nanoseconds saveTime{};
    int killedDuring = 0, finishedFirst = 0, newDocument = 0, keptPrevious = 0;

    for (int round = 1; round <= saves; ++round) {
        const json document = documentOfRound(round);
        // An uninterrupted save of a document this size, done again as the documents grow,
        // sets the window the kill falls into.
        if (round == 1 || round % 50 == 0) {
            const auto start = Clock::now();
            if (const ankerpad::Outcome stored = calibrationStore.store(document); !stored.ok())
                fail(round, seed, stored.error().toStdString());
            saveTime = Clock::now() - start;
        }

        int ready[2];
        if (::pipe(ready) != 0) fail(round, seed, "no pipe");
        const pid_t child = ::fork();
        if (child < 0) fail(round, seed, "cannot fork");
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(3);
            const bool stored = store.store(document).ok();
            ::_exit(stored ? 0 : 4);
        }
        ::close(ready[1]);
        char go = 0;
        if (::read(ready[0], &go, 1) != 1) fail(round, seed, "the child did not start");
        ::close(ready[0]);
        // A little beyond the save time, so that the end of the save (the rename) is hit too.
        std::uniform_int_distribution<long long> pause(0, saveTime.count() * 5 / 4);
        pauseFor(std::chrono::nanoseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            ++killedDuring;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++finishedFirst;
        } else {
            fail(round, seed, "the save failed by itself, status " + std::to_string(status));
        }

        const auto bytes = readFile(settings);
        if (!bytes) {
            if (previous) fail(round, seed, "settings.json is gone");
        } else {
            const auto parsed = ankerpad::json_text::parse(*bytes);
            if (!parsed.ok())
                fail(round, seed, "settings.json does not parse: " + parsed.error().toStdString());
            if (parsed.value() == document) {
                ++newDocument;
            } else if (previous && parsed.value() == *previous) {
                ++keptPrevious;
            } else {
                fail(round, seed, "settings.json is neither this round's document nor the previous one");
            }
            previous = parsed.value();
        }
        std::error_code error;
        if (fs::exists(backup, error)) {
            if (auto why = checkEarlierDocument(backup, round - 1))
                fail(round, seed, "settings.json.bak " + *why);
        }
    }

    std::printf(
        "%d saves killed at a random moment: %d during the save, %d after it had finished.\n"
        "After every kill settings.json parsed and was the new document (%d) or the previous one (%d);\n"
        "settings.json.bak was always an earlier document. Seed %llu, folder %s\n",
        saves, killedDuring, finishedFirst, newDocument, keptPrevious, seed, folder.c_str());
    std::error_code error;
    if (argc <= 2) fs::remove_all(folder, error);
    return 0;
}
