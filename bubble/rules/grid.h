#pragma once
// The hexagonal board: the layout of every cell (row 0 at the top, full and offset rows alternating), the
// occupied cells, position <-> cell <-> running index, the ring and disk walks, the same-colour flood through
// mixes and the support search from row 0.
#include <map>
#include <string>
#include <vector>

#include "bubble/rules/cell_record.h"

namespace bubble {

struct Q5_07_MoTaVe_judgePosInBallReturnStr {
    Q5_07_MoTaVe_Stct_GridInfo gridInfo;
    bool haveBall = false;
};

// Balls of a disk walk by ring key (1 .. radius); keys without balls are absent.
using RingMap = std::map<int, std::vector<BallRef>>;

class Q5_07_MoTaVe_gridManager {
  public:
    using Geometry = Q5_07_MoTaVe_BoardGeometry;

    // New empty layout and occupied map.
    void clearGrid();
    // Appends one layout row (the level build, the extra row under the board).
    void addLine(std::vector<Q5_07_MoTaVe_Stct_GridInfo> row);
    // Appends the empty row under the last data row (opposite parity of the last row).
    void addEmptyLineBelow();

    void putBallInGrid(int line, int lie, const BallRef& ball);
    void clearBallByLineAndLie(int line, int lie);
    // A shot released at running index dropInde: landing in the last row appends a new empty row.
    void shootBallInGrid(int dropInde);

    Vec2 getPosByLineAndLie(int line, int lie) const;
    Q5_07_MoTaVe_Stct_GridInfo getGridInfoByIndex(int index) const;
    // Row and column of a running index; false when it lies outside the layout.
    bool lineAndLieOf(int index, int& line, int& lie) const;
    Q5_07_MoTaVe_Stct_GridInfo getGridInfoByPos(Vec2 pos, bool isCanOut) const;
    Q5_07_MoTaVe_judgePosInBallReturnStr judgePosInBall(Vec2 pos, bool isShowLog = false) const;
    // The clamped cell under a board position (getGridInfoByPos without leaving the layout), as row and
    // column only: the aim marches probe it every few units.
    void locate(Vec2 pos, int& line, int& lie) const;
    float getDisDiffX() const { return Geometry::ballOccupyX * 0.5f; }

    // Up to six neighbours that are shown (the cover spreading's neighbours).
    std::vector<BallRef> findBallInSideOneCycle(const Q5_07_MoTaVe_Stct_GridInfo& curGridInfo) const;
    RingMap findBallInSideByIndex(int curGridIndex, int cycleIndex, bool isIncludeGrid = true) const;
    std::vector<Q5_07_MoTaVe_GridInfoPBLL> findBallInSideByIndexToShowRange(int curGridIndex,
                                                                            int cycleIndex) const;
    // Ring-1 neighbours in ring order (right, left, lower-left, upper-left, lower-right, upper-right).
    void ringOne(int line, int lie, std::vector<BallRef>& out) const;

    // Same-colour flood: grows eliminateBall from the frontier cells by colour shared with curID.
    std::vector<BallRef> findBallSamveInSideByIndex(const std::string& curID,
                                                    std::vector<BallRef> eliminateBall,
                                                    std::vector<BallRef> hasFindBall,
                                                    std::vector<int> nextJudgeGrid) const;
    // The same with the frontier cell's layout id as a second colour test (the universal ball).
    std::vector<BallRef> findBallSamveInSideByIndexUnver(const std::string& curID,
                                                         std::vector<BallRef> eliminateBall,
                                                         std::vector<BallRef> hasFindBall,
                                                         std::vector<int> nextJudgeGrid) const;
    // Balls of `allBall` (in its order) not connected to row 0, as if the `removed` balls were gone; the grid
    // is not changed. A board whose row 0 never held a ball has no support: every ball is unsupported.
    std::vector<BallRef> findUnsupported(const std::vector<BallRef>& allBall,
                                         const std::vector<BallRef>& removed = {}) const;

    const BallRef& ballAt(int line, int lie) const;
    bool occupied(int line, int lie) const { return ballAt(line, lie) != nullptr; }
    int lineCount() const { return static_cast<int>(gridInfo.size()); }
    int lineWidth(int line) const {
        return line >= 0 && line < lineCount() ? static_cast<int>(gridInfo[static_cast<size_t>(line)].size())
                                               : 0;
    }
    // Whether the row's occupied map was ever made (a ball was put into it).
    bool lineMapExists(int line) const {
        return line >= 0 && line < static_cast<int>(rowMapMade_.size()) &&
               rowMapMade_[static_cast<size_t>(line)];
    }
    int cellCount() const;

    std::vector<std::vector<Q5_07_MoTaVe_Stct_GridInfo>> gridInfo;
    bool isNearLeftInFirstLine = true;

  private:
    // Column half a cell to the left in the rows next to `line`.
    int halfLeftColumn(int line, int lie) const { return (line % 2 == 0) ? lie - 1 : lie; }
    std::vector<BallRef> flood(const std::string& curID, bool unver, std::vector<BallRef> eliminateBall,
                               std::vector<BallRef> hasFindBall, std::vector<int> nextJudgeGrid) const;

    // gridBallInfo: occupied cells by [line][lie].
    std::vector<std::vector<BallRef>> gridBallInfo_;
    std::vector<char> rowMapMade_;
    mutable std::vector<char> connectedScratch_;
    mutable std::vector<std::pair<int, int>> frontierScratch_;
};

}  // namespace bubble
