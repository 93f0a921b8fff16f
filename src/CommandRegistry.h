#pragma once

#include <QString>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Expected.h"

namespace ankerpad {

enum class ArgType { String, StringList, AnyJson, Boolean };

struct ArgRule {
    std::string key;
    ArgType type;
};

// What a command answers: a JSON result, or the error text that crosses to the page as a value.
using CommandResult = Expected<nlohmann::json>;

// The one table of commands the page may call. Arguments are checked against each command's
// declaration before its code runs, so a handler only ever sees the keys and types it declared.
class CommandRegistry {
public:
    using Handler = std::function<CommandResult(const nlohmann::json& args)>;

    // Throws std::logic_error for a name that is taken or not snake_case: both are wiring
    // mistakes that must not reach the user.
    void add(const std::string& name, std::vector<ArgRule> args, Handler handler);

    bool contains(const std::string& name) const { return m_commands.count(name) != 0; }
    std::vector<std::string> names() const;

    // Runs `name` with the arguments given as JSON text (an object).
    CommandResult dispatch(const std::string& name, const std::string& argsJson) const;

    // The same with arguments already parsed.
    CommandResult dispatch(const std::string& name, const nlohmann::json& args) const;

private:
    struct Command {
        std::vector<ArgRule> args;
        Handler handler;
    };
    std::map<std::string, Command> m_commands;
};

}  // namespace ankerpad
