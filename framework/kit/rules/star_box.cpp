/*
 * Wraps a cycle onto a goal table, measures a box's fill and converts its record to and from JSON
 * text.
 */
#include "framework/kit/rules/star_box.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace kit {

std::optional<int> starBoxStep(int cycle, int steps) {
    if (steps <= 0) return std::nullopt;
    // The remainder takes the sign of cycle: -1 over 5 steps gives -1, then adding 5 gives 4.
    return ((cycle % steps) + steps) % steps;
}

float starBoxFill(int stars, int needed) {
    return std::clamp(static_cast<float>(stars) / static_cast<float>(std::max(1, needed)), 0.0f, 1.0f);
}

bool starBoxFull(int stars, int needed) {
    return stars >= needed;
}

std::optional<StarBoxRecord> starBoxRecordFrom(std::string_view text) {
    // With exceptions off, malformed text parses to a discarded value, which fails the array test.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_array() && parsed.size() == 2 && parsed[0].is_number_integer() &&
        parsed[1].is_number_integer())
        return StarBoxRecord{parsed[0].get<int>(), parsed[1].get<int>()};
    return std::nullopt;
}

std::string starBoxRecordText(const StarBoxRecord& record) {
    return eng::dumpJson(nlohmann::json::array({record.cycle, record.stars}));
}

}  // namespace kit
