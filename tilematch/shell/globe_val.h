/*
 * Gives the module one shared copy of its settings and names. ZaPi_GlobeVal is plain mutable
 * state: a write from one place is seen by the next read everywhere, with no notice to code that
 * read earlier, so a value must be set before the code that uses it runs. The panel and scene
 * names are compile-time constants.
 */
#pragma once
// The tile-match module's shared values: sizes and timings read by the board, bar and panels, the level to
// play next, the panel names (templates "prefab/layer/<name>") and the scene names.
#include <string>

#include "tilematch/rules/layout.h"

enum class ZaPi_Langue : int { cn = 0, en = 1 };

struct ZaPi_GlobeVal {
    static inline int ZaPi_level = 1;
    static inline int ZaPi_mapID = 1;
    static inline std::string currentBgSpr;  // sprite name of the module's current background, "" for none
    static inline float gradual = 0.4f;
    // Places 84 apart from -252 reach 252 at the seventh, centred on 0; the consume pair below,
    // -327 and 109, likewise reaches 327. Change a start and its interval together to keep the row
    // centred.
    static inline float cubeInitXInBox = -252;
    static inline float cubeIntervalXInBox = 84;
    static inline int boxWarnNum = 5;
    static inline std::string freshDes;
    static inline float openCurtainTime = 0.8f;
    static inline float consumeCubeInitXInBox = -327;
    static inline float consumeCubeIntervalXInBox = 109;
    static inline float cubeScale = 1;
    // These four start as copies of the layout constants; assigning to them leaves the constants
    // as they are.
    static inline float cubeWidth = zapi::kCubeWidth;
    static inline float cubeHeight = zapi::kCubeHeight;
    static inline float cubeIntervalCutX = zapi::kCubeIntervalCutX;
    static inline float cubeIntervalCutY = zapi::kCubeIntervalCutY;
    static inline float topOccupyInGame = 177;
    static inline float downOccupyInGame = 353.43f;
    static inline float rightOccupyInGame = 40;
    static inline float leftOccupyInGame = 40;
    static inline bool isFirstInGame = true;
    static inline int goHomeTimes = 0;
    static inline bool androidOutApk = true;
};

// The value, not the identifier, is the template name, and the two can differ: faildPanel is
// "failPanel".
struct ZaPi_GlobePanelVal {
    static constexpr const char* setPanel = "setPanel";
    static constexpr const char* pausePanel = "pausePanel";
    static constexpr const char* checkPanel = "checkinPanel";
    static constexpr const char* guidePanel = "guidePanel";
    static constexpr const char* faildPanel = "failPanel";
    static constexpr const char* successPanel = "successPanel";
    static constexpr const char* taskPanel = "taskPanel";
    static constexpr const char* buyPropPanel = "buyPropPanel";
    static constexpr const char* unLockThemePanel = "unLockThemePanel";
    static constexpr const char* levelPage = "levelPage";
};

struct ZaPi_GlobeSceneVal {
    static constexpr const char* loading = "ZaPi_Loading";
    static constexpr const char* game = "ZaPi_Game";
    static constexpr const char* home = "ZaPi_Home";
    static constexpr const char* consume = "ZaPi_Consume";
    static constexpr const char* battle = "ZaPi_Battle";
    static constexpr const char* map = "ZaPi_Map";
    static constexpr const char* hubHome = "Q5_BLOCK_Home";
};

inline constexpr const char* kZaPiGameName = "ZaPi";
