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
    // How a command's outcome is delivered; called exactly once, possibly after the handler
    // returned.
    using Reply = std::function<void(CommandResult)>;
    // A command whose answer may come later (it waits for the file system on another thread),
    // so that the commands behind it and the window are not held up meanwhile.
    using AsyncHandler = std::function<void(const nlohmann::json& args, Reply reply)>;

    // Throws std::logic_error for a name that is taken or not snake_case: both are wiring
    // mistakes that must not reach the user.
    void add(const std::string& name, std::vector<ArgRule> args, Handler handler);
    void addAsync(const std::string& name, std::vector<ArgRule> args, AsyncHandler handler);

    bool contains(const std::string& name) const { return m_commands.count(name) != 0; }
    std::vector<std::string> names() const;

    // Runs `name` with the arguments given as JSON text (an object); `reply` gets the outcome,
    // at once or, for a command added with addAsync, when it is there.
    void dispatch(const std::string& name, const std::string& argsJson, Reply reply) const;
    void dispatch(const std::string& name, const nlohmann::json& args, Reply reply) const;

    // The same for callers without an event loop: the outcome if it came before the handler
    // returned, else a failure saying that it is still pending.
    CommandResult dispatch(const std::string& name, const std::string& argsJson) const;
    CommandResult dispatch(const std::string& name, const nlohmann::json& args) const;

private:
    struct Command {
        std::vector<ArgRule> args;
        AsyncHandler handler;
    };
    void checkName(const std::string& name) const;
    std::map<std::string, Command> m_commands;
};

}  // namespace ankerpad
