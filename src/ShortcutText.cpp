#include "ShortcutText.h"

#include <QStringList>
#include <array>

namespace ankerpad {

namespace {

struct ModifierName {
    const char16_t* name;
    Shortcut::Modifier modifier;
};

// Alternative spellings the user may type; the first of each modifier is the stored one.
constexpr std::array<ModifierName, 8> kModifierNames{{
    {u"Ctrl", Shortcut::Ctrl},
    {u"Control", Shortcut::Ctrl},
    {u"Alt", Shortcut::Alt},
    {u"Shift", Shortcut::Shift},
    {u"Meta", Shortcut::Meta},
    {u"Super", Shortcut::Meta},
    {u"Win", Shortcut::Meta},
    {u"Cmd", Shortcut::Meta},
}};

constexpr std::array<const char16_t*, 17> kNamedKeys{{
    u"Space",
    u"Enter",
    u"Tab",
    u"Backspace",
    u"Escape",
    u"Insert",
    u"Delete",
    u"Home",
    u"End",
    u"PageUp",
    u"PageDown",
    u"Left",
    u"Right",
    u"Up",
    u"Down",
    u"Return",
    u"Esc",
}};

// The stored spelling of a key name, or nothing for a name no platform table knows.
std::optional<QString> canonicalKey(const QString& name) {
    if (name.size() == 1) {
        const QChar c = name.at(0).toUpper();
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return QString(c);
        return std::nullopt;
    }
    if (name.size() >= 2 && name.size() <= 3 && name.at(0).toUpper() == u'F') {
        bool number = false;
        const int n = name.mid(1).toInt(&number);
        if (number && n >= 1 && n <= 24 && !name.mid(1).startsWith(u'0')) return QStringLiteral("F%1").arg(n);
        return std::nullopt;
    }
    for (const char16_t* known : kNamedKeys) {
        const QString spelled = QString::fromUtf16(known);
        if (name.compare(spelled, Qt::CaseInsensitive) != 0) continue;
        if (spelled == u"Return") return QStringLiteral("Enter");
        if (spelled == u"Esc") return QStringLiteral("Escape");
        return spelled;
    }
    return std::nullopt;
}

}  // namespace

bool isFunctionKey(const QString& key) {
    return key.size() >= 2 && key.at(0) == u'F' && key.at(1).isDigit();
}

QString Shortcut::text() const {
    QStringList parts;
    if (modifiers & Ctrl) parts << QStringLiteral("Ctrl");
    if (modifiers & Alt) parts << QStringLiteral("Alt");
    if (modifiers & Shift) parts << QStringLiteral("Shift");
    if (modifiers & Meta) parts << QStringLiteral("Meta");
    parts << key;
    return parts.join(u'+');
}

std::optional<Shortcut> parseShortcut(const QString& text) {
    const QStringList parts = text.split(u'+');
    Shortcut shortcut;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        if (part.isEmpty()) return std::nullopt;
        const bool last = i == parts.size() - 1;
        if (!last) {
            unsigned found = 0;
            for (const ModifierName& modifier : kModifierNames) {
                if (part.compare(QString::fromUtf16(modifier.name), Qt::CaseInsensitive) == 0)
                    found = modifier.modifier;
            }
            if (found == 0 || (shortcut.modifiers & found)) return std::nullopt;
            shortcut.modifiers |= found;
            continue;
        }
        const auto key = canonicalKey(part);
        if (!key) return std::nullopt;
        shortcut.key = *key;
    }
    const unsigned holding = Shortcut::Ctrl | Shortcut::Alt | Shortcut::Meta;
    if (!isFunctionKey(shortcut.key) && !(shortcut.modifiers & holding)) return std::nullopt;
    return shortcut;
}

}  // namespace ankerpad
