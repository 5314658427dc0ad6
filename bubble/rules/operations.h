#pragma once
// Every change of the board: the ball lists, clears with their cover steps and scores, drops of the balls
// that lost their support, the spreading covers, the visible band, and the special balls' reaches and
// effects. Each operation settles at once and appends what happened to a step list that the view replays.
#include <map>
#include <optional>
#include <vector>

#include "bubble/rules/grid.h"

namespace bubble {

enum class StepKind {
    Clear,       // ball cleared: score, effectType (0/1 bomb hit, 2 normal clear), colour of the effect
    CoverStep,   // ball's cover took one step: coverStep is the step just taken
    Drop,        // ball lost its support (or the won level drops it): score 100
    Spread,      // ball received a spreading cover
    PropSelf,    // a prop ball's own end: effectType 1 flash, 3 bomb, 4 universal
    FireHit,     // ball burnt by the fire ball: score 10 when finished, coverStep the step index
    Swallow,     // the shot ball went into the vortex `other`
    SnipeCatch,  // the snipe `other` caught the shot ball
    Settle,      // the shot ball settled in its cell without effect; sound names "kongji" or "shitou"
};

struct ShotStep {
    StepKind kind = StepKind::Clear;
    BallRef ball;
    BallRef other;
    int score = 0;
    int effectType = 2;
    int coverStep = 0;
    bool finished = false;  // FireHit: the ball is gone
    std::string colour;     // Clear: tint of the effect
    std::string sound;      // Settle: "kongji" / "shitou"; first Clear of a group: "eli"
    bool gift = false;      // the ball carried a gift (the award panel opens)
};
using ShotSteps = std::vector<ShotStep>;

struct Q5_07_MoTaVe_getShowLineRangeReturnStrReturnStr {
    int lowLine = 0;
    int heiLine = 0;
};

struct Q5_07_MoTaVe_getFireBallHappendBallReturnStr {
    std::vector<BallRef> eliBall;
    Vec2 stopedPoint;
};

struct Q5_07_MoTaVe_getSnipeHappendBallReturnStr {
    BallRef curSnipeBall;
    Vec2 curVec;
    int curVecInd = -1;
};

// What one elimination did (the shot handling reads it for the combo and the end test).
struct EliminateReport {
    int cleared = 0;
    int dropped = 0;
    int score = 0;
};

class Q5_07_MoTaVe_gridOperateManager {
  public:
    explicit Q5_07_MoTaVe_gridOperateManager(Q5_07_MoTaVe_gridManager& grid) : grid_(grid) {}

    void clearData();
    void addBall(const BallRef& ballinfo) { machineBallAdd(ballinfo); }
    void machineBallAdd(const BallRef& info);
    void removeBallInGrid(int line, int lie, const BallRef& ball);
    // The same for many balls at once (one pass over the lists).
    void removeBallsInGrid(const std::vector<BallRef>& balls);
    void addExtrendBall(int ind, const BallRef& ballInfo);
    void removeExtendBall(const BallRef& removeBall);

    // Clears the listed balls hit by curBall; unsupported balls drop; steps appended.
    EliminateReport eliminateBall(const std::vector<BallRef>& eliminateBall, const BallRef& curBall,
                                  bool isFullyEliAll, int type, ShotSteps& steps);
    // Removes every ball not connected to row 0 and appends a Drop step for each; returns them.
    std::vector<BallRef> dropUnsupported(ShotSteps& steps);
    void doDrop(const BallRef& ball, ShotSteps& steps);
    // A won level: every remaining ball drops.
    int doDropWhenGameEnd(ShotSteps& steps);
    // Every spreading group spreads once onto a neighbour in the visible band.
    void extendHappend(int lowLine, ShotSteps& steps);
    void doExtend(int groupIndex, std::vector<BallRef>& extendList, int lowLine, ShotSteps& steps);
    // Marks which balls are in the visible band for board offset y (|y + posY| <= canvas half + reuse
    // distance); returns the balls that entered and the balls that left it.
    struct ReuseResult {
        std::vector<BallRef> entered;
        std::vector<BallRef> left;
    };
    ReuseResult reuseBall(float boardY, float canvasHei);

    // Special balls: reaches (at release) and effects (on arrival).
    std::vector<BallRef> getBallHappendBall(const BallRef& ball, int bombCycle = 2);
    EliminateReport bombFunc(const BallRef& ball, std::vector<BallRef> happenBalls, ShotSteps& steps);
    std::vector<BallRef> getflashBallHappendBall(bool isBeProactive, const BallRef& flashBall) const;
    EliminateReport flashBallFunc(const BallRef& flashBall, std::vector<BallRef> shouldEliArr,
                                  ShotSteps& steps);
    std::vector<BallRef> getUniversalHappendBall(const BallRef& ball) const;
    EliminateReport universalHappendBall(const BallRef& univerBall, std::vector<BallRef> happenBalls,
                                         ShotSteps& steps);
    void eliminatePropBall(const BallRef& ball, int type, ShotSteps& steps);
    Q5_07_MoTaVe_getFireBallHappendBallReturnStr getFireBallHappendBall(const std::vector<Vec2>& roadPoint,
                                                                        float canvasHei = 1280) const;
    // The burn itself (the flying ball starts its last stretch); returns the number finished.
    int fireBallFunc(const std::vector<BallRef>& fireBalls, ShotSteps& steps);
    Q5_07_MoTaVe_getSnipeHappendBallReturnStr getSnipeHappendBall(const std::vector<Vec2>& roadPoint) const;
    static BallRef changeShootBallInfo(const BallRef& ball, const std::string& id);

    std::vector<BallRef> allBall;
    std::vector<BallRef> showBall;
    std::map<int, std::vector<BallRef>> extendAllList;
    std::vector<BallRef> snipeBall;
    // Whether any ball on the board must still be cleared.
    bool anyMustClear() const;

  private:
    Q5_07_MoTaVe_gridManager& grid_;
};

}  // namespace bubble
