#include "HotkeyCommands.h"

namespace ankerpad {

using nlohmann::json;

namespace {

// What the system has, not what the document says: the entry may have been removed by hand.
json autostartState(const platform::Autostart& autostart) {
    const auto enabled = autostart.isEnabled();
    if (!enabled.ok())
        return json{{"autostart", nullptr}, {"autostartProblem", enabled.error().toStdString()}};
    return json{{"autostart", enabled.value()}, {"autostartProblem", nullptr}};
}

}  // namespace

void registerHotkeyCommands(CommandRegistry& registry, const HotkeyServices& services) {
    registry.add("get_hotkey_state", {}, [services](const json&) -> CommandResult {
        json answer = autostartState(services.autostart);
        answer["hotkey"] = services.hotkey.state();
        return answer;
    });

    registry.add("set_hotkey", {{"hotkey", ArgType::String}}, [services](const json& args) -> CommandResult {
        return services.hotkey.request(
            QString::fromStdString(args.at("hotkey").get_ref<const std::string&>()));
    });

    registry.add("set_autostart", {{"enabled", ArgType::Boolean}},
                 [services](const json& args) -> CommandResult {
                     const Outcome set = services.autostart.setEnabled(args.at("enabled").get<bool>());
                     if (!set.ok()) return Failure{set.error()};
                     return autostartState(services.autostart);
                 });
}

}  // namespace ankerpad
