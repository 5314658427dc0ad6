#pragma once
// The picture puzzle's process-wide state: the level being played, the pause flag, the hint price and the
// mode's record operations (on the block family's shared ones).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "blockmodes/common/block_level_mode.h"
#include "blockmodes/common/block_mode_state.h"

namespace eng {
class GameObject;
}

class Q5_BPuzzle_Global {
  public:
    Q5_BPuzzle_Global() = delete;

    using propsConfigItem = BlockPropsConfigItem;

    struct localKey {
        static inline std::string LEVEL = "KAVUPZ_cur_level";  // highest cleared level, decimal text
        static inline std::string PROPS = "HOMBA_props";
        static inline std::string BOOL_RECORD = "KAVUPZ_bool_record";
    };
    // The tutorial flag lives in the hub's flag record.
    static constexpr const char* kGuideFlag = "KAVUPZ_game_guide";
    static constexpr const char* kDotName = "pingtu";
    static constexpr const char* kPrefabRoot = "Q5_BPuzzle/prefab/";

    static inline bool isPause = true;
    // Shared with the level page.
    static inline int& curLevel = block_level_modes::puzzle().curLevel;
    static inline int& lockLevel = block_level_modes::puzzle().lockLevel;
    static inline int maxLevel = 300;
    static inline std::map<std::string, propsConfigItem> propConfig;

    // The hint's price: "hint" 50 coins.
    static void init();
    static int propPrice(std::string_view key);
    // The stored highest cleared level (0 when absent or unreadable).
    static int clearedLevel();
    static void setClearedLevel(int level);

    static void gameStartDot();
    static void gameEndDot();
    static void gameFailDot();
    static int getPropNumByKey(std::string_view key, int add);
    static bool getBool(std::string_view key);
    static void setBool(std::string_view key, bool value);

    // Opens "Q5_BPuzzle/prefab/<name>" under "Canvas" (or `parent`) in a later frame.
    static void showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                   std::function<void(eng::GameObject&)> call = {},
                                   eng::GameObject* parent = nullptr);

    static BlockModeKeys keys();
};
