// Any bytes as settings.json: Load answers a document or an error and never crashes; whatever
// it answers as a document, Store writes and Load reads back equal.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "FuzzFolder.h"
#include "SettingsStore.h"

namespace {

ankerpad::SettingsStore& store() {
    static std::ostringstream diagnostics;
    static ankerpad::SettingsStore instance(
        []() -> ankerpad::Expected<std::filesystem::path> { return ankerpad::fuzz::settingsFolder(); },
        diagnostics);
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto settings = ankerpad::fuzz::settingsFolder() / "settings.json";
    {
        std::ofstream out(settings, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto loaded = store().load();
    if (!loaded.ok()) return 0;  // only a file that cannot be opened gets here
    if (store().store(loaded.value()).ok()) {
        const auto again = store().load();
        if (!again.ok() || again.value() != loaded.value()) std::abort();
    }
    return 0;
}
