#pragma once

#include <QStringList>
#include <functional>

#include "CommandRegistry.h"

namespace ankerpad {

// At most this many paths are looked at in one call: a drop of a thousand files is refused by
// the page before it asks, and the look-ups run on the window's thread.
constexpr std::size_t kMaxInspectedPaths = 100;

// Desktop entries and internet shortcuts larger than this are no such files.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

struct DropServices {
    // The local paths of the last drop from another program onto the window, forgotten once
    // taken. The engine gives the page a dropped file's name but never its path.
    std::function<QStringList()> takeDroppedPaths;
};

// Registers `inspect_paths` (what each dropped path is: missing, folder, program or file, with
// the text of a desktop entry or internet shortcut and the target of a shell link) and
// `take_dropped_paths`.
void registerDropCommands(CommandRegistry& registry, DropServices services);

// The answer of `inspect_paths` for one path.
nlohmann::json inspectPath(const QString& path);

}  // namespace ankerpad
