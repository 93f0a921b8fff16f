#pragma once

#include <QString>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>

#include "LaunchActions.h"
#include "TrayMenuModel.h"

namespace ankerpad {

namespace tray_ids {
inline const QString settings = QStringLiteral("settings");
// "card", U+0001, the card's id: starts every tool of the card.
QString openCard(const QString& cardId);
}  // namespace tray_ids

// Above this many tools, opening all of a card asks first.
inline constexpr std::size_t kOpenAllWithoutAsking = 5;

// The deck's tray menu with the extra items: "open all" at the end of each card that has tools
// and an id, and the settings item before the quit item.
TrayMenuModel buildTrayMenuWithExtras(const nlohmann::json& document);

// The enabled tool items of the card `cardId` in the menu built from `document`, in order:
// what its "open all" item starts.
std::vector<QString> cardToolItems(const nlohmann::json& document, const QString& cardId);

struct TrayExtrasTargets {
    std::function<void()> openSettings;
    // The card has more tools than may start without asking: the page asks.
    std::function<void(const QString& cardId)> askOpenCard;
    std::function<nlohmann::json()> loadDocument;
    std::function<void(const QString& toolItemId)> startTool;
};

// Handles the extra tray items; false for any other identifier.
bool handleTrayExtrasClick(const QString& id, const TrayExtrasTargets& targets);

}  // namespace ankerpad
