#include "JsonText.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace ankerpad::json_text {

namespace {

using nlohmann::json;

struct TooDeep {};

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The code unit of a `\uXXXX` escape starting at `at` (the backslash), or -1.
int escapedUnit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!isHex(text[i])) return -1;
        const char c = text[i];
        unit = unit * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return unit;
}

bool isHigh(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A number that the page sent as 5 may have been read as 5.0 elsewhere (a hand-edited file);
// the file format writes integral values without a fraction, and -0 as 0, which JSON readers
// cannot tell apart anyway. Values beyond 64 bits keep the exponent form.
void writeIntegralFloatsAsIntegers(json& value) {
    if (value.is_structured()) {
        for (auto& element : value) writeIntegralFloatsAsIntegers(element);
        return;
    }
    if (!value.is_number_float()) return;
    const double number = value.get<double>();
    double whole = 0;
    if (!std::isfinite(number) || std::modf(number, &whole) != 0.0) return;
    constexpr double kInt64Limit = 9223372036854775808.0;    // 2^63
    constexpr double kUint64Limit = 18446744073709551616.0;  // 2^64
    if (number >= -kInt64Limit && number < kInt64Limit) {
        value = static_cast<std::int64_t>(number);
    } else if (number > 0 && number < kUint64Limit) {
        value = static_cast<std::uint64_t>(number);
    }
}

// Whether any number in `value` is stored as a float: only those may need the rewrite above or
// have an exponent, and a deck usually holds none, which spares copying a large document.
bool holdsFloats(const json& value) {
    if (value.is_number_float()) return true;
    if (!value.is_structured()) return false;
    for (const auto& element : value) {
        if (holdsFloats(element)) return true;
    }
    return false;
}

// The serializer writes exponents C-style ("1e-07", "1e+21"); the shortest form reads "1e-7",
// "1e21". Strings are passed over whole, so only number tokens change.
std::string shortenExponents(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (inString) {
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == 'e' || c == 'E') {
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == '-')
                out += text[j++];
            else if (j < text.size() && text[j] == '+')
                ++j;
            while (j + 1 < text.size() && text[j] == '0' && text[j + 1] >= '0' && text[j + 1] <= '9') ++j;
            i = j - 1;
        }
    }
    return out;
}

}  // namespace

QString tooDeepText() {
    return QStringLiteral("Die Daten sind zu tief verschachtelt (mehr als %1 Ebenen)").arg(kMaxDepth);
}

std::string replaceLoneSurrogateEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i++];
            continue;
        }
        const int unit = escapedUnit(text, i);
        if (unit < 0) {
            // Any other escape: both characters pass, so that an escaped backslash is never
            // taken for the start of a \u escape.
            out.append(text.substr(i, 2));
            i += 2;
            continue;
        }
        if (isHigh(unit) && isLow(escapedUnit(text, i + 6))) {
            out.append(text.substr(i, 12));
            i += 12;
        } else if (isHigh(unit) || isLow(unit)) {
            out += "\\ufffd";
            i += 6;
        } else {
            out.append(text.substr(i, 6));
            i += 6;
        }
    }
    return out;
}

Expected<json> parse(std::string_view text, LoneSurrogates surrogates) {
    // The parser takes a NUL byte for the end of the input and accepts what came before it, so
    // a file with a NUL after a valid document would lose its tail at the next save. JSON never
    // contains a raw NUL byte.
    if (text.find('\0') != std::string_view::npos) {
        return Failure{QStringLiteral("Der Text enthält ein NUL-Byte")};
    }
    std::string repaired;
    if (surrogates == LoneSurrogates::Replace) {
        repaired = replaceLoneSurrogateEscapes(text);
        text = repaired;
    }
    // The callback sees every list and object before its content; stopping there keeps a deep
    // value from ever being built.
    const json::parser_callback_t depthGuard = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), depthGuard);
    } catch (const TooDeep&) {
        return Failure{tooDeepText()};
    } catch (const json::exception& error) {
        return Failure{QString::fromUtf8(error.what())};
    }
}

Expected<std::string> pretty(const nlohmann::json& value) {
    // nlohmann's object map orders keys by std::string comparison, which compares bytes as
    // unsigned values: exactly the UTF-8 byte order the file format asks for.
    try {
        if (!holdsFloats(value)) return value.dump(2, ' ', false, json::error_handler_t::strict);
        json document = value;
        writeIntegralFloatsAsIntegers(document);
        return shortenExponents(document.dump(2, ' ', false, json::error_handler_t::strict));
    } catch (const json::exception& error) {
        return Failure{QString::fromUtf8(error.what())};
    }
}

}  // namespace ankerpad::json_text
