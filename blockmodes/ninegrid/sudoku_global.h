#pragma once
// The nine-grid mode's process-wide state: its storage keys, analytics name, prop prices and the record
// operations (on the block family's shared ones). The nine-grid game is played by the classic controller,
// HUD and tray piece, which keep the running game's score and counters in Q5_BNormal_Global and read their
// keys from Q5_BNormal_Global::localKey: the scene lends them the nine-grid's keys while it runs
// (enterScene) and gives the classic ones back when it goes (leaveScene). Only one tray game runs at a time,
// so the score and counters below are the classic state's own storage.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "blockmodes/classic/normal_global.h"
#include "blockmodes/common/block_mode_state.h"
#include "hub/block_mode_links.h"

class Q5_BSudoku_Global {
  public:
    Q5_BSudoku_Global() = delete;

    using propsConfigItem = BlockPropsConfigItem;

    struct localKey {
        static inline const std::string BOOL_RECORD = "KAVUSD_bool_record";
        static inline const std::string PROPS = "HOMBA_props";
        static inline const std::string BSET_SCORE = "KAVUSD_best_score";
        static inline const std::string DOT_LEVEL = "KAVUSD_dot_level";
        static inline const std::string GAME_ARCHIVE = "KAVUSD_game_archive";
        static inline const std::string GOAL_STAR = "KAVUSD_goal_star";
        // The classic normal variant's key: the magnet cool-down is shared with it.
        static inline const std::string MAGNET_TIME = "KAVU_magnet_time";
        // The tutorial flag's name in the bool record.
        static inline const std::string GAME_GUIDE = "KAVUSD_game_guide";
    };

    static inline const std::string dotName = "1010_jiugongge";
    // The hub's store page and challenge gift hold this flag while they are open.
    static inline bool& isPause = Q5_BLOCK_ModeLinks::sudokuPause;
    static inline int& curScore = Q5_BNormal_Global::curScore;
    static inline bool& cubeRotating = Q5_BNormal_Global::cubeRotating;
    static inline int& stageStarNum = Q5_BNormal_Global::stageStarNum;
    static inline eng::Rect& screenRect = Q5_BNormal_Global::screenRect;
    static inline std::map<std::string, propsConfigItem> propConfig;

    // "singleCube" 50, "rotateCube" 150, "magnet" 150.
    static void init();
    static bool getBool(std::string_view key);
    static void setBool(std::string_view key, bool val);
    static int getPropNumByKey(std::string_view key, int add);
    static std::array<int, 2> addGoalStar(int num);
    static int bestScore();
    static void gameStartDot();
    static void gameEndDot();
    static void addLevelDot();
    // Opens "Q5_BSudoku/prefab/<name>" (the dialog "gameover"), logging the path first.
    static void showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                   std::function<void(eng::GameObject&)> call = {},
                                   eng::GameObject* parent = nullptr);
    static BlockModeKeys keys();

    // The classic state plays the nine-grid's keys and name until leaveScene gives back the ones it had.
    static void enterScene();
    static void leaveScene();
};
