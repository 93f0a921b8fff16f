#pragma once

#include <QString>
#include <optional>

namespace ankerpad {

// A key combination as the user writes it and the settings store it: "Ctrl+Alt+Space".
struct Shortcut {
    enum Modifier : unsigned { Ctrl = 1, Alt = 2, Shift = 4, Meta = 8 };

    unsigned modifiers = 0;
    QString key;  // one of the names keyNames() lists, in its spelling there

    // The one spelling: modifiers in the order Ctrl, Alt, Shift, Meta, then the key.
    QString text() const;
    bool operator==(const Shortcut& other) const { return modifiers == other.modifiers && key == other.key; }
};

// Reads a combination in any letter case, blanks around "+" allowed ("ctrl + alt + space").
// Nothing when the text names an unknown key, no key, or a modifier twice.
std::optional<Shortcut> parseShortcut(const QString& text);

// Why `shortcut` cannot be the global shortcut, which takes its keys from every program: a
// combination people press all day elsewhere. "modifier" (it needs two modifiers, or one of
// Ctrl, Alt and Meta), "clipboard", "select", "undo", "save", "close", "switch", "system" or
// "editing"; nothing when it can. The page refuses the same before it asks
// (ui/deck/shortcut-rules.js); this is the host's own check of what it is asked to grab.
std::optional<QString> shortcutRefusal(const Shortcut& shortcut);

// F1 to F24 in the stored spelling.
bool isFunctionKey(const QString& key);

}  // namespace ankerpad
