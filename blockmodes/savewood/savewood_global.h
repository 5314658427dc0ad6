#pragma once
// The save-the-wood mode's process-wide state: the level being played, the moves made on the board, the
// pause flag, the hint's price, and the mode's record operations on the block family's shared ones.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "blockmodes/common/block_level_mode.h"
#include "blockmodes/common/block_mode_state.h"

namespace eng {
class GameObject;
}

class Q5_BSaveWood_Global {
  public:
    Q5_BSaveWood_Global() = delete;

    using propsConfigItem = BlockPropsConfigItem;

    struct localKey {
        static inline std::string LEVEL = "VOPR_cur_level";  // the highest cleared level, decimal text
        static inline std::string PROPS = "HOMBA_props";
        static inline std::string BOOL_RECORD = "VOPR_bool_record";
    };
    // The tutorial flag, kept in the hub's flag record.
    static constexpr const char* kGuideFlag = "VOPR_game_guide";
    static constexpr const char* kDotName = "WUVO";
    static constexpr const char* kPrefabFolder = "Q5_BSaveWood/prefab/";
    static constexpr int kSkipPrice = 50;

    static inline bool isPause = true;
    static inline int curStep = 0;
    // Shared with the level page.
    static inline int& curLevel = block_level_modes::saveWood().curLevel;
    static inline int& lockLevel = block_level_modes::saveWood().lockLevel;
    static inline std::map<std::string, propsConfigItem> propConfig;

    // "hint": 50 coins.
    static void init();
    static int propPrice(std::string_view key);

    static void gameStartDot();
    static void gameEndDot();
    static void gameFailDot();
    static int getPropNumByKey(std::string_view key, int add);
    static std::string getLocal(std::string_view key);
    static void setLocal(std::string_view key, std::string_view value);
    static bool getBool(std::string_view key);
    static void setBool(std::string_view key, bool value);

    // The stored highest cleared level (0 when none or unreadable).
    static int clearedLevel();
    // Stores `level` as cleared when it is above the stored one; true when it was.
    static bool storeCleared(int level);
    // A win is settled once, as soon as the move that frees the hero is made: the level is stored as cleared
    // and a first clear's `award` paid then, before the hero's exit and the dialog, so a quit or a kill in
    // between keeps both. Returns the coins paid (0 for a level cleared before).
    static int settleWin(int level, int award);
    // The coins the settled win of `level` paid, for its dialog; a win not settled yet is settled now. Each
    // settled win is taken once.
    static int takeSettledWin(int level, int award);

    // Opens "Q5_BSaveWood/prefab/<name>" ("gameover", "skipDia", "setting", "levelPage").
    static void showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                   std::function<void(eng::GameObject&)> call = {},
                                   eng::GameObject* parent = nullptr);
    static void showUiPrefab(std::string_view name, bool parentIsCanvas,
                             std::function<void(eng::GameObject&)> call = {},
                             eng::GameObject* parent = nullptr);

    static BlockModeKeys keys();
};
