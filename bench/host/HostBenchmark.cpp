// Prints how long the host takes for the work it repeats on every save, for a large deck of
// 200 cards with 50 tools each (10,000 tools): Store, Load, building the tray menu model and the
// real menu; Store beside the floor (a few lines of plain C++ that write and fsync the same
// bytes to the same folder, measured in alternation with it); and a tray click on a program
// until that program's process exists. Not a test: it asserts nothing and only reports figures.
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "JsonText.h"
#include "LaunchActions.h"
#include "SettingsStore.h"
#include "TrayClick.h"
#include "TrayMenuModel.h"
#include "lib/TrayMenuWidget.h"
#include "platform/qt/QtOpener.h"
#include "platform/qt/QtProcessLauncher.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kCards = 200;
constexpr int kToolsPerCard = 50;
constexpr int kRounds = 15;

json largeDeck() {
    static const char* kTypes[] = {"link", "local", "path"};
    json cards = json::array();
    for (int c = 0; c < kCards; ++c) {
        json tools = json::array();
        for (int t = 0; t < kToolsPerCard; ++t) {
            const std::string type = kTypes[t % 3];
            const std::string url =
                type == "link"    ? "https://intranet.example/wiki/Seite-" + std::to_string(t)
                : type == "local" ? "C:\\Programme\\Werkzeug " + std::to_string(t) + "\\tool.exe"
                                  : "\\\\server\\ablage\\Team " + std::to_string(c);
            tools.push_back({{"id", "tool-" + std::to_string(c * 1000 + t)},
                             {"icon", t % 5 == 0 ? "" : "🔧"},
                             {"name", "Werkzeug Nr. " + std::to_string(t) + " für Grüße & Co"},
                             {"type", type},
                             {"url", url}});
        }
        cards.push_back({{"id", "card-" + std::to_string(c)},
                         {"icon", "📁"},
                         {"title", "Karte " + std::to_string(c)},
                         {"color", "#009999"},
                         {"tools", tools}});
    }
    return {{"cards", cards}, {"notes", json::array()}, {"lang", "de"}, {"theme", "night"}};
}

double medianOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void print(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %8.2f ms   min %8.2f ms   max %8.2f ms\n", what, ms[ms.size() / 2], ms.front(),
                ms.back());
}

double elapsedMs(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<double> timed(const std::function<void()>& work) {
    std::vector<double> ms;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        work();
        ms.push_back(elapsedMs(start));
    }
    return ms;
}

void report(const char* what, const std::function<void()>& work) {
    print(what, timed(work));
}

#ifndef _WIN32
// The physical floor of a save: the document's bytes written and pushed to the disk, nothing
// else. What a minimal program does, with the same system calls the store uses.
void writeAndSync(const std::filesystem::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result <= 0) break;
        written += static_cast<std::size_t>(result);
    }
    ::fsync(fd);
    ::close(fd);
}

// A tray click on a program tool, through the same code as the real menu, until the started
// program's process exists (the start call returns once the program has replaced the forked
// child) and until its main() runs.
void reportLaunch(const std::filesystem::path& folder) {
    const auto probe = folder / "launch-probe.exe";
    std::filesystem::copy_file(ANKERPAD_LAUNCH_PROBE, probe,
                               std::filesystem::copy_options::overwrite_existing);
    const auto mark = folder / "launch-mark";
    qputenv("ANKERPAD_LAUNCH_PROBE", QByteArray::fromStdString(mark.string()));
    qputenv("ANKERPAD_LAUNCH_PROBE_TMP", QByteArray::fromStdString((folder / "launch-mark.tmp").string()));

    ankerpad::platform::QtOpener opener;
    ankerpad::platform::QtProcessLauncher launcher;
    // Asked on this thread, as before: the figure is the start itself, not a thread hand-over.
    ankerpad::DirectPathProbe pathProbe{ankerpad::fileSystemHas};
    const ankerpad::LaunchActions actions(opener, launcher, pathProbe);
    std::ostringstream errors;
    const ankerpad::TrayClickTargets targets{[] {}, [] {}, actions, errors};
    const QString id =
        ankerpad::tray_ids::tool(QStringLiteral("local"), QString::fromStdString(probe.string()));

    std::vector<double> toProcess, toMain;
    for (int round = 0; round < kRounds; ++round) {
        std::error_code ignored;
        std::filesystem::remove(mark, ignored);
        const auto click = Clock::now();
        ankerpad::handleTrayClick(id, targets);
        toProcess.push_back(elapsedMs(click));
        std::string stamp;
        for (int wait = 0; wait < 20000 && stamp.empty(); ++wait) {
            std::ifstream in(mark);
            std::getline(in, stamp);
            if (stamp.empty()) QThread::usleep(100);
        }
        if (stamp.empty()) {
            std::printf("launch: the probe never ran (%s)\n", errors.str().c_str());
            return;
        }
        const auto ran = Clock::time_point(std::chrono::nanoseconds(std::stoll(stamp)));
        toMain.push_back(std::chrono::duration<double, std::milli>(ran - click).count());
    }
    print("Launch: click -> process exists", toProcess);
    print("Launch: click -> program's main()", toMain);
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::ostringstream diagnostics;
    ankerpad::SettingsStore store(
        [&]() -> ankerpad::Expected<std::filesystem::path> {
            return std::filesystem::path(folder.path().toStdU16String());
        },
        diagnostics);

    const json deck = largeDeck();
    const auto text = ankerpad::json_text::pretty(deck);
    std::printf("Deck: %d cards x %d tools, settings.json %.1f KiB, %d rounds each\n\n", kCards,
                kToolsPerCard, static_cast<double>(text.value().size()) / 1024.0, kRounds);

    // Store and the floor in alternation, so that both see the same disk and the same load.
    std::vector<double> storeMs, floorMs;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        if (const ankerpad::Outcome stored = store.store(deck); !stored.ok())
            std::cerr << stored.error().toStdString() << '\n';
        storeMs.push_back(elapsedMs(start));
#ifndef _WIN32
        start = Clock::now();
        writeAndSync(std::filesystem::path(folder.path().toStdU16String()) / "floor.json", text.value());
        floorMs.push_back(elapsedMs(start));
#endif
    }
    print("Store (incl. backup, fsync)", storeMs);
#ifndef _WIN32
    print("Floor: write + fsync same bytes", floorMs);
    std::printf("%-34s %.2f (target <= 1.5)\n", "Store / floor (medians)",
                medianOf(storeMs) / medianOf(floorMs));
#endif
    // The part of Store that the floor does not do: the document's text.
    report("Store's JSON text alone", [&] { (void)ankerpad::json_text::pretty(deck); });
    json loaded;
    report("Load", [&] { loaded = store.load().value(); });
    ankerpad::TrayMenuModel model;
    report("Tray menu model", [&] { model = ankerpad::buildTrayMenuModel(loaded); });
    report("Tray menu (QMenu)", [&] { ankerpad::createTrayMenu(model, [](const QString&) {}); });
    report("Tray model + QMenu (target <= 30)",
           [&] { ankerpad::createTrayMenu(ankerpad::buildTrayMenuModel(loaded), [](const QString&) {}); });
    report("Load + model + QMenu", [&] {
        ankerpad::createTrayMenu(ankerpad::buildTrayMenuModel(store.load().value()), [](const QString&) {});
    });
#ifndef _WIN32
    reportLaunch(std::filesystem::path(folder.path().toStdU16String()));
#endif
    return 0;
}
