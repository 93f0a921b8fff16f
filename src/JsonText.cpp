#include "JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ankerpad::json_text {

namespace {

using nlohmann::json;

// Length of the UTF-8 sequence starting at bytes[i], or 0 when it is not well-formed.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // UTF-16 surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

class PrettyWriter {
public:
    bool write(const json& value, int depth) {
        switch (value.type()) {
            case json::value_t::object:
                return writeObject(value, depth);
            case json::value_t::array:
                return writeArray(value, depth);
            case json::value_t::string:
                return writeString(value.get_ref<const std::string&>());
            case json::value_t::boolean:
                m_out += value.get<bool>() ? "true" : "false";
                return true;
            case json::value_t::number_integer:
                m_out += std::to_string(value.get<std::int64_t>());
                return true;
            case json::value_t::number_unsigned:
                m_out += std::to_string(value.get<std::uint64_t>());
                return true;
            case json::value_t::number_float:
                m_out += formatDouble(value.get<double>());
                return true;
            case json::value_t::null:
            case json::value_t::discarded:
            case json::value_t::binary:
                m_out += "null";
                return true;
        }
        return true;
    }

    std::string take() { return std::move(m_out); }
    std::size_t badStringOffset() const { return m_badOffset; }

private:
    void newline(int depth) {
        m_out += '\n';
        m_out.append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    bool writeObject(const json& object, int depth) {
        if (object.empty()) {
            m_out += "{}";
            return true;
        }
        // Sorted here rather than trusting the container: the file's key order is part of its
        // format, whatever map type a caller's document uses.
        std::vector<json::const_iterator> members;
        members.reserve(object.size());
        for (auto it = object.cbegin(); it != object.cend(); ++it) members.push_back(it);
        std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            const std::string& x = a.key();
            const std::string& y = b.key();
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char l, char r) {
                return static_cast<unsigned char>(l) < static_cast<unsigned char>(r);
            });
        });
        m_out += '{';
        bool first = true;
        for (const auto& member : members) {
            if (!first) m_out += ',';
            first = false;
            newline(depth + 1);
            if (!writeString(member.key())) return false;
            m_out += ": ";
            if (!write(member.value(), depth + 1)) return false;
        }
        newline(depth);
        m_out += '}';
        return true;
    }

    bool writeArray(const json& array, int depth) {
        if (array.empty()) {
            m_out += "[]";
            return true;
        }
        m_out += '[';
        bool first = true;
        for (const auto& element : array) {
            if (!first) m_out += ',';
            first = false;
            newline(depth + 1);
            if (!write(element, depth + 1)) return false;
        }
        newline(depth);
        m_out += ']';
        return true;
    }

    bool writeString(const std::string& text) {
        if (const auto bad = firstInvalidUtf8(text)) {
            m_badOffset = *bad;
            return false;
        }
        m_out += '"';
        for (const char c : text) {
            switch (c) {
                case '"':
                    m_out += "\\\"";
                    break;
                case '\\':
                    m_out += "\\\\";
                    break;
                case '\b':
                    m_out += "\\b";
                    break;
                case '\f':
                    m_out += "\\f";
                    break;
                case '\n':
                    m_out += "\\n";
                    break;
                case '\r':
                    m_out += "\\r";
                    break;
                case '\t':
                    m_out += "\\t";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        char escape[8];
                        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                        m_out += escape;
                    } else {
                        m_out += c;
                    }
            }
        }
        m_out += '"';
        return true;
    }

    std::string m_out;
    std::size_t m_badOffset = 0;
};

}  // namespace

std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) return i;
        i += length;
    }
    return std::nullopt;
}

Expected<std::string> pretty(const nlohmann::json& value) {
    PrettyWriter writer;
    if (!writer.write(value, 0)) {
        return Failure{
            QStringLiteral("Text ist kein gültiges UTF-8 (Byte %1)").arg(writer.badStringOffset())};
    }
    return writer.take();
}

std::string formatDouble(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";  // JSON has no -0, NaN or infinity

    // The shortest round-trip digits, taken from the scientific form "d.ddde±x".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string scientific(buffer, result.ptr);
    std::string sign;
    if (scientific.front() == '-') {
        sign = "-";
        scientific.erase(0, 1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // position of the decimal point relative to the digits
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out =
            digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        const int shown = n - 1;
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (shown < 0 ? "e-" : "e+") + std::to_string(shown < 0 ? -shown : shown);
    }
    return sign + out;
}

}  // namespace ankerpad::json_text
