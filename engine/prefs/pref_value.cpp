/*
 * Turns preference types and values into text for logs and tools.
 */
#include "engine/prefs/pref_value.h"

#include <charconv>
#include <type_traits>

namespace eng {

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

std::string prefValueText(const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // 32 characters hold any int (at most 11) and any float in its shortest form, such as
    // "-1.1754944e-38", so the conversion cannot run out of room.
    char buffer[32];
    auto result = std::visit(
        [&](auto number) -> std::to_chars_result {
            // std::visit must compile for strings too, though they have already returned above.
            if constexpr (std::is_arithmetic_v<decltype(number)>) {
                return std::to_chars(buffer, buffer + sizeof buffer, number);
            } else {
                return {buffer, std::errc{}};
            }
        },
        value);
    return std::string(buffer, result.ptr);
}

}  // namespace eng
