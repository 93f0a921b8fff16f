#include "HotkeyState.h"

namespace ankerpad {

using nlohmann::json;

namespace {

const char* reasonKey(platform::GlobalShortcut::Problem::Reason reason) {
    switch (reason) {
        case platform::GlobalShortcut::Problem::Reason::Taken:
            return "taken";
        case platform::GlobalShortcut::Problem::Reason::Unsupported:
            return "unsupported";
        case platform::GlobalShortcut::Problem::Reason::Failed:
            return "failed";
    }
    return "failed";
}

json problemJson(const char* reason, const QString& detail) {
    return json{{"reason", reason}, {"detail", detail.toStdString()}};
}

}  // namespace

json HotkeyState::state() const {
    return json{{"hotkey", m_hotkey.toStdString()}, {"active", m_active}, {"problem", m_problem}};
}

std::optional<json> HotkeyState::take(const QString& text, QString& spelled) {
    if (text.trimmed().isEmpty()) {
        spelled.clear();
        m_shortcut.release();
        return std::nullopt;
    }
    const auto shortcut = parseShortcut(text);
    if (!shortcut) {
        spelled = text;
        return problemJson("invalid", text);
    }
    spelled = shortcut->text();
    if (const auto refusal = shortcutRefusal(*shortcut)) return problemJson("reserved", *refusal);
    if (const auto problem = m_shortcut.grab(*shortcut))
        return problemJson(reasonKey(problem->reason), problem->detail);
    return std::nullopt;
}

void HotkeyState::applyStored(const QString& text) {
    QString spelled;
    const auto problem = take(text, spelled);
    m_hotkey = spelled;
    m_active = !problem && !spelled.isEmpty();
    m_problem = problem ? *problem : json(nullptr);
}

json HotkeyState::request(const QString& text) {
    QString spelled;
    const auto problem = take(text, spelled);
    if (problem) return json{{"accepted", false}, {"hotkey", spelled.toStdString()}, {"problem", *problem}};
    m_hotkey = spelled;
    m_active = !spelled.isEmpty();
    m_problem = nullptr;
    return json{{"accepted", true}, {"hotkey", spelled.toStdString()}, {"problem", nullptr}};
}

}  // namespace ankerpad
