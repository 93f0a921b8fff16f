// Any text as the arguments of save_settings, launch_exe or check_paths, as the page's channel
// hands them to the registry. The platform services are fakes, so nothing is started or opened;
// settings go to a folder of the fuzzer's own. A save that succeeds must load back equal.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FakePlatform.h"
#include "FuzzFolder.h"
#include "HostCommands.h"
#include "JsonText.h"
#include "TrayMenuModel.h"

namespace {

using nlohmann::json;

struct Host {
    Host()
        : store(
              []() -> ankerpad::Expected<std::filesystem::path> { return ankerpad::fuzz::settingsFolder(); },
              diagnostics),
          actions(opener, launcher, probe) {
        ankerpad::registerHostCommands(registry,
                                       ankerpad::HostServices{store, actions, dialog,
                                                              [](const nlohmann::json& saved) {
                                                                  ankerpad::buildTrayMenuModel(saved);
                                                                  return ankerpad::Outcome::success();
                                                              },
                                                              diagnostics});
    }

    std::ostringstream diagnostics;
    ankerpad::test::FakeOpener opener;
    ankerpad::test::FakeLauncher launcher;
    ankerpad::test::FakeSaveDialog dialog;
    ankerpad::SettingsStore store;
    ankerpad::DirectPathProbe probe{ankerpad::fileSystemHas};
    ankerpad::LaunchActions actions;
    ankerpad::CommandRegistry registry;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host host;
    static const char* const kCommands[] = {"save_settings", "launch_exe", "check_paths"};
    if (size == 0) return 0;
    const std::string command = kCommands[data[0] % 3];
    // The channel receives the arguments as a JavaScript string: the bytes arrive as UTF-16 and
    // leave as UTF-8, with anything malformed already replaced.
    const std::string args =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1))
            .toStdString();
    const ankerpad::CommandResult result = host.registry.dispatch(command, args);
    if (result.ok() && command == "save_settings") {
        const auto sent = ankerpad::json_text::parse(args, ankerpad::json_text::LoneSurrogates::Replace);
        const auto saved = host.store.load();
        if (!sent.ok() || !saved.ok() || saved.value() != sent.value().at("data")) std::abort();
    }
    host.launcher.programs.clear();
    return 0;
}
