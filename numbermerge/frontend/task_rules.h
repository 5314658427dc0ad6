#pragma once
// The task list's rows as data: each compares a progress value with a target, the daily login, the minutes
// online since the module's loading scene started, or a counter the board game keeps in the store. A
// reached row is claimed once for its grant; the login and online rows open again on another calendar date.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numbermerge/frontend/front_store.h"

namespace merge_front {

inline constexpr const char* kTaskConfigPath = "Q5_3_2048_Main/config/taskConfig";

struct TaskAward {
    int icon = 0;  // 0 coins, 1 hammers, 2 swaps
    int num = 0;
};

struct TaskRowConfig {
    int icon = 0;
    std::string tip;
    int awardKind = 0;
    int target = 0;
    std::string taskKey;
    std::vector<TaskAward> awards;
};

// Rows per tab; no tabs when the text is missing or broken (logged).
std::vector<std::vector<TaskRowConfig>> parseTaskConfig(std::string_view text, std::string_view source);
std::vector<std::vector<TaskRowConfig>> loadTaskConfig();

struct TaskProgress {
    bool isGet = false;   // claimed
    bool canGet = false;  // reached and not claimed
    int overNum = 0;      // progress shown, at most the target
};

// The claim flag's key: task key, "#get", target ("have2048#get5").
std::string claimFlagKey(const TaskRowConfig& row);
std::string lastDayKey(const TaskRowConfig& row);

// Works out a row's state as the panel builds it; the login and online rows rewrite their claim flag for
// the date, as building the row does.
TaskProgress taskProgressFor(const TaskRowConfig& row, int today, std::int64_t nowSeconds);

// The grant of a row: each award's amount at the place of its icon.
Grant taskGrantOf(const TaskRowConfig& row);

// Pays a reached row and records its claim in one store commit; nothing (an empty grant) when the row is
// not claimable now.
Grant commitTaskClaim(const TaskRowConfig& row, int today, std::int64_t nowSeconds);

// The picture name of a row icon (0 "login" .. 6 "4096"); "" outside the table.
std::string_view taskPictureName(int icon);

}  // namespace merge_front
