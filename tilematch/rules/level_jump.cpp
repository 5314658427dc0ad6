/*
 * Reads typed text strictly as one whole number, checks its range and asks a lookup for the map.
 * The table overload only wraps its lookup in a function, so both apply the same checks.
 */
#include "tilematch/rules/level_jump.h"

#include <charconv>

namespace zapi {

std::optional<int> parseWholeNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so one leading plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The error covers numbers too large for int; the end test covers leftovers, as in "12a".
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

LevelJump parseLevelJump(std::string_view text, const LevelTables& tables) {
    return parseLevelJump(text, [&tables](int dot) { return tables.readLevelAndMapByDoLevel(dot); });
}

LevelJump parseLevelJump(std::string_view text, const std::function<ZaPi_LevelAndMap(int)>& mapOfDotLevel) {
    LevelJump jump;
    const auto number = parseWholeNumber(text);
    if (!number || *number <= 0 || *number >= kJumpLevelLimit) {
        jump.info = kJumpRefused;
        return jump;
    }
    // Set from the range alone: a lookup that finds no map gives "0-0" and still a jump.
    jump.canJump = true;
    jump.target = mapOfDotLevel(*number);
    jump.info = std::to_string(jump.target.mapID) + "-" + std::to_string(jump.target.level);
    return jump;
}

}  // namespace zapi
