#include "DocumentKeys.h"

namespace ankerpad {

using nlohmann::json;

namespace {

// The member `key` of `document` when it holds a value of `type`, or nothing.
const json* member(const json& document, const char* key, json::value_t type) {
    if (!document.is_object()) return nullptr;
    const auto found = document.find(key);
    return found != document.end() && found->type() == type ? &*found : nullptr;
}

}  // namespace

const json& storedCards(const json& document) {
    static const json noCards = json::array();
    const json* cards = member(document, "cards", json::value_t::array);
    return cards ? *cards : noCards;
}

std::string_view storedLang(const json& document) {
    const json* lang = member(document, "lang", json::value_t::string);
    return lang ? std::string_view(lang->get_ref<const std::string&>()) : kDefaultLang;
}

QString storedHotkey(const json& document) {
    const json* hotkey = member(document, "hotkey", json::value_t::string);
    return hotkey ? QString::fromStdString(hotkey->get_ref<const std::string&>()) : kDefaultHotkey;
}

bool storedAutostart(const json& document) {
    const json* autostart = member(document, "autostart", json::value_t::boolean);
    return autostart && autostart->get<bool>();
}

}  // namespace ankerpad
