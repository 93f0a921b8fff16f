#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/GlobalShortcut.h"

namespace ankerpad {

// The global shortcut as the user wants it and as the system has it.
class HotkeyState {
public:
    explicit HotkeyState(platform::GlobalShortcut& shortcut) : m_shortcut(shortcut) {}

    // What answers the page: { hotkey, active, problem } with problem null or { reason, detail };
    // reason "taken", "unsupported", "failed", "invalid" (a text that names no combination) or
    // "reserved" (one that other programs need; `detail` names why, see shortcutRefusal).
    nlohmann::json state() const;

    // The stored text at start: whatever happens is kept for the dialog to show.
    void applyStored(const QString& text);

    // The user's choice: { accepted, hotkey, problem }. Accepted, `hotkey` is the text to store
    // (the combination in its one spelling, or empty for off); refused, the shortcut held before
    // stays as it was.
    nlohmann::json request(const QString& text);

private:
    using Problem = platform::GlobalShortcut::Problem;

    // Empty for off. Nothing when it went through; the problem otherwise.
    std::optional<nlohmann::json> take(const QString& text, QString& spelled);

    platform::GlobalShortcut& m_shortcut;
    QString m_hotkey;
    bool m_active = false;
    nlohmann::json m_problem;
};

}  // namespace ankerpad
