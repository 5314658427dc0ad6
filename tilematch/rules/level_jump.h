#pragma once
// The authors' level jump: a typed dot level (1 to 1549) becomes the map and level to start.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tilematch/rules/level_tables.h"

namespace zapi {

inline constexpr int kJumpLevelLimit = 1550;  // dot levels below this may be typed
inline constexpr const char* kJumpRefused = "输入的关卡不存在或者格式不对";

struct LevelJump {
    bool canJump = false;
    ZaPi_LevelAndMap target{0, 0};  // {0, 0} for a dot level past the last map
    std::string info;               // "map-level", or the refusal
};

// A whole number, optionally signed and surrounded by spaces, that fits an int; anything else is nothing.
std::optional<int> parseWholeNumber(std::string_view text);
LevelJump parseLevelJump(std::string_view text, const LevelTables& tables);
// The same with the map lookup of a dot level given (the module's loaded tables).
LevelJump parseLevelJump(std::string_view text, const std::function<ZaPi_LevelAndMap(int)>& mapOfDotLevel);

}  // namespace zapi
