#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Expected.h"

// The one byte-exact text form of the settings document, shared by the store and anything that
// must produce the same bytes, and the one way the host reads JSON text.
namespace ankerpad::json_text {

// Deepest nesting of lists and objects the host accepts. Serialising, copying and comparing
// values recurse once per level, and a document nested tens of thousands deep overflows the
// stack (Windows gives the main thread 1 MB); real documents stay below ten levels.
inline constexpr int kMaxDepth = 512;

// The text `parse` fails with for a value nested deeper than kMaxDepth.
QString tooDeepText();

enum class LoneSurrogates {
    Refuse,   // a `\uD83D` without its partner is an error, as JSON requires
    Replace,  // it becomes U+FFFD
};

// Exactly one JSON value, optionally surrounded by white space. Fails, with a text that says
// why, for anything else: bytes after the value (a NUL byte included), bytes that are not
// UTF-8, nesting deeper than kMaxDepth.
Expected<nlohmann::json> parse(std::string_view text, LoneSurrogates surrogates = LoneSurrogates::Refuse);

// `\uD800`–`\uDFFF` escapes without their partner replaced by `\uFFFD`. JSON.stringify writes a
// lone UTF-16 code unit that way, and a strict reader refuses the whole text for it.
std::string replaceLoneSurrogateEscapes(std::string_view text);

// Pretty form with two-blank indentation, object members ordered by the UTF-8 bytes of their
// keys, `[]`/`{}` for empty containers, non-ASCII characters written as themselves, numbers in
// their shortest round-trip form with integral values written as integers and exponents
// without "+" or leading zeros, and no final line feed. Fails only for strings that are not
// well-formed UTF-8.
Expected<std::string> pretty(const nlohmann::json& value);

}  // namespace ankerpad::json_text
