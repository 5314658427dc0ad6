#pragma once
// What the level flow asks of the module's other parts (HUD, star bar, result panels, tasks, extra modes,
// finger guide, theme side panel). Each owner sets its slots once when it registers its components; an
// empty slot means the part is absent from this build and the flow goes on without it.
#include <functional>
#include <vector>

class ZaPi_CubeItem;

struct ZaPi_LevelHooks {
    // HUD: bars out of sight before a level; bars out at a level's end, `done` 0.3 s later.
    static inline std::function<void()> setUpDownPosOut;
    static inline std::function<void(std::function<void()> done)> moveAllBtnOut;
    // HUD: brings the bars in when the board's intro is done; `then` runs when the intro ends (at once
    // when it has ended).
    static inline std::function<void(std::function<void()> then)> doAction;
    // HUD: the intro's moves done so far; taps count only at 3. Absent HUD: 3.
    static inline std::function<int()> finishedNum;
    // HUD: the level title.
    static inline std::function<void(int mapID, int level)> setLevelLabel;
    // HUD: the tap effect at a world position.
    static inline std::function<void(float x, float y)> showClickSke;

    // Star bar: reset before a level, stop/start its drain, a triple removed, the stars now earned.
    static inline std::function<void()> starBarReset;
    static inline std::function<void(bool open)> starBarSetOpen;
    static inline std::function<void()> starBarOnTriple;
    static inline std::function<int()> starNum;

    // Result panels: open the win or the loss panel (their Init included).
    static inline std::function<void()> showSuccessPanel;
    static inline std::function<void()> showFailPanel;

    // Tasks: counts actions (true when a task became complete); the task-done badge animation.
    static inline std::function<bool(int type, int num, float delay, bool isGameEnd)> doOperate;
    static inline std::function<void()> taskFinishedAni;
    // Extra modes: the newest dot level reached.
    static inline std::function<void(int dotLevel)> freshLevel;

    // Finger guide: removes a running guide; starts the guide of a type under the level controller.
    static inline std::function<void()> removeGuide;
    static inline std::function<void(int guideType)> startGuide;
    // A board tile was tapped and sent to the bar (guides: the undo guide of level 2, a lit guide tile).
    static inline std::function<void(ZaPi_CubeItem& tile)> onTileTapped;
    // Finger guide: its tile copies, re-faced with the board's on a theme change.
    static inline std::function<std::vector<ZaPi_CubeItem*>()> guideTiles;
    // Theme side panel: closes it when it is open and may move.
    static inline std::function<void()> closeThemeRight;
};
