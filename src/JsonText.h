#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Expected.h"

// The one byte-exact text form of the settings document, shared by the store and anything that
// must produce the same bytes.
namespace ankerpad::json_text {

// Pretty form with two-blank indentation, object members ordered by the UTF-8 bytes of their
// keys, `[]`/`{}` for empty containers, non-ASCII characters written as themselves, numbers in
// their shortest round-trip form with integral values written as integers, and no final line
// feed. Fails only for strings that are not well-formed UTF-8.
Expected<std::string> pretty(const nlohmann::json& value);

}  // namespace ankerpad::json_text
