/*
 * Gathers the bubble module's shared values and names as static members, so they are read without
 * creating an object. The constexpr members are fixed at compile time. The static inline ones are
 * variables with one copy for the whole program, so a write from one source file is seen by the
 * others.
 */
#pragma once
// Module-wide values, scene names and panel names of the bubble shooter.
#include <string_view>

namespace bubble {

struct Q5_07_MoTaVe_GlobalValue {
    // mapNodeLook compares with this value: a higher number is converted to an authored level
    // before the boss test.
    static constexpr int biggestLV = 2160;
    static constexpr int loopLvStart = 51;
    static constexpr bool isEndless = true;
    static constexpr int trayNum = 2;
    static constexpr float Base_Gold = 100;
    static constexpr float scal = 1;
    static constexpr bool isOppoAD = false;
    static constexpr bool isOpenAllLv = false;
    static constexpr float lineSpeed = 0.55f;
    static constexpr float canvasWid = 720;
    // From here down the members can change at run time; the initial values hold until something
    // writes to them.
    static inline float canvasHei = 1280;
    static inline float ballScal = 1;
    static inline int goLV = 1;
    static inline int newestLV = 1;
    static inline int sortInd = 0;
    static inline int mapNormalNum = 0;
    static inline int mapIndBiggest = 0;
};

struct Q5_07_MoTaVe_SceneValue {
    static constexpr std::string_view home = "Q5_07_MoTaVe_Home";
    static constexpr std::string_view game = "Q5_07_MoTaVe_Game";
    static constexpr std::string_view loading = "Q5_07_MoTaVe_Loading";
};

struct Q5_07_MoTaVe_PanelValue {
    static constexpr std::string_view pause = "pausePanel";
    static constexpr std::string_view set = "setPanel";
    static constexpr std::string_view buyProp = "buyPropPanel";
    static constexpr std::string_view getBoxAward = "GetBoxAwardPanel";
    static constexpr std::string_view FailShowPanel = "FailShowPanel";
    static constexpr std::string_view failPanel = "FailPanel";
    static constexpr std::string_view FewPubblePanel = "FewPubblePanel";
    static constexpr std::string_view shopPanel = "shopPanel";
    // Differs from getBoxAward above in the case of its first letter. Comparing string views is
    // case-sensitive, so the two are different names.
    static constexpr std::string_view getBoxAwardPanel = "getBoxAwardPanel";
    static constexpr std::string_view guideInGamePanel = "guideInGamePanel";
    static constexpr std::string_view guidePanel = "guidePanel";
    static constexpr std::string_view levelPanel = "levelPanel";
};

// The module's resource folder and stored-key prefix.
inline constexpr std::string_view kBubbleGameName = "Q5_07_MoTaVe";

}  // namespace bubble
