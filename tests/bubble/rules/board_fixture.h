#pragma once
// Small boards drawn as text for the rules tests: one string a row, cells separated by spaces, "." empty.
// Rows are padded with empty cells to their full width (11 a full row, 10 an offset row).
#include <sstream>
#include <string>
#include <vector>

#include "bubble/rules/game.h"

namespace bubble::testing {

inline std::string boardText(const std::vector<std::string>& rows) {
    std::string data;
    for (size_t line = 0; line < rows.size(); ++line) {
        std::istringstream in(rows[line]);
        std::vector<std::string> cells;
        for (std::string cell; in >> cell;) cells.push_back(cell == "." ? "0" : cell);
        size_t width = line % 2 == 0 ? 11 : 10;
        while (cells.size() < width) cells.push_back("0");
        if (!data.empty()) data += "|";
        for (size_t i = 0; i < cells.size(); ++i) data += (i ? "," : "") + cells[i];
    }
    return data;
}

inline Q5_07_MoTaVe_Stct_levelData levelOf(const std::vector<std::string>& rows, int shots = 30,
                                           std::vector<int> array = {}) {
    Q5_07_MoTaVe_Stct_levelData level;
    level.data = boardText(rows);
    level.num = shots;
    level.array = std::move(array);
    level.rec = {100, 200, 300};
    return level;
}

// A game on a board, level 1 (no gift), fixed seed.
struct BoardGame {
    eng::Random random{7};
    Q5_07_MoTaVe_GameRules rules{random};
    explicit BoardGame(const std::vector<std::string>& rows, int shots = 30, std::vector<int> array = {}) {
        rules.gameStart(levelOf(rows, shots, std::move(array)), 1);
    }
    int cell(int line, int lie) const { return cellAt(line, lie).curInd; }
    const Q5_07_MoTaVe_Stct_GridInfo& cellAt(int line, int lie) const {
        return rules.gridManager.gridInfo.at(static_cast<size_t>(line)).at(static_cast<size_t>(lie));
    }
    // Loads `id` into the front ball (a colour id recolours it, a prop id arms the prop).
    void load(const std::string& id) {
        auto& front = rules.queue.shootBallDataInfo.front();
        if (Q5_07_MoTaVe_newElementData::isNormalColourId(id)) {
            front->setIds(id);
            front->ballTypeInShoot = BallType::normalBall;
        } else {
            rules.setProp(Q5_07_MoTaVe_newElementData::getCurTypeByID(id).curOriginalInfo.type);
        }
    }
    // Fires the front ball straight into a cell (a path from below to the cell centre).
    ShotReport shootInto(int line, int lie, const std::string& id = "") {
        if (!id.empty()) load(id);
        Vec2 target = cellAt(line, lie).pos();
        return rules.shootBall({{target.x, target.y - 600}, target}, cell(line, lie));
    }
    bool has(int line, int lie) const { return rules.gridManager.occupied(line, lie); }
    std::string idAt(int line, int lie) const {
        const auto& b = rules.gridManager.ballAt(line, lie);
        return b ? b->actuallyId : ".";
    }
    int balls() const { return static_cast<int>(rules.gridOperateManager.allBall.size()); }
};

inline int countSteps(const ShotReport& report, StepKind kind) {
    int n = 0;
    for (const auto& s : report.steps) n += s.kind == kind;
    return n;
}

}  // namespace bubble::testing
