#pragma once
// The element catalogue: what a ball id ("3", "1&4", "3&52", "15&2", "902" ...) is, which colours two ids
// share, and when a covered ball is finished. Pure tables, filled once and read everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

enum class Q5_07_MoTaVe_ENUM_originalBallType {
    normalBall = 0,
    mixBall = 1,
    metal = 2,
    jewel = 3,
    vortexBall = 4,
    flashBallBeProactive = 5,
    snipe = 6,
    fade7 = 7,
    fade8 = 8,
    fade9 = 9,
    fade10 = 10,
    fade11 = 11,
    fade12 = 12,
    universalBall = 13,
    bomb = 14,
    fireBall = 15,
    none = 16,
};
using BallType = Q5_07_MoTaVe_ENUM_originalBallType;

enum class Q5_07_MoTaVe_ENUM_coverType {
    none = 0,
    ironChain = 1,
    doubleIronChain = 2,
    mucus = 3,
    glass = 4,
    ice = 5
};
using CoverType = Q5_07_MoTaVe_ENUM_coverType;

struct Q5_07_MoTaVe_colorInfo {
    std::string color = "#FFFFFF";  // tint of trails and clear effects
    std::string imgUrl = "7";       // aim-dot picture number ("image/linePoint/" + imgUrl)
    bool operator==(const Q5_07_MoTaVe_colorInfo&) const = default;
};

struct Q5_07_MoTaVe_originalBallTypeProperty {
    BallType type = BallType::none;
    bool canConver = false;
    bool isBeInitiative = false;  // prop ranges take it; normal and fire hits finish it
    bool shouldEliOver = false;   // matches colours and must be cleared to win
    std::string url;              // picture or animation name
    bool isImg = false;
    std::string skin;  // snipe balls only
    Q5_07_MoTaVe_colorInfo colorInfo;
    bool isHide = false;
};

struct Q5_07_MoTaVe_coverTypeProperty {
    CoverType type = CoverType::none;
    bool isImg = false;
    bool isDevelopOver = false;
    bool shouldEliOver = false;
    bool canExtend = false;
    bool isNormalLoop = false;
    bool isCantBeNorEli = false;  // only prop hits wear it down
    bool isInsulate = false;      // an unbroken cover keeps the ball out of a landing match
    std::vector<float> pos;       // art offset (x, y)
    std::vector<std::string> brokeAni;
    std::vector<std::string> normalAni;
    std::vector<std::string> soundUrl;
    std::vector<float> soundVal;
    int eliTimes = 0;
    std::string extendAni;
    std::string extendSound;
    std::string url;
    float extendAniTimeScale = 0;
};

struct Q5_07_MoTaVe_CoverAndOriginal {
    Q5_07_MoTaVe_originalBallTypeProperty curOriginalInfo;
    Q5_07_MoTaVe_coverTypeProperty curcoverInfo;
};

// One weighted colour of the shooter's draw.
struct Q5_07_MoTaVe_normalInfoStr {
    std::string normalID;
    int eliNum = 0;
};

// Colours as bits (bit c for colour c, 1..6): the hot searches compare these, not texts.
using ColourMask = std::uint8_t;

class Q5_07_MoTaVe_newElementData {
  public:
    // Rebuilds every table (the loading scene calls it once; lookups fill them on first use too).
    static void Init();

    static const std::vector<std::string>& getNormalID();      // "1" ... "6"
    static std::string normalToUrlImg(const std::string& id);  // "other" entry for unknown ids
    static std::string normalToColor(const std::string& id);
    static constexpr float dropScore = 100;

    // Colours of the "&"-parts of an id: a one-character part itself, the third character of a
    // three-character part, nothing for other parts.
    static std::vector<std::string> GetColorArr(const std::vector<std::string>& idArr);
    static Q5_07_MoTaVe_originalBallTypeProperty getCurOriginalProp(BallType type);
    static Q5_07_MoTaVe_coverTypeProperty getCurOriginalProp(CoverType type);
    template <class Random>
    static std::string getNormalIDAndRandom(Random& random) {
        return getNormalID()[static_cast<size_t>(random.range(0, 6))];
    }
    static Q5_07_MoTaVe_CoverAndOriginal getCurTypeByID(std::string_view id);
    // getCurTypeByID without the per-thread cache.
    static Q5_07_MoTaVe_CoverAndOriginal parseId(const std::string& id);
    // A colour both ids share, or none; snipe ids ("15&") share nothing unless isIncludeSnipe.
    static std::optional<std::string> judgeCanEli(std::string_view id1, std::string_view id2,
                                                  bool isIncludeSnipe);
    // The hit arriving now finishes the ball.
    static bool jdgEliOv(const Q5_07_MoTaVe_coverTypeProperty& curcoverInfo, int eliStartueInd,
                         bool isBeInitiative, bool isBeProp);
    static bool jdgEliOv(int eliStartueInd, bool isBeInitiative, bool isBeProp);
    // The ball is a colour ball that must be cleared to win.
    static bool jdgEliOverCanEnd(bool curOriginalInfoShouldEliOver,
                                 const Q5_07_MoTaVe_coverTypeProperty& curcoverInfo);
    static bool jdgEliOverCanEnd(bool curOriginalInfoShouldEliOver) { return curOriginalInfoShouldEliOver; }

    // Fast forms of the colour tests.
    static ColourMask colourMaskOf(std::string_view id);
    static bool isSnipeId(std::string_view id) { return id.find("15&") != std::string_view::npos; }
    static bool isNormalColourId(std::string_view id) {
        return id.size() == 1 && id[0] >= '1' && id[0] <= '6';
    }

    // Skeleton folder of an animated element or cover art name ("ice" -> "bingkuai"), empty when none.
    static std::string skeletonFolder(std::string_view name);
    // Name the loaded skeleton data carries: folder + "_SkeletonData" (empty when the name has no skeleton).
    static std::string GetBallSkeName(std::string_view name);
};

std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace bubble
