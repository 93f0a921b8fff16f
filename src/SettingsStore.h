#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>

#include "ErrorText.h"
#include "Expected.h"

namespace ankerpad {

// Keeps the settings document in `settings.json` inside the settings folder, with the
// companions `.tmp` (being written), `.bak` (previous file) and `.corrupt` (last damaged file).
// Holds no copy of the document: every call goes to the files.
class SettingsStore {
public:
    using FolderLookup = std::function<Expected<std::filesystem::path>()>;

    // `folder` is asked on every call, so a folder that cannot be named only fails that call.
    // Lines about damaged or unreadable files go to `diagnostics`.
    SettingsStore(FolderLookup folder, std::ostream& diagnostics);

    Expected<std::filesystem::path> settingsPath() const;

    // A missing file gives {}; damaged content (not UTF-8, a byte-order mark, not one JSON
    // value, nested too deep) is reported, copied to `.corrupt`, left in place and also gives {}.
    // A file that is there but cannot be opened or read (no permission, locked by another
    // program) fails with the system's text: its content may be perfectly good, and the caller
    // must not take {} for it and save over the deck.
    Expected<nlohmann::json> load() const;

    // For readers that only show what is stored (the tray, the shortcut at start): a file that
    // cannot be read shows as the empty document; the page is told why through load().
    nlohmann::json loadOrEmpty() const;

    // Writes the document in its file format through `.tmp` and a rename, after copying the
    // previous file to `.bak`. Answers the plain text of the first error. A previous file that
    // can be read but not backed up is not replaced.
    ErrorText store(const nlohmann::json& document) const;

private:
    FolderLookup m_folder;
    std::ostream& m_diagnostics;
};

// `settings.json` -> `settings.json.<suffix>`
std::filesystem::path companionPath(const std::filesystem::path& settings, const char* suffix);

}  // namespace ankerpad
