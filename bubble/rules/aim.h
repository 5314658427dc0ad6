#pragma once
// The shot path and the aim line as data: the trace toward the finger with its wall bounces (ending on the
// board's top line), and the marches along it that find where the dotted line stops (the first occupied
// cell) and where the ball lands (the last empty cell before it). Points are in play-area space; the board
// holder's y (`curSendSidePosY`) turns them into board space.
#include <vector>

#include "bubble/rules/grid.h"

namespace bubble {

struct Q5_07_MoTaVe_getRefractionPointsReturnStr {
    bool canSend = false;
    std::vector<Vec2> linePos;  // the dotted line: start, the first bounces, its end
    std::vector<Vec2> ballPos;  // the ball's path: start, every bounce, the point on the top line
    float angle = 0;
};

struct AimSettings {
    Vec2 lineStartPos{0, -480};  // the launcher point
    float smallestAngle = 10;    // the window is (smallestAngle, 180 - smallestAngle), both ends refused
    int reflectLimiteNum = 2;    // bounces the drawn line shows (0 counts as 2)
    float lineLimiteLen = 0;     // 0: no length limit of the drawn line
    float curSendSidePosX = Q5_07_MoTaVe_BoardGeometry::curSendSidePosX(false);
    float curSendSidePosY = 0;  // the board holder's y: the top line of the path
    float biggestAngle() const { return 180 - smallestAngle; }
};

// The trace toward `target` (the touch manager's getRefractionPoints).
Q5_07_MoTaVe_getRefractionPointsReturnStr getRefractionPoints(Vec2 target, const AimSettings& settings);

// The two marches of the aim line over the current board.
struct Q5_07_MoTaVe_graphicMarch {
    float aniSpeed = 6;  // landing march step
    float speed = 3;     // line march step

    // Results of doMovePrepare.
    std::vector<Vec2> acturllyLinePoint;  // the dotted line as drawn (cut at the first occupied cell)
    std::vector<Vec2> ballPoint;          // the flight points to the landing cell (play-area space)
    int droppoint = -1;                   // running index of the landing cell
    float totleLen = 0;
    float ballTotleLen = 0;
    Vec2 lastStopPos;

    // `boardY` is the board holder's y; `fireLoaded` ends the flight on the marched point itself.
    void doMovePrepare(const Q5_07_MoTaVe_gridManager& grid, const std::vector<Vec2>& linePosRoad,
                       const std::vector<Vec2>& ballPosRoad, float boardY, bool fireLoaded);
    // The point half a spacing before endPos, walking back along ballPoint.
    Vec2 lastBallPointDeal(Vec2 endPos) const;
    // ballPoint turned into board space (each y less boardY), as the shot takes it.
    std::vector<Vec2> ballPointOnBoard(float boardY) const;

  private:
    void lineMarch(const Q5_07_MoTaVe_gridManager& grid, const std::vector<Vec2>& road, float boardY);
    void landingMarch(const Q5_07_MoTaVe_gridManager& grid, const std::vector<Vec2>& road, float boardY,
                      bool fireLoaded);
};

}  // namespace bubble
