#pragma once
// One level of the bubble shooter as logic: the board build from the level record, the scroll that keeps the
// lowest rows near the top edge, the shot settled at once (dispatch by kind, clears, drops, spreads, the
// queue's draw and the tray's advance), the combo, scores and stars, the end test, the won level's drop and
// bonus, the revive and extra balls. The scene replays a shot's steps with its own waits.
#include <optional>
#include <string>
#include <vector>

#include "bubble/rules/level_file.h"
#include "bubble/rules/queue.h"

namespace bubble {

struct ShotReport {
    // "eli", "flashZD", "unver", "bomb", "vortex", "fire", "snipe", or empty (nothing fired).
    std::string curOperateType;
    BallRef shotBall;
    BallType curBallType = BallType::normalBall;
    std::vector<Vec2> flightPath;  // board space: the path the view flies (snipe or fire stop applied)
    int droppoint = -1;
    BallRef curSnipeBall;
    bool isShouldSaveSelf = false;  // the shot ball stays on the board
    std::string droppointSound;     // "kongji" or "shitou" when the ball settles without effect
    ShotSteps steps;                // in replay order
    int cleared = 0;                // balls finished by the shot
    int dropped = 0;                // balls dropped by it
    int score = 0;                  // points of the shot (clears, drops, prop score)
    int comboNum = 0;               // after the shot
    bool extended = false;          // the spreading covers spread
    bool propFromFree = false;      // a loaded prop came from a free button (not from the stock)
    int gameEndType = 0;            // after the shot's end test
    bool lostSupportGift = false;   // a gift ball was hit or dropped
};

class Q5_07_MoTaVe_GameRules {
  public:
    using Geometry = Q5_07_MoTaVe_BoardGeometry;

    explicit Q5_07_MoTaVe_GameRules(eng::Random& random)
        : gridOperateManager(gridManager), random_(&random) {}
    Q5_07_MoTaVe_GameRules(const Q5_07_MoTaVe_GameRules&) = delete;
    Q5_07_MoTaVe_GameRules& operator=(const Q5_07_MoTaVe_GameRules&) = delete;

    // Builds `level` as shown level `curLV`: the rows, the extra empty row, the first draw, the full tray
    // and the first scroll. Returns false (with a log line) for a board that cannot be built.
    bool gameStart(const Q5_07_MoTaVe_Stct_levelData& level, int curLV);

    // The board holder's target y after a change (the lowest rows near the top edge); updates the visible
    // band. Returns the target.
    float moveBallPaKeep();
    Q5_07_MoTaVe_getShowLineRangeReturnStrReturnStr getShowLineRange() const;

    // Fires the front ball along `vecArr` (board space, the launcher first) into cell `droppoint`.
    ShotReport shootBall(const std::vector<Vec2>& vecArr, int droppoint);

    // 0 playing, 1 won, 2 lost (balls left, no shot left, empty tray).
    int judgeGameEnd();
    // The won level's drop of every remaining ball (once).
    ShotSteps doDropWhenGameEnd();
    // Points of the won level's end for the shots left: n × (25n + 25).
    static int residualBonus(int shotsLeft) { return shotsLeft * (25 * shotsLeft + 25); }
    // Stars for a score: one per threshold strictly below it.
    static int starsFor(int score, const std::vector<int>& rec);
    static int addPropScore(int eliNum) { return eliNum <= 0 ? 20 : 20 * eliNum + 30; }

    // The knock-back around a settled shot at cell curGridIndex, centre pos: each shown settled ball within
    // five rings with its push strength and delay (6 at once next to the shot, down to 0.3 after 0.04 s).
    struct Knock {
        BallRef ball;
        float strength = 0;
        float delay = 0;
    };
    std::vector<Knock> addForceInSideBall(int curGridIndex, Vec2 pos) const;
    // The few-balls offer may open: playing, 10 or fewer shots left, a must-clear ball left, not shown yet
    // in this visit of the scene (`shownBefore`).
    bool shouldOfferFewBalls(bool shownBefore) const;

    // Loads the prop kind into the front ball (normalBall unloads). False when the tray is empty.
    bool setProp(BallType propType);
    // The swap button.
    bool ClickReplaceShootBall();
    // The revive: extra shots, the end undone, a new tray.
    void resurgence(int giveBallNum);
    void giveAwayBallInGaming(int ballNum);

    Q5_07_MoTaVe_gridManager gridManager;
    Q5_07_MoTaVe_gridOperateManager gridOperateManager;
    Q5_07_MoTaVe_shooterQueue queue;
    Q5_07_MoTaVe_Stct_levelData levelConfig;
    int curLV = 1;
    int gameEndType = 0;
    int comboNum = 0;
    int score = 0;
    int residueBallNum = 0;
    bool hasDrop = false;
    bool curLvHasSnipe = false;
    int lastHaveBallLine = 0;
    float topY = 640;          // half the play area's height
    bool isDoMoveAni = false;  // board slides in from above (changes which rows get views first)
    float boardY = 0;          // acturallPaPos.y
    float canvasHei = 1280;
    // The gift cell of the level (-1 when none) and whether gifts are due on this level.
    int giftCellIndex = -1;

  private:
    std::vector<std::string> showColours() const;
    void afterShotQueue(ShotReport& report);
    eng::Random* random_;
};

// Data level of a shown level (levels above 2160 replay 51 .. 2160 without end).
int dataLevelOf(int shownLevel);
// Level file number of a data level (100 a file).
inline int levelFileOf(int dataLevel) {
    return (dataLevel - 1) / 100 + 1;
}

}  // namespace bubble
