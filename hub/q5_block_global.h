#pragma once
// The block hub's static state and shared operations: the storage-key table, the task configuration and the
// stored task progress, the monthly challenge levels, prop prices and owned props, the boolean record, the
// star-goal table, opening hub dialogs by name, background loads and scene changes behind the curtain.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/mono_mgr.h"
#include "framework/res_mgr.h"
#include "hub/q5_block_records.h"

namespace eng {
class GameObject;
}

class Q5_BLOCK_Global {
  public:
    struct localKey {
        static constexpr const char* BOOL_RECORD = "KAVU_bool_record";
        static constexpr const char* SETTING_MUSIC = "Key_BgMusic";
        static constexpr const char* SETTING_EFFECT = "Key_Sound";
        static constexpr const char* SETTING_VIBRATION = "Key_Vibrate";
        static constexpr const char* COIN = "Key_Gold";
        static constexpr const char* PROPS = "HOMBA_props";
        static constexpr const char* BSET_SCORE = "KAVU_best_score";
        static constexpr const char* DOT_LEVEL = "KAVU_dot_level";
        static constexpr const char* GAME_ARCHIVE = "KAVU_game_archive_new";
        static constexpr const char* MY_TASK = "rabuno_my_task";
        static constexpr const char* GOAL_STAR = "KAVU_goal_star";
        static constexpr const char* MAGNET_TIME = "KAVU_magnet_time";
        static constexpr const char* TARGET_MODE_DAY_LEVEL = "target_mode_day_level_new";
    };
    static constexpr const char* SIGN_CREATE_TIME = "rabuno_sign_create_time";
    static constexpr const char* OLD_DATA_FLAG = "gunteva_old_data_reWrite";

    static inline int isbnShowNum = 0;
    static inline std::optional<TaskConfig> taskConfig;
    static inline std::vector<std::string> singleGames{"KAVU", "KAVUSD", "KAVUBOMB", "KAVUTG", "KAVUPZ"};
    static inline float rotateNum = 0;
    static inline std::optional<std::vector<starGoalItem>> starGoalConfig;
    static inline std::map<std::string, propsConfigItem> propConfig;
    // The star-goal step after `completedBars` full bars (the steps repeat); nothing, with a log line,
    // while the table is missing or empty.
    static const starGoalItem* starGoalStep(int completedBars);

    static void init();

    // ---- challenge ----
    static int getTotalDayByThisMonth();
    // "year-month" of the device's local date, without leading zeros.
    static std::string currentMonthText();
    static ChallengeMap getChallengeLevels();
    static void setChallengeLevels(const ChallengeMap& levels);
    static int getCanSignChall();

    // ---- tasks ----
    // Today's date as the task record keeps it; tests may pin it.
    static std::string todayText();
    static inline std::function<std::string()> todayOverride;
    static std::optional<taskRecord> getMyTask();
    static void addTaskNum(std::string_view taskType, std::string_view key, int addNum);
    static void addTaskNumBat(std::string_view taskType, std::string_view key, int addNum);
    static bool setTaskGeted(std::string_view type, std::string_view key);
    static bool checkTaskItemCanShow(std::string_view type, std::string_view key);
    static bool getIsCanGetTask(std::string_view type);
    // Sets isShow of every configured task from its module codes.
    static void applyTaskVisibility();

    // ---- props and flags ----
    static int getPropNumByKey(std::string_view key, int add = 0);
    static bool getBool(std::string_view key);
    static void setBool(std::string_view key, bool value);

    // ---- dialogs, loads, scenes ----
    static constexpr const char* kPrefabRoot = "Q5_BLOCK/prefab/";
    static void showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                   std::function<void(eng::GameObject&)> call = {},
                                   eng::GameObject* parent = nullptr);
    // T = eng::GameObject: a new copy when newNd, else the template is passed as VoskarSDK_Prefab.
    template <class T>
    static void LoadAsync(std::string_view path,
                          std::function<void(typename VoskarSDK_ResKind<T>::Result)> callback,
                          bool newNd = false) {
        MonoMgr::GetInstance().StartRoutine(loadLater<T>(std::string(path), std::move(callback), newNd));
    }
    static void showCurtainAni(std::function<void(std::function<void()> open)> close);
    static void JumpScene(std::string_view Scenename, bool isShowCurtain);
    // Scenes a jump may enter; a jump to any other logs one line and stays.
    static bool sceneExists(std::string_view name);

  private:
    template <class T>
    static eng::Routine loadLater(std::string path,
                                  std::function<void(typename VoskarSDK_ResKind<T>::Result)> callback,
                                  bool newNd) {
        co_await eng::nextFrame();
        auto loaded = VoskarSDK_ResKind<T>::load(path, newNd);
        if (!loaded) {
            eng::logWarn("资源路径不存在 加载失败:", path);
            co_return;
        }
        if (callback) callback(std::move(loaded));
    }
    static taskRecord buildDayRecord(taskRecord record);
    static void storeTask(const taskRecord& record);
};
