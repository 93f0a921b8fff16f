// Prints how long the host takes for the work it repeats on every save, for a large deck of
// 200 cards with 50 tools each: Store, Load, building the tray menu model and the real menu.
// Not a test: it asserts nothing and only reports figures.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "JsonText.h"
#include "SettingsStore.h"
#include "TrayMenuModel.h"
#include "lib/TrayMenuWidget.h"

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

void report(const char* what, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %8.2f ms   min %8.2f ms   max %8.2f ms\n", what, ms[ms.size() / 2], ms.front(),
                ms.back());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::ostringstream diagnostics;
    const ankerpad::SettingsStore store(
        [&]() -> ankerpad::Expected<std::filesystem::path> {
            return std::filesystem::path(folder.path().toStdU16String());
        },
        diagnostics);

    const json deck = largeDeck();
    const auto text = ankerpad::json_text::pretty(deck);
    std::printf("Deck: %d cards x %d tools, settings.json %.1f KiB, %d rounds each\n\n", kCards,
                kToolsPerCard, static_cast<double>(text.value().size()) / 1024.0, kRounds);

    report("Store (incl. backup, fsync)", [&] {
        if (auto error = store.store(deck)) std::cerr << error->toStdString() << '\n';
    });
    json loaded;
    report("Load", [&] { loaded = store.load().value(); });
    ankerpad::TrayMenuModel model;
    report("Tray menu model", [&] { model = ankerpad::buildTrayMenuModel(loaded); });
    report("Tray menu (QMenu)", [&] { ankerpad::createTrayMenu(model, [](const QString&) {}); });
    report("Load + model + QMenu", [&] {
        ankerpad::createTrayMenu(ankerpad::buildTrayMenuModel(store.load().value()), [](const QString&) {});
    });
    return 0;
}
