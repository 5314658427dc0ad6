#pragma once
// The tile-match tasks on the store: the configuration "config/task", the daily list (rebuilt on a new
// date when the module starts), the cumulative list, counting the actions the game reports and claims.
// Stored under the module prefix: "currentNormalTaskArr", "existNormalTaskArr", "currentAddUpTaskArr".
// A stored record that does not read logs one line and is built again from its default; the rest of the
// store is kept.
#include <functional>
#include <string>
#include <vector>

#include "framework/singletons.h"
#include "tilematch/rules/tasks.h"

using ZaPi_TaskInfo = zapi::ZaPi_TaskInfo;
using ZaPi_TaskAwardConfigInfo = zapi::ZaPi_TaskAwardConfigInfo;
using ZaPi_currentNormalTaskArr = zapi::ZaPi_currentNormalTaskArr;

class ZaPi_TaskData {
  public:
    static inline std::vector<ZaPi_TaskInfo> taskData;        // the configuration, in file order
    static inline std::vector<ZaPi_TaskInfo> normalTaskInfo;  // mirror of the daily list
    static inline std::vector<ZaPi_TaskInfo> addUpTaskInfo;   // mirror of the cumulative list
    static constexpr int normaltaskShowNum = zapi::kDailyTaskCount;

    // At every module start: reads the configuration and builds both lists.
    static void Init();
    static void initTaskConfig(const std::function<void()>& resolve);
    static const ZaPi_TaskAwardConfigInfo& GetTaskAwardInfo(int id) { return zapi::taskAwardInfo(id); }
    static void freshCurrentAddUpTask();
    // Builds both lists from `taskData` and the store (initTaskConfig after reading the configuration).
    static void buildLists();

    // The stored lists, read afresh (defaults when missing or damaged).
    static ZaPi_currentNormalTaskArr readDaily();
    static std::vector<ZaPi_TaskInfo> readCumulative();
    static void saveDaily(const ZaPi_currentNormalTaskArr& record);
    static void saveCumulative(const std::vector<ZaPi_TaskInfo>& list);
    // Today as the daily list's date stamp (local date).
    static int todayStamp();
};

// What the screens lend the task bookkeeping: the description of an action with its target, the badges to
// refresh after progress or a claim; a toast of their own (without it the framework's toast shows).
struct ZaPi_TaskHooks {
    std::function<void(const std::string& text, float delay)> toast;
    std::function<std::string(const std::string& labelKey, int target)> describe;
    std::function<void()> badgesChanged;  // after both lists are stored
    std::function<void()> hudCompleted;   // a task completed while the game HUD is up
    std::function<void()> panelChanged;   // after a claim, for the open task panel
};

class ZaPi_TaskManager : public VoskarSDK_BaseManager<ZaPi_TaskManager> {
  public:
    static inline ZaPi_TaskHooks hooks;

    // Counts `num` actions of `type` in both lists; true when a task became complete by it.
    bool doOperate(int type, int num, float delayTime = 0, bool isGameEnd = false);
    void DelayDoOperate(int type, int num, float time);
    // 0 either list, 1 daily, 2 cumulative; false for any other type.
    bool JudgeAwardCanGet(int type);
    void achieveTask(const std::string& id);
    std::string GetTaskDes(int taskType, int targetNum);
    void ShowToastDes(const std::string& des, float delayTime);
};
