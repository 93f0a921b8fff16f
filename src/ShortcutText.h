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
// Nothing when the text names an unknown key, no key, a key twice, or a key that every program
// needs in typing or moving around: every key but F1 to F24 takes Ctrl, Alt or Meta besides
// (Shift alone is not enough).
std::optional<Shortcut> parseShortcut(const QString& text);

// F1 to F24 in the stored spelling.
bool isFunctionKey(const QString& key);

}  // namespace ankerpad
