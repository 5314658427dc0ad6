#pragma once
// The star box: stars fill the current step of a repeating table of goals; a full box opens once and the
// next cycle starts empty on the next step.
//
// Stored form (the block modes' goal record): the JSON pair [cycle, stars], compact.
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct StarBoxRecord {
    int cycle = 0;
    int stars = 0;
    bool operator==(const StarBoxRecord&) const = default;
};

// The table step of a cycle, wrapping (a negative cycle counts from the end); nothing for an empty table.
std::optional<int> starBoxStep(int cycle, int steps);
// How full the box is, 0..1 (a goal below 1 star counts as 1).
float starBoxFill(int stars, int needed);
bool starBoxFull(int stars, int needed);

// Nothing when the text is not such a pair (the caller logs and reads [0, 0]).
std::optional<StarBoxRecord> starBoxRecordFrom(std::string_view text);
std::string starBoxRecordText(const StarBoxRecord& record);

}  // namespace kit
