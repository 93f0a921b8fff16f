#pragma once

#include <QString>
#include <optional>

namespace ankerpad {

// Outcome of a host action that produces nothing on success: empty, or the error text.
using ErrorText = std::optional<QString>;

}  // namespace ankerpad
