/*
 * Turns the task configuration and the saved JSON into task lists, counts the player's actions on
 * them and settles claims. parseTaskConfig supplies the tasks from which buildDailyList and
 * buildCumulativeList make the working lists; countAction then moves progress, claimTask marks a
 * task claimed, and grantOf turns awards into coins and items. The lists belong to the caller, and
 * nothing here stores them: toJson gives the form that taskListFrom and dailyRecordFrom read back.
 */
#include "tilematch/rules/tasks.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/kit/rules/whole_date.h"

namespace zapi {

namespace {

using ordered = nlohmann::ordered_json;

std::vector<ZaPi_AwardInfo> awardsFrom(const ordered& task) {
    std::vector<ZaPi_AwardInfo> awards;
    const ordered* list = eng::jsonArray(task, "awardIDArr");
    if (!list) return awards;
    for (const ordered& award : *list) {
        if (!award.is_object()) {
            eng::logWarn("tile match tasks: an award that is not an object is skipped");
            continue;
        }
        awards.push_back({eng::jsonGet(award, "ID", 0), eng::jsonGet(award, "Num", 0)});
    }
    return awards;
}

// The id comes from the caller because the configuration names a task by its member key, while a
// saved list holds it in "ID". Fields that are missing read as 0 or false.
ZaPi_TaskInfo taskFrom(const ordered& task, std::string id) {
    ZaPi_TaskInfo info;
    info.ID = std::move(id);
    info.taskType = eng::jsonGet(task, "taskType", 0);
    info.consumeID = eng::jsonGet(task, "consumeID", 0);
    info.targetNum = eng::jsonGet(task, "targetNum", 0);
    info.currentNum = eng::jsonGet(task, "currentNum", 0);
    info.isAchieve = eng::jsonGet(task, "isAchieve", false);
    info.awardIDArr = awardsFrom(task);
    return info;
}

// A daily task as it enters a list: counted from 0, not claimed.
ZaPi_TaskInfo freshDaily(const ZaPi_TaskInfo& configured) {
    ZaPi_TaskInfo task = configured;
    task.currentNum = 0;
    task.isAchieve = false;
    return task;
}

}  // namespace

const std::vector<ZaPi_TaskAwardConfigInfo>& taskAwardConfig() {
    static const std::vector<ZaPi_TaskAwardConfigInfo> table{
        {1, 0, 0, "0", "撤回道具", "recallx", "recall"}, {2, 0, 1, "1", "提示道具", "tipx", "tip"},
        {3, 0, 2, "2", "重置道具", "resetx", "reset"},   {4, 1, 3, "gold", "金币", "goldx", ""},
        {4, 1, 4, "4", "对战券", "ticketX", ""},
    };
    return table;
}

const ZaPi_TaskAwardConfigInfo& taskAwardInfo(int id) {
    const auto& table = taskAwardConfig();
    for (const auto& row : table)
        if (row.id == id) return row;
    return table.front();
}

kit::Grant grantOf(const std::vector<ZaPi_AwardInfo>& awards) {
    kit::Grant grant;
    for (const auto& award : awards) {
        if (award.Num <= 0) continue;
        const auto& kind = taskAwardInfo(award.ID);
        if (kind.type == 1 && kind.propType == 3) {
            // Compared by subtraction before adding, because signed overflow is undefined: the sum
            // stops at the largest int.
            grant.coins = grant.coins > std::numeric_limits<int>::max() - award.Num
                              ? std::numeric_limits<int>::max()
                              : grant.coins + award.Num;
        } else if (kind.type == 0) {
            int& count = grant.items[kind.nameKey];
            count = count > std::numeric_limits<int>::max() - award.Num ? std::numeric_limits<int>::max()
                                                                        : count + award.Num;
        }
    }
    return grant;
}

// The way back from the item names grantOf uses. The type check matters for an empty name, which
// would otherwise match the gold row's empty nameKey and give 3.
int propTypeOfItem(std::string_view item) {
    for (const auto& row : taskAwardConfig())
        if (row.type == 0 && row.nameKey == item) return row.propType;
    return -1;
}

std::string actionLabelKey(int consumeID) {
    static const char* const keys[] = {"todayUseRecall", "todayUseTip",    "todayUseReset",
                                       "todayAD",        "todayPassLV",    "todayExpendCube",
                                       "todayGotStar",   "todayExpendGold"};
    // Ids count from 1, the array from 0: 5 gives keys[4], "todayPassLV".
    if (consumeID < 1 || consumeID > 8) return {};
    return keys[consumeID - 1];
}

// Tells an unusable text, nullopt, from one without tasks, an empty list. An entry that is no
// object is skipped alone. The tasks keep the order of the text, and buildDailyList picks in that
// order.
std::optional<std::vector<ZaPi_TaskInfo>> parseTaskConfig(std::string_view text, std::string_view source) {
    auto parsed = eng::parseOrderedJson(text, source);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        eng::logWarn("tile match tasks: ", source, " is not an object of tasks");
        return std::nullopt;
    }
    std::vector<ZaPi_TaskInfo> tasks;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (!it->is_object()) {
            eng::logWarn("tile match tasks: ", source, ": \"", it.key(), "\" is not a task; skipped");
            continue;
        }
        tasks.push_back(taskFrom(*it, it.key()));
    }
    return tasks;
}

// Keeps today's list when it is full; otherwise starts from today's short list or, on a new day,
// from nothing, and fills it in two passes. The first takes daily tasks not offered before, the
// second repeats earlier ones. Were kDailyTaskCount 3, with daily tasks A to D and A and B offered
// before, a new day would give C, D, A.
DailyBuild buildDailyList(const std::vector<ZaPi_TaskInfo>& config, ZaPi_currentNormalTaskArr saved,
                          std::vector<std::string> offered, int todayStamp) {
    DailyBuild build;
    const bool sameDay = !kit::isNewDay(saved.buildDate, todayStamp);
    if (sameDay && static_cast<int>(saved.arr.size()) >= kDailyTaskCount) {
        build.record = std::move(saved);
        build.offered = std::move(offered);
        return build;
    }
    std::vector<ZaPi_TaskInfo> list = sameDay ? std::move(saved.arr) : std::vector<ZaPi_TaskInfo>{};
    // seen is fixed before the picking and holds earlier offers; picked holds this build's, so the
    // second pass may repeat an old offer but not a task the first pass just took.
    std::set<std::string, std::less<>> seen(offered.begin(), offered.end());
    std::set<std::string, std::less<>> picked;
    auto full = [&] { return static_cast<int>(list.size()) >= kDailyTaskCount; };
    auto pick = [&](const ZaPi_TaskInfo& task) {
        list.push_back(freshDaily(task));
        offered.push_back(task.ID);
        picked.insert(task.ID);
    };
    for (const auto& task : config) {
        if (full()) break;
        if (task.taskType != kDailyTask || seen.contains(task.ID)) continue;
        pick(task);
    }
    for (const auto& task : config) {
        if (full()) break;
        if (task.taskType != kDailyTask || picked.contains(task.ID)) continue;
        pick(task);
    }
    build.record.arr = std::move(list);
    build.record.buildDate = todayStamp;
    build.offered = std::move(offered);
    build.changed = true;
    return build;
}

// Groups tasks by action in the order the actions first appear, then deals one from each group per
// round. With actions 1, 1, 2, 1 for tasks a, b, c, d the groups are a b d and c, and the list is
// a, c, b, d.
std::vector<ZaPi_TaskInfo> buildCumulativeList(const std::vector<ZaPi_TaskInfo>& config) {
    std::vector<int> actions;
    std::vector<std::vector<ZaPi_TaskInfo>> groups;
    for (const auto& task : config) {
        if (task.taskType != kCumulativeTask) continue;
        auto at = std::find(actions.begin(), actions.end(), task.consumeID);
        if (at == actions.end()) {
            actions.push_back(task.consumeID);
            groups.emplace_back();
            // push_back may have moved the vector's storage, so the iterator is taken anew.
            // actions and groups grow together, and a position in one is the same in the other.
            at = actions.end() - 1;
        }
        ZaPi_TaskInfo entry = task;
        entry.currentNum = 0;
        groups[static_cast<std::size_t>(at - actions.begin())].push_back(std::move(entry));
    }
    std::vector<ZaPi_TaskInfo> list;
    for (std::size_t round = 0;; ++round) {
        bool any = false;
        for (const auto& group : groups) {
            if (round >= group.size()) continue;
            list.push_back(group[round]);
            any = true;
        }
        if (!any) break;
    }
    return list;
}

// Each unreached task of this action advances, so one call can complete several. The indices
// returned refer to list, not to the order panelOrder gives.
std::vector<int> countAction(std::vector<ZaPi_TaskInfo>& list, int consumeID, int amount) {
    std::vector<int> completed;
    for (std::size_t i = 0; i < list.size(); ++i) {
        ZaPi_TaskInfo& task = list[i];
        if (task.consumeID != consumeID || task.reached()) continue;
        kit::TaskCounter counter = task.counter();
        kit::addProgress(counter, amount);
        task.currentNum = counter.progress;
        if (counter.claimable()) completed.push_back(static_cast<int>(i));
    }
    return completed;
}

bool anyClaimable(const std::vector<ZaPi_TaskInfo>& list) {
    return std::any_of(list.begin(), list.end(), [](const ZaPi_TaskInfo& t) { return t.claimable(); });
}

// The first task with the id decides, and an unknown id gives false. This only marks the claim;
// turning the awards into a grant is a separate call to grantOf.
bool claimTask(std::vector<ZaPi_TaskInfo>& list, std::string_view id) {
    for (auto& task : list) {
        if (task.ID != id) continue;
        kit::TaskCounter counter = task.counter();
        if (!kit::claim(counter)) return false;
        task.isAchieve = true;
        return true;
    }
    return false;
}

// Three passes keep the list's own order within each group: claimable, still running, claimed. The
// result is a copy, so a claim made from it must go to the original list by ID.
std::vector<ZaPi_TaskInfo> panelOrder(const std::vector<ZaPi_TaskInfo>& list) {
    std::vector<ZaPi_TaskInfo> ordered;
    ordered.reserve(list.size());
    for (const auto& t : list)
        if (t.claimable()) ordered.push_back(t);
    for (const auto& t : list)
        if (!t.reached() && !t.isAchieve) ordered.push_back(t);
    for (const auto& t : list)
        if (t.isAchieve) ordered.push_back(t);
    return ordered;
}

// The member names must match those taskFrom and awardsFrom read; a name changed on one side only
// reads back as its default.
nlohmann::ordered_json toJson(const ZaPi_TaskInfo& task) {
    ordered awards = ordered::array();
    for (const auto& award : task.awardIDArr) awards.push_back(ordered{{"ID", award.ID}, {"Num", award.Num}});
    return ordered{{"ID", task.ID},
                   {"taskType", task.taskType},
                   {"consumeID", task.consumeID},
                   {"targetNum", task.targetNum},
                   {"currentNum", task.currentNum},
                   {"isAchieve", task.isAchieve},
                   {"awardIDArr", std::move(awards)}};
}

nlohmann::ordered_json toJson(const std::vector<ZaPi_TaskInfo>& tasks) {
    ordered list = ordered::array();
    for (const auto& task : tasks) list.push_back(toJson(task));
    return list;
}

nlohmann::ordered_json toJson(const ZaPi_currentNormalTaskArr& record) {
    return ordered{{"arr", toJson(record.arr)}, {"buildDate", record.buildDate}};
}

namespace {

// Stricter than parseTaskConfig: one entry that is no object refuses the whole saved list, so a
// shortened list is never returned.
std::optional<std::vector<ZaPi_TaskInfo>> tasksOf(const ordered& list, std::string_view source) {
    if (!list.is_array()) {
        eng::logWarn("tile match tasks: ", source, " is not a list of tasks");
        return std::nullopt;
    }
    std::vector<ZaPi_TaskInfo> tasks;
    for (const ordered& task : list) {
        if (!task.is_object()) {
            eng::logWarn("tile match tasks: ", source, " holds a task that is not an object");
            return std::nullopt;
        }
        tasks.push_back(taskFrom(task, eng::jsonGet(task, "ID", "")));
    }
    return tasks;
}

}  // namespace

std::optional<std::vector<ZaPi_TaskInfo>> taskListFrom(std::string_view text, std::string_view source) {
    auto parsed = eng::parseOrderedJson(text, source);
    if (!parsed) return std::nullopt;
    return tasksOf(*parsed, source);
}

std::optional<ZaPi_currentNormalTaskArr> dailyRecordFrom(std::string_view text, std::string_view source) {
    auto parsed = eng::parseOrderedJson(text, source);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        eng::logWarn("tile match tasks: ", source, " is not the daily record");
        return std::nullopt;
    }
    ZaPi_currentNormalTaskArr record;
    record.buildDate = eng::jsonGet(*parsed, "buildDate", -1);
    // A missing "arr" leaves an empty list, but one that is present and unusable refuses the whole
    // record.
    if (const ordered* list = eng::jsonFind(*parsed, "arr")) {
        auto tasks = tasksOf(*list, source);
        if (!tasks) return std::nullopt;
        record.arr = std::move(*tasks);
    }
    return record;
}

std::optional<std::vector<std::string>> offeredFrom(std::string_view text, std::string_view source) {
    auto parsed = eng::parseOrderedJson(text, source);
    if (!parsed) return std::nullopt;
    auto ids = eng::json_detail::convert<std::vector<std::string>>(*parsed);
    if (!ids) eng::logWarn("tile match tasks: ", source, " is not a list of task ids");
    return ids;
}

}  // namespace zapi
