/*
 * Moves a task counter towards its target, lets it be claimed once and maps it to and from JSON,
 * with a fallback for each member.
 */
#include "framework/kit/rules/task_progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace kit {

void addProgress(TaskCounter& counter, int amount) {
    // Summed in 64 bits so a large amount cannot overflow int before the clamp: 8 of 10 plus 5
    // makes 13, stored as 10.
    const std::int64_t sum = static_cast<std::int64_t>(counter.progress) + amount;
    counter.progress = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(0, counter.target)));
}

bool claim(TaskCounter& counter) {
    if (!counter.claimable()) return false;
    counter.claimed = true;
    return true;
}

nlohmann::ordered_json toJson(const TaskCounter& counter) {
    nlohmann::ordered_json json;
    json["times"] = counter.target;
    json["cur"] = counter.progress;
    json["geted"] = counter.claimed;
    return json;
}

namespace {

template <class T>
T memberOr(const nlohmann::ordered_json& json, const char* name, T fallback) {
    if (!json.is_object()) return fallback;
    auto it = json.find(name);
    if (it == json.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else {
        if (!it->is_number()) return fallback;
        const double value = it->get<double>();
        // Converting an out-of-range double to int is undefined, so the range is tested first.
        // Bounds one past each limit still admit 2147483647.9, which truncates to the maximum; NaN
        // fails the test.
        if (!(value > std::numeric_limits<T>::min() - 1.0 && value < std::numeric_limits<T>::max() + 1.0))
            return fallback;
        return static_cast<T>(value);
    }
}

}  // namespace

TaskCounter taskCounterFrom(const nlohmann::ordered_json& json) {
    TaskCounter counter;
    counter.target = memberOr(json, "times", counter.target);
    counter.progress = memberOr(json, "cur", counter.progress);
    counter.claimed = memberOr(json, "geted", counter.claimed);
    return counter;
}

}  // namespace kit
