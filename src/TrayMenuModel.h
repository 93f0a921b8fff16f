#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

namespace ankerpad {

// The tray menu as plain data, built from the settings document without touching any widget,
// so that what the menu says and does can be checked directly.
struct TrayMenuEntry {
    enum class Kind { Item, Separator, Submenu };

    Kind kind = Kind::Item;
    QString id;     // items: what a click dispatches on
    QString label;  // items and submenus, with "&" of user names already doubled
    bool enabled = true;
    std::vector<TrayMenuEntry> children;  // submenus

    static TrayMenuEntry item(QString id, QString label, bool enabled);
    static TrayMenuEntry separator();
    static TrayMenuEntry submenu(QString label, std::vector<TrayMenuEntry> children);
};

using TrayMenuModel = std::vector<TrayMenuEntry>;

namespace tray_ids {
inline const QString open = QStringLiteral("open");
inline const QString quit = QStringLiteral("quit");
inline const QString noCards = QStringLiteral("noop");
inline const QString emptyCard = QStringLiteral("noop2");
// A tool item carries its action in its identifier: "tool", U+0001, kind, U+0001, target.
inline constexpr QChar separator = QChar(0x0001);
QString tool(const QString& kind, const QString& target);
// A program or path that has not been trusted yet: "trust", U+0001, card id, U+0001, tool id.
// Its click brings up the window, where the page asks before the first start.
QString askFirst(const QString& cardId, const QString& toolId);
}  // namespace tray_ids

// The open item, the deck as one submenu per card and one item per tool, and the quit item,
// labelled in the document's language.
TrayMenuModel buildTrayMenuModel(const nlohmann::json& document);

}  // namespace ankerpad
