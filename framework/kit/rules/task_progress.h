#pragma once
// A task's progress towards its target and its one claim. Progress never passes the target, a counter is
// claimed at most once, and day tasks start again when the whole date changes (whole_date.h).
//
// Stored form of a counter in the hub's task record: {"times": target, "cur": progress, "geted": claimed},
// members in that order; a missing or wrong-typed member reads as its default (a number with a fraction
// reads as its whole part).
#include <nlohmann/json.hpp>

namespace kit {

struct TaskCounter {
    int target = 0;
    int progress = 0;
    bool claimed = false;

    bool reached() const { return progress >= target; }
    bool claimable() const { return reached() && !claimed; }
    // The progress a task row shows: the target once reached or claimed.
    int shown() const { return claimed || reached() ? target : progress; }
};

// Adds `amount` (saturating, never below 0 nor past the target).
void addProgress(TaskCounter& counter, int amount);
// Marks a claimable counter claimed; false, and nothing changed, when it is not claimable.
bool claim(TaskCounter& counter);

nlohmann::ordered_json toJson(const TaskCounter& counter);
TaskCounter taskCounterFrom(const nlohmann::ordered_json& json);

}  // namespace kit
