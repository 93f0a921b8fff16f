#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace ankerpad {

// The top-level keys of the settings document that the host reads. The page writes the document
// and owns the rest of it; the host only reads these. A key that is missing, or holds another
// type, reads as its default, so that an old or hand-edited file never stops the start. Files
// on disk rely on the names: they never change (older versions carry hotkey and autostart
// along unread).
//
//   key        type     default            read by
//   cards      array    []                 the tray menu (TrayMenuModel, TrayExtras)
//   lang       string   "de"               the tray menu's labels; an unknown code gets German
//   hotkey     string   "Ctrl+Alt+Space"   the global shortcut at start; "" means off
//   autostart  boolean  false              the page's record of the switch; the system's entry
//                                          is what counts (platform/Autostart.h)

inline const QString kDefaultHotkey = QStringLiteral("Ctrl+Alt+Space");
inline constexpr std::string_view kDefaultLang = "de";

// `cards`: the stored list, or an empty one.
const nlohmann::json& storedCards(const nlohmann::json& document);

// `lang`: the stored text as it is (the labels take only an exact code), or "de".
std::string_view storedLang(const nlohmann::json& document);

// The set of `sets` (each with its language's `code`, German first) for the stored language.
// Only an exact, lower-case code picks a set; "EN", "de", "xx" and a missing member are German.
template <typename Labels, std::size_t N>
const Labels& labelsForLang(const nlohmann::json& document, const std::array<Labels, N>& sets) {
    const std::string_view lang = storedLang(document);
    for (const Labels& labels : sets) {
        if (lang == labels.code) return labels;
    }
    return sets.front();
}

// `hotkey`: the stored text; the default when the key is missing or holds no text. Empty
// means the user turned the shortcut off.
QString storedHotkey(const nlohmann::json& document);

// `autostart`: true only when it is stored as true.
bool storedAutostart(const nlohmann::json& document);

}  // namespace ankerpad
