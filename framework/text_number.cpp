/*
 * Turns text into numbers and booleans, with an empty optional for anything unreadable, so callers
 * choose their own fallback. The parsers trim first, the numeric ones also drop a leading plus,
 * and the 32-bit form narrows the 64-bit result.
 */
#include "framework/text_number.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/prefs/pref_value.h"

namespace framework_text {

std::string_view trim(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

namespace {
// from_chars refuses a leading '+', which hand-typed numbers often carry.
std::string_view dropPlus(std::string_view text) {
    // "+-5" keeps its plus and is therefore refused; stripping it would let the text pass as -5. A
    // lone "+" also stays and fails to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}
}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = dropPlus(trim(text));
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use, so "12abc" yields 12 with no
    // error; only the end check rejects it. Values past 64 bits set the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> parseInt32(std::string_view text) {
    auto value = parseInteger(text);
    // The range test must come before the cast: 2147483648 fits 64 bits but would wrap to a
    // negative int.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> parseDecimal(std::string_view text) {
    text = dropPlus(trim(text));
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" as valid doubles, hence the extra finiteness test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> parseBoolWord(std::string_view text) {
    text = trim(text);
    auto equalsWord = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsWord("true")) return true;
    if (equalsWord("false")) return false;
    return std::nullopt;
}

std::string floatText(float value) {
    return eng::prefValueText(eng::PrefValue(value));
}

}  // namespace framework_text
