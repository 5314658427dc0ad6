/*
 * Reads a level from JSON, refuses one that cannot be solved as drawn, and locates level files by
 * number. parseLevel uses readGrid for the shape of each matrix and levelProblem for how the
 * pieces and the stage fit together. Stage codes from 2 up are unique open cells, and a piece
 * lists the codes it covers, so the data carries its own solution.
 */
#include "blockmodes/picturepuzzle/rules/puzzle_level.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace puzzle {

namespace {

// Accepts a non-empty list of non-empty rows within kMaxSide. Rows may still differ in length
// here; levelProblem refuses that later.
std::optional<Grid> readGrid(const nlohmann::json& value) {
    if (!value.is_array() || value.empty()) return std::nullopt;
    Grid grid;
    for (const auto& row : value) {
        if (!row.is_array() || row.empty() || static_cast<int>(row.size()) > kMaxSide) return std::nullopt;
        std::vector<int> cells;
        for (const auto& cell : row) {
            if (!cell.is_number_integer()) return std::nullopt;
            // Read as 64 bits so the range test sees the value before narrowing: 3000000000 is
            // refused instead of wrapping to some other int.
            const auto v = cell.get<std::int64_t>();
            if (v < 0 || v > 1'000'000) return std::nullopt;
            cells.push_back(static_cast<int>(v));
        }
        grid.push_back(std::move(cells));
    }
    if (static_cast<int>(grid.size()) > kMaxSide) return std::nullopt;
    return grid;
}

}  // namespace

// Returns the first problem found as text, or an empty string for a playable level.
std::string levelProblem(const PuzzleLevel& level) {
    if (level.stage.empty() || level.cols() == 0) return "empty stage";
    if (level.rows() > kMaxSide || level.cols() > kMaxSide) return "stage too large";
    std::map<int, Cell> openCells;
    for (int r = 0; r < level.rows(); ++r) {
        if (static_cast<int>(level.stage[r].size()) != level.cols()) return "stage rows differ in length";
        for (int c = 0; c < level.cols(); ++c) {
            const int code = level.stage[r][c];
            // Codes 0 and 1 are not open cells and may repeat; a repeated code from 2 up would
            // leave a piece cell with two possible homes.
            if (code >= 2 && !openCells.emplace(code, Cell{r, c}).second)
                return "open cell " + std::to_string(code) + " appears twice";
        }
    }
    if (openCells.empty()) return "no open cell";
    if (level.block.empty()) return "no piece";
    std::set<int> named;
    for (size_t p = 0; p < level.block.size(); ++p) {
        const Grid& piece = level.block[p];
        const std::string which = "piece " + std::to_string(p + 1);
        if (piece.empty() || piece.front().empty()) return which + " is empty";
        std::optional<Cell> home;
        bool any = false;
        for (int i = 0; i < static_cast<int>(piece.size()); ++i) {
            if (piece[i].size() != piece.front().size()) return which + " has rows of different lengths";
            for (int j = 0; j < static_cast<int>(piece[i].size()); ++j) {
                const int id = piece[i][j];
                if (id == 0) continue;
                any = true;
                auto found = openCells.find(id);
                if (found == openCells.end()) return which + " names no open cell with " + std::to_string(id);
                // The set spans all pieces, so one code cannot be used twice, whether by two
                // pieces or within one.
                if (!named.insert(id).second)
                    return which + " overlaps another piece at " + std::to_string(id);
                // Each cell implies where the piece's top left corner lies, and all must agree.
                // Code 7 at stage (3,4) and piece (1,0) gives (2,4); code 8 at stage (3,5) and
                // piece (1,1) gives (2,4) too. Were code 8 at stage (4,5), it would give (3,4) and
                // the piece would be refused.
                const Cell origin{found->second.row - i, found->second.col - j};
                if (home && (home->row != origin.row || home->col != origin.col))
                    return which + " does not lie on the stage as drawn";
                home = origin;
            }
        }
        if (!any) return which + " has no cell";
    }
    // Every named code is an open cell and counted once, so equal sizes mean full coverage.
    if (named.size() != openCells.size()) return "the pieces leave open cells uncovered";
    return {};
}

std::optional<PuzzleLevel> parseLevel(std::string_view text, std::string_view source) {
    auto json = eng::parseJson(text, source);
    if (!json) return std::nullopt;  // parseJson logged it
    PuzzleLevel level;
    std::string problem;
    if (!json->is_object()) {
        problem = "not an object";
    } else {
        // The name is optional: when absent or not a string, the level keeps its default.
        if (auto found = json->find("level"); found != json->end() && found->is_string())
            level.level = found->get<std::string>();
        auto stage = json->contains("stage") ? readGrid((*json)["stage"]) : std::nullopt;
        if (!stage)
            problem = "no valid stage";
        else
            level.stage = std::move(*stage);
        if (problem.empty()) {
            // A missing list becomes a null value, which fails the array test below like any other
            // wrong type.
            const auto& blocks = json->contains("block") ? (*json)["block"] : nlohmann::json();
            if (!blocks.is_array()) problem = "no piece list";
            for (size_t p = 0; problem.empty() && p < blocks.size(); ++p) {
                auto piece = readGrid(blocks[p]);
                if (!piece)
                    problem = "piece " + std::to_string(p + 1) + " is not a matrix of cells";
                else
                    level.block.push_back(std::move(*piece));
            }
        }
        // The cross checks run only when both stage and pieces were read.
        if (problem.empty()) problem = levelProblem(level);
    }
    if (!problem.empty()) {
        eng::logWarn("puzzle level ", source, " refused: ", problem);
        return std::nullopt;
    }
    return level;
}

// Writes the three keys parseLevel reads; the ordered type keeps them in this order.
std::string levelToJson(const PuzzleLevel& level) {
    nlohmann::ordered_json json;
    json["level"] = level.level;
    json["stage"] = level.stage;
    json["block"] = level.block;
    return eng::dumpJson(json);
}

const kit::LevelCatalogue& levelCatalogue() {
    static const kit::LevelCatalogue catalogue{.game = "picture puzzle",
                                               .count = kLevelCount,
                                               .filePattern = "Q5_BPuzzle/config/level{level}",
                                               .past = kit::PastTheEnd::WrapToFirst};
    return catalogue;
}

// Maps a level number to the one whose file is played, following the catalogue's wrap rule; empty
// when the catalogue has no place for it.
std::optional<int> wrapLevel(int level) {
    const kit::LevelLookup lookup = levelCatalogue().locate(level);
    if (!lookup) return std::nullopt;
    return lookup.place->level;
}

// Does no wrapping, so a number past the last level must go through wrapLevel first; 12 gives
// "Q5_BPuzzle/config/level12".
std::string levelPath(int level) {
    return "Q5_BPuzzle/config/level" + std::to_string(level);
}

}  // namespace puzzle
