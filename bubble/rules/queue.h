#pragma once
// The shooter's two balls: first the level's fixed colours (`array`), then colours drawn with weights from
// the must-clear balls on screen; the advance after a shot, the swap and the recolouring of tray balls whose
// colour has left the board.
#include <optional>
#include <string>
#include <vector>

#include "bubble/rules/operations.h"
#include "engine/core/random.h"

namespace bubble {

class Q5_07_MoTaVe_shooterQueue {
  public:
    static constexpr int trayNum = 2;

    // A level starts: the fixed colours are copied, the tray emptied, nextBallID cleared.
    void startLevel(const std::vector<int>& array);
    void clearShootBall() { shootBallDataInfo.clear(); }

    // The draw: entries from the shown must-clear balls in rows lowLine..heiLine; sets nextBallID (and
    // secondBallID at the first draw of a scene visit).
    void baseRuleIncludeBall(const std::vector<BallRef>& shownBalls, int lowLine, int heiLine,
                             eng::Random& random);
    static std::string getChanceByRateTable(const std::vector<Q5_07_MoTaVe_normalInfoStr>& a,
                                            eng::Random& random);
    // Colours of the shown balls in the rows lastHaveBallLine up to 6 rows above, lowest row first.
    static std::vector<std::string> findCurShowColor(const Q5_07_MoTaVe_gridManager& grid,
                                                     int lastHaveBallLine);

    // Makes one tray ball for slot `index` and appends it.
    BallRef cloneBallInShoot(int index, bool isInit, const std::vector<std::string>& showColours,
                             eng::Random& random);
    // -2: fill the tray; -1: advance after a shot (a new ball while the tray holds fewer balls than shots
    // left); returns whether a ball was made.
    void fillTray(const std::vector<std::string>& showColours, eng::Random& random);
    bool advance(int residueBallNum, bool canCreatorNewBall, const std::vector<std::string>& showColours,
                 eng::Random& random);
    // The swap: front and waiting ball change places; refused with one ball or none.
    bool swap();
    // Recolours tray balls whose colour has left the board (only once the fixed colours are used up).
    void changeShootBallID(const std::vector<std::string>& showColours, eng::Random& random);
    // Takes the front ball out of the tray for a shot.
    BallRef takeFront();
    const BallRef& front() const { return shootBallDataInfo.front(); }
    bool empty() const { return shootBallDataInfo.empty(); }

    std::vector<BallRef> shootBallDataInfo;
    BallRef shootCenterBallDataInfo;
    std::optional<std::string> nextBallID;
    std::optional<std::string> secondBallID;
    std::vector<int> curShootInfo;
    int curShootInd = 0;

  private:
    void refreshCenter();
};

}  // namespace bubble
