#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace ankerpad::platform::posix {

// The value of an environment variable, or nothing when it is not set (set and empty is "").
using VariableLookup = std::function<std::optional<QString>(const QString& name)>;

// The shell's forms as far as a target needs them: `~` alone or before `/` at the start is
// HOME; `$NAME` and `${NAME}` with NAME of letters, digits and `_`, not starting with a digit.
// Everything else stays as written: `~user` (another user's home is not this deck's to name),
// a `$` without a name after it, `${` without its `}`, a variable that is not set.
QString expandVariables(const QString& text, const VariableLookup& lookup);

}  // namespace ankerpad::platform::posix
