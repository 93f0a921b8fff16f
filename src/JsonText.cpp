#include "JsonText.h"

#include <cmath>
#include <cstdint>

namespace ankerpad::json_text {

namespace {

using nlohmann::json;

// A number that the page sent as 5 may have been read as 5.0 elsewhere (a hand-edited file);
// the file format writes integral values without a fraction, and -0 as 0, which JSON readers
// cannot tell apart anyway. Values beyond 64 bits keep the serializer's exponent form.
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

}  // namespace

Expected<std::string> pretty(const nlohmann::json& value) {
    // nlohmann's object map orders keys by std::string comparison, which compares bytes as
    // unsigned values: exactly the UTF-8 byte order the file format asks for.
    json document = value;
    writeIntegralFloatsAsIntegers(document);
    try {
        return document.dump(2, ' ', false, json::error_handler_t::strict);
    } catch (const json::exception& error) {
        return Failure{QString::fromUtf8(error.what())};
    }
}

}  // namespace ankerpad::json_text
