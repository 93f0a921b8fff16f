#include "CommandRegistry.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "JsonText.h"

namespace ankerpad {

using nlohmann::json;

namespace {

bool isSnakeCase(const std::string& name) {
    if (name.empty() || name.front() == '_' || name.back() == '_') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool hasType(const json& value, ArgType type) {
    switch (type) {
        case ArgType::String:
            return value.is_string();
        case ArgType::StringList:
            return value.is_array() &&
                   std::all_of(value.begin(), value.end(), [](const json& item) { return item.is_string(); });
        case ArgType::AnyJson:
            return true;
        case ArgType::Boolean:
            return value.is_boolean();
    }
    return false;
}

QString typeName(ArgType type) {
    switch (type) {
        case ArgType::String:
            return QStringLiteral("ein Text");
        case ArgType::StringList:
            return QStringLiteral("eine Liste von Texten");
        case ArgType::AnyJson:
            return QStringLiteral("ein JSON-Wert");
        case ArgType::Boolean:
            return QStringLiteral("true oder false");
    }
    return {};
}

QString q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

void CommandRegistry::checkName(const std::string& name) const {
    if (!isSnakeCase(name)) throw std::logic_error("command name is not snake_case: " + name);
    if (contains(name)) throw std::logic_error("command registered twice: " + name);
}

void CommandRegistry::add(const std::string& name, std::vector<ArgRule> args, Handler handler) {
    checkName(name);
    m_commands.emplace(
        name, Command{std::move(args), [handler = std::move(handler)](const json& given, const Reply& reply) {
                          reply(handler(given));
                      }});
}

void CommandRegistry::addAsync(const std::string& name, std::vector<ArgRule> args, AsyncHandler handler) {
    checkName(name);
    m_commands.emplace(name, Command{std::move(args), std::move(handler)});
}

std::vector<std::string> CommandRegistry::names() const {
    std::vector<std::string> result;
    for (const auto& entry : m_commands) result.push_back(entry.first);
    return result;
}

namespace {

// The outcome of a dispatch whose reply came before it returned.
CommandResult answeredAtOnce(const std::function<void(const CommandRegistry::Reply&)>& run,
                             const std::string& name) {
    std::optional<CommandResult> result;
    run([&result](CommandResult given) { result.emplace(std::move(given)); });
    if (result) return std::move(*result);
    return Failure{QStringLiteral("%1: Antwort steht noch aus").arg(q(name))};
}

}  // namespace

CommandResult CommandRegistry::dispatch(const std::string& name, const std::string& argsJson) const {
    return answeredAtOnce([&](const Reply& reply) { dispatch(name, argsJson, reply); }, name);
}

CommandResult CommandRegistry::dispatch(const std::string& name, const json& args) const {
    return answeredAtOnce([&](const Reply& reply) { dispatch(name, args, reply); }, name);
}

void CommandRegistry::dispatch(const std::string& name, const std::string& argsJson, Reply reply) const {
    if (!contains(name)) return reply(Failure{QStringLiteral("Unbekannter Befehl: %1").arg(q(name))});
    // The page's JSON.stringify writes a lone UTF-16 code unit (half an emoji cut off, say) as
    // an escape that strict JSON refuses; one such character must not make every later save fail.
    const auto args = json_text::parse(argsJson, json_text::LoneSurrogates::Replace);
    if (!args.ok()) {
        if (args.error() == json_text::tooDeepText())
            return reply(Failure{QStringLiteral("%1: %2").arg(q(name), args.error())});
        return reply(
            Failure{QStringLiteral("%1: Argumente sind kein gültiges JSON (%2)").arg(q(name), args.error())});
    }
    dispatch(name, args.value(), std::move(reply));
}

void CommandRegistry::dispatch(const std::string& name, const json& args, Reply reply) const {
    const auto found = m_commands.find(name);
    if (found == m_commands.end())
        return reply(Failure{QStringLiteral("Unbekannter Befehl: %1").arg(q(name))});
    const Command& command = found->second;

    if (!args.is_object())
        return reply(Failure{QStringLiteral("%1: Argumente müssen ein JSON-Objekt sein").arg(q(name))});
    for (const ArgRule& rule : command.args) {
        const auto value = args.find(rule.key);
        if (value == args.end()) {
            return reply(Failure{QStringLiteral("%1: Argument „%2“ fehlt").arg(q(name), q(rule.key))});
        }
        if (!hasType(*value, rule.type)) {
            return reply(Failure{QStringLiteral("%1: Argument „%2“ muss %3 sein")
                                     .arg(q(name), q(rule.key), typeName(rule.type))});
        }
    }
    // A reply that a handler bug keeps from being made must still be made once, with the error.
    auto replied = std::make_shared<bool>(false);
    const Reply once = [replied, reply](CommandResult result) {
        if (*replied) return;
        *replied = true;
        reply(std::move(result));
    };
    try {
        command.handler(args, once);
    } catch (const std::exception& error) {
        // A handler bug must come back as an answer, not end the host.
        once(Failure{
            QStringLiteral("%1: interner Fehler (%2)").arg(q(name), QString::fromUtf8(error.what()))});
    }
}

}  // namespace ankerpad
