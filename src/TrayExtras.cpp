#include "TrayExtras.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "DocumentKeys.h"

namespace ankerpad {

using nlohmann::json;

QString tray_ids::openCard(const QString& cardId) {
    return QStringLiteral("card") + separator + cardId;
}

namespace {

struct ExtraLabels {
    std::string_view code;
    const char* openAll;
    const char* settings;
};

// German first, for every code that is not one of the others (as the deck's labels).
constexpr std::array<ExtraLabels, 6> kLabelSets{{
    {"de", "▶  Alle öffnen", "⚙  Einstellungen…"},
    {"en", "▶  Open all", "⚙  Settings…"},
    {"fr", "▶  Tout ouvrir", "⚙  Paramètres…"},
    {"it", "▶  Apri tutti", "⚙  Impostazioni…"},
    {"es", "▶  Abrir todas", "⚙  Ajustes…"},
    {"zh", "▶  全部打开", "⚙  设置…"},
}};

bool asksFirst(const QString& itemId) {
    return itemId.startsWith(QStringLiteral("trust") + tray_ids::separator);
}

bool isToolItem(const TrayMenuEntry& entry) {
    return entry.kind == TrayMenuEntry::Kind::Item &&
           (entry.id.startsWith(QStringLiteral("tool") + tray_ids::separator) || asksFirst(entry.id));
}

QString cardId(const json& card) {
    if (!card.is_object()) return {};
    const auto id = card.find("id");
    return id != card.end() && id->is_string() ? QString::fromStdString(id->get_ref<const std::string&>())
                                               : QString();
}

}  // namespace

TrayMenuModel buildTrayMenuWithExtras(const json& document) {
    TrayMenuModel menu = buildTrayMenuModel(document);
    const ExtraLabels& labels = labelsForLang(document, kLabelSets);

    // The deck's menu has one submenu per card, in list order, after the open item and a line.
    const json& cards = storedCards(document);
    constexpr std::size_t firstCard = 2;
    for (std::size_t i = 0; i < cards.size() && firstCard + i < menu.size(); ++i) {
        TrayMenuEntry& submenu = menu[firstCard + i];
        const QString id = cardId(cards[i]);
        if (submenu.kind != TrayMenuEntry::Kind::Submenu || id.isEmpty()) continue;
        bool anyTool = false;
        bool anyEnabled = false;
        for (const TrayMenuEntry& child : submenu.children) {
            if (!isToolItem(child)) continue;
            anyTool = true;
            anyEnabled = anyEnabled || child.enabled;
        }
        if (!anyTool) continue;
        submenu.children.push_back(TrayMenuEntry::separator());
        submenu.children.push_back(
            TrayMenuEntry::item(tray_ids::openCard(id), QString::fromUtf8(labels.openAll), anyEnabled));
    }
    // Before the quit item, which stays last.
    menu.insert(menu.end() - 1,
                TrayMenuEntry::item(tray_ids::settings, QString::fromUtf8(labels.settings), true));
    return menu;
}

std::vector<QString> cardToolItems(const json& document, const QString& cardId) {
    const QString openId = tray_ids::openCard(cardId);
    for (const TrayMenuEntry& entry : buildTrayMenuWithExtras(document)) {
        if (entry.kind != TrayMenuEntry::Kind::Submenu) continue;
        const bool isThisCard = std::any_of(entry.children.begin(), entry.children.end(),
                                            [&](const TrayMenuEntry& child) { return child.id == openId; });
        if (!isThisCard) continue;
        std::vector<QString> tools;
        for (const TrayMenuEntry& child : entry.children) {
            if (isToolItem(child) && child.enabled) tools.push_back(child.id);
        }
        return tools;
    }
    return {};
}

bool handleTrayExtrasClick(const QString& id, const TrayExtrasTargets& targets) {
    if (id == tray_ids::settings) {
        if (targets.openSettings) targets.openSettings();
        return true;
    }
    const QString cardPrefix = QStringLiteral("card") + tray_ids::separator;
    if (!id.startsWith(cardPrefix)) return false;
    // The menu is a snapshot: the card is looked up in the file as it is now.
    const QString card = id.mid(cardPrefix.size());
    const std::vector<QString> tools =
        cardToolItems(targets.loadDocument ? targets.loadDocument() : json(), card);
    // Tools that have not been trusted yet are asked about in the window, once for the card.
    const bool anyUntrusted = std::any_of(tools.begin(), tools.end(), asksFirst);
    if (tools.size() > kOpenAllWithoutAsking || anyUntrusted) {
        if (targets.askOpenCard) targets.askOpenCard(card);
        return true;
    }
    for (const QString& tool : tools) {
        if (targets.startTool) targets.startTool(tool);
    }
    return true;
}

}  // namespace ankerpad
