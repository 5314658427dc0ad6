#pragma once
// What a level mode's list page needs of its mode: how many levels it has, how its buttons are laid out,
// where its progress is stored, the level being played and the highest playable one, and how the running
// scene restarts a level. One description per level mode; the mode's state class shares its curLevel and
// lockLevel (`static inline int& curLevel = block_level_modes::target().curLevel;`) and its controller fills
// `restart` when its scene is registered.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}

struct BlockLevelMode {
    std::string name;          // for log lines
    std::string prefabFolder;  // the mode's template folder, holding "levelPage"
    int maxLevel = 1;          // the last level
    float firstX = -240;       // x of the first column, local to the page's content
    float columnPitch = 160;
    std::string progressKey;     // the highest won level as decimal text, default "0"
    bool scaleLabel = false;     // numbers from 1000 on drawn at 0.85
    bool hideParticles = false;  // the hub's particles hide while the page is open

    int curLevel = 1;   // the level being played
    int lockLevel = 1;  // the highest playable level: the first one not yet won

    // Restarts the running scene at curLevel; given the scene's "Canvas", which holds the controller.
    std::function<void(eng::GameObject& canvas)> restart;
};

namespace block_level_modes {
BlockLevelMode& target();    // 5000 jewel levels, "KAVUTG_unlock_level"
BlockLevelMode& puzzle();    // 300 picture puzzles, "KAVUPZ_cur_level"
BlockLevelMode& saveWood();  // 2400 wood levels, "VOPR_cur_level"
}  // namespace block_level_modes
