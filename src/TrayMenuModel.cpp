#include "TrayMenuModel.h"

#include <array>
#include <string_view>

#include "DocumentKeys.h"
#include "TextRules.h"
#include "platform/Environment.h"

namespace ankerpad {

using nlohmann::json;

TrayMenuEntry TrayMenuEntry::item(QString id, QString label, bool enabled) {
    TrayMenuEntry entry;
    entry.kind = Kind::Item;
    entry.id = std::move(id);
    entry.label = std::move(label);
    entry.enabled = enabled;
    return entry;
}

TrayMenuEntry TrayMenuEntry::separator() {
    TrayMenuEntry entry;
    entry.kind = Kind::Separator;
    return entry;
}

TrayMenuEntry TrayMenuEntry::submenu(QString label, std::vector<TrayMenuEntry> children) {
    TrayMenuEntry entry;
    entry.kind = Kind::Submenu;
    entry.label = std::move(label);
    entry.children = std::move(children);
    return entry;
}

QString tray_ids::tool(const QString& kind, const QString& target) {
    return QStringLiteral("tool") + separator + kind + separator + target;
}

QString tray_ids::askFirst(const QString& cardId, const QString& toolId) {
    return QStringLiteral("trust") + separator + cardId + separator + toolId;
}

namespace {

struct Labels {
    std::string_view code;
    const char* open;
    const char* noCards;
    const char* emptyCard;
    const char* missingPath;
    const char* quit;
    const char* unnamed;
};

// German first: it is the label set for every code that is not one of the others.
constexpr std::array<Labels, 6> kLabelSets{{
    {"de", "⚓ Ankerpad öffnen", "(Noch keine Karten – öffne Ankerpad zum Anlegen)", "(leer)",
     "  (Pfad nicht gesetzt)", "❌ Ankerpad beenden", "Unbenannt"},
    {"en", "⚓ Open Ankerpad", "(No cards yet – open Ankerpad to create some)", "(empty)", "  (path not set)",
     "❌ Quit Ankerpad", "Unnamed"},
    {"fr", "⚓ Ouvrir Ankerpad", "(Pas encore de cartes – ouvre Ankerpad pour en créer)", "(vide)",
     "  (chemin non défini)", "❌ Quitter Ankerpad", "Sans nom"},
    {"it", "⚓ Apri Ankerpad", "(Ancora nessuna scheda – apri Ankerpad per crearne una)", "(vuoto)",
     "  (percorso non impostato)", "❌ Chiudi Ankerpad", "Senza nome"},
    {"es", "⚓ Abrir Ankerpad", "(Aún no hay tarjetas – abre Ankerpad para crearlas)", "(vacío)",
     "  (ruta no definida)", "❌ Salir de Ankerpad", "Sin nombre"},
    {"zh", "⚓ 打开 Ankerpad", "（还没有卡片——打开 Ankerpad 来创建）", "（空）", "  （未设置路径）",
     "❌ 退出 Ankerpad", "未命名"},
}};

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A member of an object that is a string, or nothing (also when `record` is no object).
const std::string* stringMember(const json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

const json* listMember(const json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    const auto found = record.find(key);
    return found != record.end() && found->is_array() ? &*found : nullptr;
}

// "&" would otherwise mark the next letter as the keyboard mnemonic and vanish.
QString escapeName(const QString& name) {
    QString escaped = name;
    return escaped.replace(u'&', QStringLiteral("&&"));
}

QString withSymbol(const QString& symbol, const QString& name) {
    return symbol.isEmpty() ? name : symbol + QStringLiteral("  ") + name;
}

QString kindSymbol(const QString& kind) {
    if (kind == u"local") return QStringLiteral("💻");
    if (kind == u"path") return QStringLiteral("📂");
    return QStringLiteral("🔗");
}

bool toolEnabled(const QString& kind, const QString& target) {
    if (target.isEmpty()) return false;
    // `%TOOLS%\x.exe` or `$TOOL`: what counts is what the target names on this machine.
    if (kind == u"local")
        return text::hasExeExtension(platform::expandEnvironment(text::cleanedPath(target)));
    if (kind == u"path") return true;
    return text::hasWebScheme(target);
}

// Programs and paths that came with an import or a shared card and have never been started:
// the page asks before their first start, so the tray must not start them itself.
bool awaitsTrust(const json& tool, const QString& kind) {
    if (kind != u"local" && kind != u"path") return false;
    const auto trusted = tool.find("trusted");
    return trusted != tool.end() && trusted->is_boolean() && !trusted->get<bool>();
}

TrayMenuEntry toolItem(const json& tool, const QString& cardId, const Labels& labels) {
    const std::string* type = stringMember(tool, "type");
    const std::string* url = stringMember(tool, "url");
    const std::string* name = stringMember(tool, "name");
    const std::string* icon = stringMember(tool, "icon");

    const QString kind = type ? QString::fromStdString(*type) : QStringLiteral("link");
    const QString target = url ? text::trimmed(QString::fromStdString(*url)) : QString();
    const QString shownName = escapeName(name ? QString::fromStdString(*name) : u(labels.unnamed));
    const QString symbol = icon ? QString::fromStdString(*icon) : kindSymbol(kind);

    QString label = withSymbol(symbol, shownName);
    if (kind == u"local" && target.isEmpty()) label += u(labels.missingPath);
    const std::string* toolId = stringMember(tool, "id");
    const bool ask = toolId && !cardId.isEmpty() && awaitsTrust(tool, kind);
    const QString id =
        ask ? tray_ids::askFirst(cardId, QString::fromStdString(*toolId)) : tray_ids::tool(kind, target);
    return TrayMenuEntry::item(id, label, toolEnabled(kind, target));
}

TrayMenuEntry cardSubmenu(const json& card, const Labels& labels) {
    const std::string* icon = stringMember(card, "icon");
    const std::string* title = stringMember(card, "title");
    const QString symbol = icon ? QString::fromStdString(*icon) : QStringLiteral("📁");
    const QString name = escapeName(title ? QString::fromStdString(*title) : u(labels.unnamed));
    const std::string* id = stringMember(card, "id");
    const QString cardId = id ? QString::fromStdString(*id) : QString();

    std::vector<TrayMenuEntry> items;
    if (const json* tools = listMember(card, "tools")) {
        items.reserve(tools->size());
        for (const json& tool : *tools) items.push_back(toolItem(tool, cardId, labels));
    }
    if (items.empty()) items.push_back(TrayMenuEntry::item(tray_ids::emptyCard, u(labels.emptyCard), false));
    return TrayMenuEntry::submenu(withSymbol(symbol, name), std::move(items));
}

}  // namespace

TrayMenuModel buildTrayMenuModel(const json& document) {
    const Labels& labels = labelsForLang(document, kLabelSets);
    TrayMenuModel menu;
    menu.push_back(TrayMenuEntry::item(tray_ids::open, u(labels.open), true));
    menu.push_back(TrayMenuEntry::separator());

    const json& cards = storedCards(document);
    if (cards.empty()) {
        menu.push_back(TrayMenuEntry::item(tray_ids::noCards, u(labels.noCards), false));
    } else {
        for (const json& card : cards) menu.push_back(cardSubmenu(card, labels));
    }

    menu.push_back(TrayMenuEntry::separator());
    menu.push_back(TrayMenuEntry::item(tray_ids::quit, u(labels.quit), true));
    return menu;
}

}  // namespace ankerpad
