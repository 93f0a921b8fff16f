#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Expected.h"

// The one byte-exact text form of the settings document, shared by the store and anything that
// must produce the same bytes.
namespace ankerpad::json_text {

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and code points above
// U+10FFFF included), or nothing when the whole text is well-formed.
std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes);

// Pretty form with two-blank indentation, object members ordered by the UTF-8 bytes of their
// keys, `[]`/`{}` for empty containers, non-ASCII characters written as themselves, numbers in
// their shortest round-trip form (integral floats without a fraction) and no final line feed.
// Fails only for strings that are not well-formed UTF-8.
Expected<std::string> pretty(const nlohmann::json& value);

// Shortest text that reads back to the same double, laid out like ECMAScript's
// Number.prototype.toString so that host and page agree on every number: 5, 0.1, 1e+21, 1e-7.
std::string formatDouble(double value);

}  // namespace ankerpad::json_text
