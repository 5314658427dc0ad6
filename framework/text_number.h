#pragma once
// Strict reading of numbers and boolean words typed or stored as text: surrounding white space is allowed,
// anything else after the value makes the whole text unreadable (so "12abc" is not 12).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework_text {

std::string_view trim(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<int> parseInt32(std::string_view text);
// Decimal or exponent form; finite values only.
std::optional<double> parseDecimal(std::string_view text);
// "true" or "false" in any letter case; "1" and "0" are not words.
std::optional<bool> parseBoolWord(std::string_view text);
// The shortest text that reads back as the same float ("450", "12.5", "1e+07").
std::string floatText(float value);

}  // namespace framework_text
