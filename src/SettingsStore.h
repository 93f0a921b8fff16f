#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "Expected.h"
#include "Outcome.h"

namespace ankerpad {

// Keeps the settings document in `settings.json` inside the settings folder, with the
// companions `.tmp` (being written), `.bak` (previous file) and `.corrupt` (last damaged file).
// Every call goes to the files; the one document it may hold (see loadAtStart) is only handed
// out for bytes read from the file just then.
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
    Expected<nlohmann::json> load();

    // For readers that only show what is stored (the tray, the shortcut at start): a file that
    // cannot be read shows as the empty document; the page is told why through load().
    nlohmann::json loadOrEmpty();

    // loadOrEmpty() for the program's start, which also keeps the document: the next load()
    // that reads the very bytes this read found answers with it instead of parsing them again.
    // The page asks for the deck right after the start, and a big deck takes tens of
    // milliseconds to parse. The reference stays valid until the next load() or store().
    const nlohmann::json& loadAtStart();

    // Writes the document in its file format through `.tmp` and a rename, after copying the
    // previous file to `.bak`. Answers the plain text of the first error. A previous file that
    // can be read but not backed up is not replaced.
    Outcome store(const nlohmann::json& document);

private:
    struct Kept {
        std::string bytes;
        nlohmann::json document;
    };
    // load() without dropping the kept document; `parsedBytes` receives the bytes of a document
    // that parsed.
    Expected<nlohmann::json> read(std::string* parsedBytes);

    FolderLookup m_folder;
    std::ostream& m_diagnostics;
    // Handed out once, and dropped by the first load() or store() either way.
    Kept m_kept;
};

// `settings.json` -> `settings.json.<suffix>`
std::filesystem::path companionPath(const std::filesystem::path& settings, const char* suffix);

}  // namespace ankerpad
