#pragma once
// The jewel-target mode's process-wide state: the level being played, the jewel count of the running level,
// the daily challenge shared with the hub's calendar, the flags the controller and the HUD share, and the
// mode's record operations (on the block family's shared ones).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "blockmodes/classic/normal_global.h"
#include "blockmodes/common/block_level_mode.h"
#include "blockmodes/common/block_mode_state.h"
#include "engine/core/math.h"
#include "hub/block_mode_links.h"

namespace eng {
class GameObject;
}

// Jewels collected and to collect in the running level.
struct Q5_BTarget_TargetColl {
    int cur = 0;
    int total = 5;
};

class Q5_BTarget_Global {
  public:
    Q5_BTarget_Global() = delete;

    using propsConfigItem = BlockPropsConfigItem;

    struct localKey {
        static inline const std::string BOOL_RECORD = "KAVUTG_bool_record";
        static inline const std::string PROPS = "HOMBA_props";
        static inline const std::string BSET_SCORE = "KAVUTG_best_score";
        static inline const std::string DOT_LEVEL = "KAVUTG_dot_level";
        static inline const std::string UNLOCK_LEVEL = "KAVUTG_unlock_level";
        static inline const std::string GAME_ARCHIVE = "KAVUTG_game_archive";
        // The nine-grid mode's star bar and the classic magnet time: one bar, one cool-down.
        static inline const std::string GOAL_STAR = "KAVUSD_goal_star";
        static inline const std::string MAGNET_TIME = "KAVU_magnet_time";
        static inline const std::string GAME_GUIDE = "KAVUTG_game_guide";
    };

    using TargetColl = Q5_BTarget_TargetColl;

    static inline std::string dotName = "target";
    static inline bool isPause = true;
    // Shared with the level page.
    static inline int& curLevel = block_level_modes::target().curLevel;
    static inline int maxLevel = 5000;
    static inline int& lockLevel = block_level_modes::target().lockLevel;
    static inline int curGemType = 1;
    // The tray piece reads the classic state's rotate flag and star count: one tray game runs at a time.
    static inline bool& cubeRotating = Q5_BNormal_Global::cubeRotating;
    static inline int curScore = 0;
    static inline int& stageStarNum = Q5_BNormal_Global::stageStarNum;
    static inline eng::Rect screenRect{};
    static inline TargetColl targetColl;
    // The win of the running level as the game stored it in the move that decided it (the level and the coins
    // paid), so the result dialog shows that award and pays nothing more; -1 while no win is stored.
    static inline int storedWinLevel = -1;
    static inline int storedWinAward = 0;
    // The daily challenge, shared with the hub's calendar.
    static inline bool& ChallengeMode = Q5_BLOCK_TargetChallenge::ChallengeMode;
    static inline int& curChallDay = Q5_BLOCK_TargetChallenge::curChallDay;
    static inline Q5_BLOCK_ChallengeResult& TargetChallenge = Q5_BLOCK_TargetChallenge::TargetChallenge;
    static inline std::map<std::string, propsConfigItem> propConfig;

    // "singleCube" 50, "rotateCube" 150, "magnet" 150.
    static void init();
    static int propPrice(std::string_view key);
    // The level after the highest won one.
    static int unlockLevel();
    // The level the board plays: the challenge's while it runs, else curLevel.
    static int playedLevel();

    static bool getBool(std::string_view key);
    static void setBool(std::string_view key, bool val);
    static int getPropNumByKey(std::string_view key, int add);
    static std::array<int, 2> addGoalStar(int num);
    static std::array<int, 2> goalStar() { return addGoalStar(0); }
    static void nextGoalCycle();
    // Level reports: "jewel" with curLevel.
    static void gameStartDot();
    static void gameEndDot();
    static void gameFinishDot();
    static void addLevelDot();

    // Opens "Q5_BTarget/prefab/<name>" ("gameover", "challOver", "setting", "levelPage").
    static void showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                   std::function<void(eng::GameObject&)> call = {},
                                   eng::GameObject* parent = nullptr);

    static BlockModeKeys keys();
};
