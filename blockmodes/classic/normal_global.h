#pragma once
// The classic mode's process-wide state: the running variant, its storage keys, the score and flags the
// controller and the HUD share, and the mode's record operations (on the block family's shared ones).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "blockmodes/classic/rules/classic_variant.h"
#include "blockmodes/common/block_mode_state.h"
#include "engine/core/math.h"
#include "hub/block_mode_links.h"

namespace eng {
class GameObject;
}

class Q5_BNormal_Global {
  public:
    Q5_BNormal_Global() = delete;

    using GameMode = ClassicVariant;
    using propsConfigItem = BlockPropsConfigItem;

    struct localKey {
        static inline std::string BOOL_RECORD = "KAVU_bool_record";
        static inline std::string PROPS = "HOMBA_props";
        static inline std::string BSET_SCORE = "KAVU_best_score";
        static inline std::string DOT_LEVEL = "KAVU_dot_level";
        static inline std::string GAME_ARCHIVE = "KAVU_game_archive_new";
        static inline std::string GOAL_STAR = "KAVU_goal_star";
        static inline std::string MAGNET_TIME = "KAVU_magnet_time";
        static inline std::string GAME_GUIDE = "KAVU_game_guide";
    };

    static inline std::string dotName;
    static inline GameMode curGameMode = GameMode::Normal;
    // The hub's block dialogs hold the same flag while they are open.
    static inline bool& isPause = Q5_BLOCK_ModeLinks::classicPause;
    static inline bool cubeRotating = false;
    static inline int curScore = 0;
    static inline int stageStarNum = 0;
    static inline eng::Rect screenRect{};
    // Bomb variant: a bomb's instance id (decimal text) -> its steps left.
    static inline std::map<std::string, int> bombModeBombCache;
    static inline std::map<std::string, propsConfigItem> propConfig;

    // "normal", "difficult", "timeMode" or "bomb" before the hub loads the scene; any other name changes
    // nothing.
    static void initGame(std::string_view gameName);
    // The classic prop prices: "singleCube" 50, "rotateCube" 150, "magnet" 150.
    static void init();
    static int propPrice(std::string_view key);

    static bool getBool(std::string_view key);
    static void setBool(std::string_view key, bool val);
    static int getPropNumByKey(std::string_view key, int add);
    static std::array<int, 2> addGoalStar(int num);
    static std::array<int, 2> goalStar() { return addGoalStar(0); }
    static void nextGoalCycle();
    static int bestScore();
    static void gameStartDot();
    static void gameEndDot();
    static void addLevelDot();

    // Opens "Q5_BNormal/prefab/<name>" (the dialog "gameover").
    static void showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                   std::function<void(eng::GameObject&)> call = {},
                                   eng::GameObject* parent = nullptr);

    static BlockModeKeys keys();
};
