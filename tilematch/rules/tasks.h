#pragma once
// The tile-match tasks without the store: the configuration "config/task", the daily list (four tasks a
// day drawn from the pool in file order, unseen ones first), the cumulative list (grouped by action and
// interleaved), counting an action, the claim and the order the task panel shows them in.
//
// Counting stands on kit::TaskCounter: a task's count stops at its target, and a task is claimed once.
// The daily list is rebuilt when the whole date changes (its "buildDate" is the date stamp 20261229, so
// the same day of another month is a new day too).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kit/rules/grant.h"
#include "framework/kit/rules/task_progress.h"
#include "tilematch/rules/award_info.h"

namespace zapi {

struct ZaPi_TaskInfo {
    std::string ID;
    int taskType = 0;   // 1 daily pool, 2 cumulative, anything else: in no list
    int consumeID = 0;  // the action counted (1..8)
    int targetNum = 0;
    int currentNum = 0;
    bool isAchieve = false;  // claimed
    std::vector<ZaPi_AwardInfo> awardIDArr;

    kit::TaskCounter counter() const { return {targetNum, currentNum, isAchieve}; }
    bool reached() const { return currentNum >= targetNum; }
    bool claimable() const { return reached() && !isAchieve; }
    bool operator==(const ZaPi_TaskInfo&) const = default;
};

struct ZaPi_currentNormalTaskArr {
    std::vector<ZaPi_TaskInfo> arr;
    int buildDate = -1;  // date stamp of the day the list was built
};

// One award kind. `type` 0 is a prop (propType: undo 0, hint 1, shuffle 2), 1 a currency (gold 3).
struct ZaPi_TaskAwardConfigInfo {
    int id = 0;
    int type = 0;
    int propType = 0;
    std::string url;  // icon name
    std::string name, xPropKey, nameKey;
};

inline constexpr int kDailyTaskCount = 4;
inline constexpr int kDailyTask = 1;
inline constexpr int kCumulativeTask = 2;

// Action ids counted by the tasks.
enum ZaPi_TaskAction : int {
    kUseRecall = 1,
    kUseTip = 2,
    kUseReset = 3,
    kThemeByVideo = 4,
    kFirstWin = 5,
    kTripleCleared = 6,
    kStarsWon = 7,
    kGoldSpent = 8,
};

// The award table, in its fixed order; id 4 stands twice and its lookup gives gold.
const std::vector<ZaPi_TaskAwardConfigInfo>& taskAwardConfig();
// The first row with the id; the first row (the undo prop) when none has it.
const ZaPi_TaskAwardConfigInfo& taskAwardInfo(int id);
// What awards pay, as the kit's grant: gold as coins, props as items named by their award kind's nameKey
// ("recall", "tip", "reset"); a kind of neither sort pays nothing.
kit::Grant grantOf(const std::vector<ZaPi_AwardInfo>& awards);
// The prop type of an item a grant names; -1 for a name that is no prop.
int propTypeOfItem(std::string_view item);
// The label key of an action (also the key of its task's description and completion toast); "" for others.
std::string actionLabelKey(int consumeID);

// The configuration in file order, each task's ID its member name. A text that is not a JSON object gives
// nothing (one log line naming `source`); a member that is not a task object is skipped with a log line,
// and a wrong-typed field keeps its default.
std::optional<std::vector<ZaPi_TaskInfo>> parseTaskConfig(std::string_view text, std::string_view source);

struct DailyBuild {
    ZaPi_currentNormalTaskArr record;
    std::vector<std::string> offered;  // "existNormalTaskArr" after the build
    bool changed = false;              // both records are to be stored again
};
// The day's list from the saved one: kept when it was built today and is full, else started afresh on a
// new day (or topped up on the same day) from the unseen daily tasks in file order, then from any daily
// task not picked in this build.
DailyBuild buildDailyList(const std::vector<ZaPi_TaskInfo>& config, ZaPi_currentNormalTaskArr saved,
                          std::vector<std::string> offered, int todayStamp);

// The cumulative list built from the configuration: its tasks grouped by action in order of first
// appearance, then interleaved one of each group at a time.
std::vector<ZaPi_TaskInfo> buildCumulativeList(const std::vector<ZaPi_TaskInfo>& config);

// Counts `amount` actions of `consumeID` on the tasks of `list` not yet at their target; the indices of
// the tasks this call completed (a claimed task counts no more).
std::vector<int> countAction(std::vector<ZaPi_TaskInfo>& list, int consumeID, int amount);
bool anyClaimable(const std::vector<ZaPi_TaskInfo>& list);
// Marks the first claimable task with that ID claimed; false (nothing changed) when there is none.
bool claimTask(std::vector<ZaPi_TaskInfo>& list, std::string_view id);
// The panel's order: claimable, then in progress, then claimed, each group in list order.
std::vector<ZaPi_TaskInfo> panelOrder(const std::vector<ZaPi_TaskInfo>& list);

// Stored forms: a task object with the members "ID", "taskType", "consumeID", "targetNum", "currentNum",
// "isAchieve", "awardIDArr" in this order; the daily record {"arr": [...], "buildDate": n}.
nlohmann::ordered_json toJson(const ZaPi_TaskInfo& task);
nlohmann::ordered_json toJson(const std::vector<ZaPi_TaskInfo>& tasks);
nlohmann::ordered_json toJson(const ZaPi_currentNormalTaskArr& record);
// Readers of stored text: nothing when it is not the record (the caller keeps its default).
std::optional<std::vector<ZaPi_TaskInfo>> taskListFrom(std::string_view text, std::string_view source);
std::optional<ZaPi_currentNormalTaskArr> dailyRecordFrom(std::string_view text, std::string_view source);
std::optional<std::vector<std::string>> offeredFrom(std::string_view text, std::string_view source);

}  // namespace zapi
