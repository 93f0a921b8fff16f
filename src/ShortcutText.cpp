#include "ShortcutText.h"

#include <QStringList>
#include <array>
#include <initializer_list>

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
    return shortcut;
}

namespace {

struct Reserved {
    const char16_t* reason;
    std::initializer_list<const char16_t*> combinations;
};

// The same table as the page's, in the stored spelling.
const Reserved kReserved[] = {
    {u"clipboard",
     {u"Ctrl+C", u"Ctrl+X", u"Ctrl+V", u"Ctrl+Insert", u"Shift+Insert", u"Shift+Delete", u"Ctrl+Shift+C",
      u"Ctrl+Shift+V"}},
    {u"select", {u"Ctrl+A"}},
    {u"undo", {u"Ctrl+Z", u"Ctrl+Y", u"Ctrl+Shift+Z"}},
    {u"save", {u"Ctrl+S", u"Ctrl+Shift+S"}},
    {u"close", {u"Ctrl+W", u"Ctrl+Q", u"Ctrl+F4", u"Alt+F4", u"Ctrl+Shift+W", u"Ctrl+Shift+Q"}},
    {u"switch",
     {u"Alt+Tab", u"Alt+Shift+Tab", u"Ctrl+Tab", u"Ctrl+Shift+Tab", u"Ctrl+Alt+Tab", u"Meta+Tab",
      u"Shift+Meta+Tab", u"Alt+Escape", u"Alt+Shift+Escape"}},
    {u"system",
     {u"Ctrl+Alt+Delete",
      u"Ctrl+Shift+Escape",
      u"Ctrl+Alt+Backspace",
      u"Ctrl+Escape",
      u"Alt+Space",
      u"Meta+Space",
      u"Ctrl+Alt+L",
      u"Ctrl+Alt+T",
      u"Meta+L",
      u"Meta+D",
      u"Meta+E",
      u"Meta+R",
      u"Meta+X",
      u"Meta+I",
      u"Shift+Meta+S",
      u"Ctrl+Alt+Left",
      u"Ctrl+Alt+Right",
      u"Ctrl+Alt+Up",
      u"Ctrl+Alt+Down",
      u"Ctrl+Alt+Shift+Left",
      u"Ctrl+Alt+Shift+Right",
      u"Ctrl+Alt+Shift+Up",
      u"Ctrl+Alt+Shift+Down"}},
    {u"editing",
     {u"Ctrl+F", u"Ctrl+P", u"Ctrl+N", u"Ctrl+O", u"Ctrl+T", u"Ctrl+R", u"Ctrl+B", u"Ctrl+I", u"Ctrl+U",
      u"Ctrl+L"}},
};

// Keys that move the caret, edit text, confirm or cancel.
bool isEditingKey(const QString& key) {
    for (const char16_t* editing :
         {u"Left", u"Right", u"Up", u"Down", u"Home", u"End", u"PageUp", u"PageDown", u"Backspace", u"Delete",
          u"Insert", u"Enter", u"Tab", u"Escape", u"Space"}) {
        if (key == QStringView(editing)) return true;
    }
    return false;
}

bool isArrow(const QString& key) {
    return key == u"Left" || key == u"Right" || key == u"Up" || key == u"Down";
}

}  // namespace

std::optional<QString> shortcutRefusal(const Shortcut& shortcut) {
    const QString spelled = shortcut.text();
    for (const Reserved& reserved : kReserved) {
        for (const char16_t* combination : reserved.combinations) {
            if (spelled == QStringView(combination)) return QString::fromUtf16(reserved.reason);
        }
    }
    const unsigned m = shortcut.modifiers;
    const bool single =
        m == Shortcut::Ctrl || m == Shortcut::Alt || m == Shortcut::Shift || m == Shortcut::Meta;
    const QString& key = shortcut.key;
    // Switching consoles (Ctrl+Alt+F1 to F12) and the window manager's commands (Alt with an F-key).
    if (isFunctionKey(key) && key.mid(1).toInt() <= 12 &&
        (m == (Shortcut::Ctrl | Shortcut::Alt) || m == Shortcut::Alt))
        return QStringLiteral("system");
    // The task bar's programs (Meta with a digit) and snapping windows (Meta with an arrow).
    if (m == Shortcut::Meta && ((key.size() == 1 && key.at(0).isDigit()) || isArrow(key)))
        return QStringLiteral("system");
    if (m == 0 || m == Shortcut::Shift) return QStringLiteral("modifier");
    if (single && isEditingKey(key)) return QStringLiteral("editing");
    return std::nullopt;
}

}  // namespace ankerpad
