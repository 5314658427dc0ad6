/*
 * Loads the task configuration, keeps the daily and cumulative task lists in storage, and counts
 * player actions and claims against them. The stored records are the source of truth:
 * ZaPi_TaskManager reads them afresh, changes them through the zapi rules, saves them and copies
 * the result into the static lists. ZaPi_TaskData must have built the lists from the configuration
 * first. Hooks then tell the HUD, the badges and the panel what changed.
 */
#include "tilematch/shell/task_data.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/sys/clock.h"
#include "framework/common_simple_tool.h"
#include "framework/kit/rules/whole_date.h"
#include "framework/mono_mgr.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"
#include "framework/time_tool.h"

namespace {

constexpr const char* kDailyKey = "currentNormalTaskArr";
constexpr const char* kOfferedKey = "existNormalTaskArr";
constexpr const char* kCumulativeKey = "currentAddUpTaskArr";

VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

// The stored text of a record; a missing key is first written with the default's text.
std::string storedText(const char* key, const std::string& defaultText) {
    return store().GetString(key, defaultText);
}

template <class T, class Parse>
T readRecord(const char* key, const T& fallback, const std::string& fallbackText, Parse parse) {
    // The full key is passed to the parser and named in the warning. A damaged record is not
    // overwritten here; it stays stored until a caller saves that key again.
    const std::string full = VoskarSDK_StorageMgr::FullKey(key, true);
    auto parsed = parse(storedText(key, fallbackText), full);
    if (parsed) return *std::move(parsed);
    eng::logWarn("tile match tasks: stored \"", full, "\" is damaged; it reads as its default");
    return fallback;
}

std::vector<std::string> readOffered() {
    return readRecord<std::vector<std::string>>(kOfferedKey, {}, "[]", zapi::offeredFrom);
}

void saveOffered(const std::vector<std::string>& ids) {
    store().SetString(kOfferedKey, eng::dumpJson(nlohmann::ordered_json(ids)));
}

}  // namespace

int ZaPi_TaskData::todayStamp() {
    // The stamp is built from year, month and day alone, so it stays the same for the whole
    // calendar day.
    const eng::LocalDateTime now =
        VoskarSDK_TimeTool::NormalizeTimpstamp(VoskarSDK_TimeTool::GetTimeStamp(true));
    return kit::dateStamp({now.year, now.month, now.day});
}

ZaPi_currentNormalTaskArr ZaPi_TaskData::readDaily() {
    const ZaPi_currentNormalTaskArr fallback;
    return readRecord<ZaPi_currentNormalTaskArr>(kDailyKey, fallback, eng::dumpJson(zapi::toJson(fallback)),
                                                 zapi::dailyRecordFrom);
}

std::vector<ZaPi_TaskInfo> ZaPi_TaskData::readCumulative() {
    return readRecord<std::vector<ZaPi_TaskInfo>>(kCumulativeKey, {}, "[]", zapi::taskListFrom);
}

void ZaPi_TaskData::saveDaily(const ZaPi_currentNormalTaskArr& record) {
    store().SetString(kDailyKey, eng::dumpJson(zapi::toJson(record)));
}

void ZaPi_TaskData::saveCumulative(const std::vector<ZaPi_TaskInfo>& list) {
    store().SetString(kCumulativeKey, eng::dumpJson(zapi::toJson(list)));
}

void ZaPi_TaskData::Init() {
    initTaskConfig({});
}

void ZaPi_TaskData::initTaskConfig(const std::function<void()>& resolve) {
    // Cleared first, so a missing or unreadable configuration leaves no tasks from an earlier
    // load. The lists are still built and resolve still runs in that case.
    taskData.clear();
    auto text = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>("config/task", false);
    if (!text) {
        eng::logError("tile match tasks: the configuration config/task is missing; no tasks");
    } else if (auto config = zapi::parseTaskConfig(text->text, "config/task")) {
        taskData = std::move(*config);
    }
    buildLists();
    if (resolve) resolve();
}

void ZaPi_TaskData::buildLists() {
    // Combines the configuration, the stored daily record, the ids already offered and today's
    // stamp. Storage is written only when the rules report a change, while normalTaskInfo is
    // refreshed either way.
    auto build = zapi::buildDailyList(taskData, readDaily(), readOffered(), todayStamp());
    if (build.changed) {
        saveOffered(build.offered);
        saveDaily(build.record);
    }
    normalTaskInfo = build.record.arr;
    freshCurrentAddUpTask();
}

// A stored list that is not empty wins over the configuration, which keeps its progress. An empty
// or damaged record is rebuilt from taskData, so the configuration must be loaded before this
// runs.
void ZaPi_TaskData::freshCurrentAddUpTask() {
    auto saved = readCumulative();
    if (!saved.empty()) {
        addUpTaskInfo = std::move(saved);
        return;
    }
    addUpTaskInfo = zapi::buildCumulativeList(taskData);
    saveCumulative(addUpTaskInfo);
}

// Counts one action in both lists and returns whether any task was completed by it. Both records
// are saved before anything is announced, so a hook that reads them back finds the new counts.
bool ZaPi_TaskManager::doOperate(int type, int num, float delayTime, bool) {
    auto daily = ZaPi_TaskData::readDaily();
    const auto dailyDone = zapi::countAction(daily.arr, type, num);
    ZaPi_TaskData::saveDaily(daily);
    ZaPi_TaskData::normalTaskInfo = daily.arr;
    auto cumulative = ZaPi_TaskData::readCumulative();
    const auto cumulativeDone = zapi::countAction(cumulative, type, num);
    ZaPi_TaskData::saveCumulative(cumulative);
    ZaPi_TaskData::addUpTaskInfo = cumulative;

    auto announce = [&](const ZaPi_TaskInfo& task) {
        if (hooks.hudCompleted) hooks.hudCompleted();
        ShowToastDes(GetTaskDes(type, task.targetNum), delayTime);
    };
    // countAction returned positions, not tasks; they stay valid because neither list is changed
    // after counting.
    for (int i : dailyDone) announce(daily.arr[static_cast<std::size_t>(i)]);
    for (int i : cumulativeDone) announce(cumulative[static_cast<std::size_t>(i)]);
    const bool completed = !dailyDone.empty() || !cumulativeDone.empty();
    // Sent once per action, whereas announce runs per task: two tasks completed together give two
    // toasts but one badge update.
    if (completed && hooks.badgesChanged) hooks.badgesChanged();
    return completed;
}

void ZaPi_TaskManager::DelayDoOperate(int type, int num, float time) {
    if (time <= 0) {
        doOperate(type, num, 0, false);
        return;
    }
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its own frame. Captures would live in the temporary lambda, which is gone
    // before the wait ends.
    VoskarSDK_MonoMgr::GetInstance().StartRoutine([](float wait, int t, int n) -> eng::Routine {
        co_await eng::waitSeconds(wait);
        ZaPi_TaskManager::GetInstance().doOperate(t, n, 0, false);
    }(time, type, num));
}

// Type 1 asks the daily list, 2 the cumulative list and 0 either of them; other types answer
// false. The answer comes from the stored records, not from the static lists.
bool ZaPi_TaskManager::JudgeAwardCanGet(int type) {
    if (type == 1) return zapi::anyClaimable(ZaPi_TaskData::readDaily().arr);
    if (type == 2) return zapi::anyClaimable(ZaPi_TaskData::readCumulative());
    if (type == 0) return JudgeAwardCanGet(1) || JudgeAwardCanGet(2);
    return false;
}

// Tries the daily list first and turns to the cumulative one only when the id was not claimable
// there, so one call claims from one list at most. The badge and panel hooks run even when nothing
// was claimed.
void ZaPi_TaskManager::achieveTask(const std::string& id) {
    auto daily = ZaPi_TaskData::readDaily();
    const bool inDaily = zapi::claimTask(daily.arr, id);
    ZaPi_TaskData::normalTaskInfo = daily.arr;
    ZaPi_TaskData::saveDaily(daily);
    if (!inDaily) {
        auto cumulative = ZaPi_TaskData::readCumulative();
        if (zapi::claimTask(cumulative, id)) {
            ZaPi_TaskData::addUpTaskInfo = cumulative;
            ZaPi_TaskData::saveCumulative(cumulative);
        } else {
            eng::logWarn("tile match tasks: no claimable task \"", id, "\"");
        }
        // Reloads the list from storage, and builds a new one if the stored list is empty.
        ZaPi_TaskData::freshCurrentAddUpTask();
    }
    if (hooks.badgesChanged) hooks.badgesChanged();
    if (hooks.panelChanged) hooks.panelChanged();
}

// A type without a label gives empty text; without a describe hook the bare label key is returned
// and the target number is not shown.
std::string ZaPi_TaskManager::GetTaskDes(int taskType, int targetNum) {
    const std::string key = zapi::actionLabelKey(taskType);
    if (key.empty()) return {};
    if (hooks.describe) return hooks.describe(key, targetNum);
    return key;
}

void ZaPi_TaskManager::ShowToastDes(const std::string& des, float delayTime) {
    // A toast hook takes over completely, including the delay; the code below serves only when
    // none is set.
    if (hooks.toast) {
        hooks.toast(des, delayTime);
        return;
    }
    if (delayTime <= 0) {
        VoskarSDK_CommonSimpleTool::ShowToast(des);
        return;
    }
    // On the persistent host: a delayed toast still shows after the scene has changed.
    VoskarSDK_MonoMgr::GetInstance().StartRoutine([](float wait, std::string text) -> eng::Routine {
        co_await eng::waitSeconds(wait);
        VoskarSDK_CommonSimpleTool::ShowToast(text);
    }(delayTime, des));
}
