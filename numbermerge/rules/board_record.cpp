/*
 * Turns a board into two JSON grids, values and coin flags, and reads them back. Both grids cover
 * all eight rows, the overflow row included. Reading checks text, shape and then each cell, and
 * the first failure ends it with an error text and no board.
 */
#include "numbermerge/rules/board_record.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace merge {

std::string mapInfoJson(const Board& board) {
    nlohmann::json grid = nlohmann::json::array();
    for (int row = 0; row < kJudgeRows; ++row) {
        nlohmann::json line = nlohmann::json::array();
        for (int col = 0; col < kCols; ++col) line.push_back(board.at(row, col).value);
        grid.push_back(std::move(line));
    }
    return grid.dump();
}

std::string coinInfoJson(const Board& board) {
    nlohmann::json grid = nlohmann::json::array();
    for (int row = 0; row < kJudgeRows; ++row) {
        nlohmann::json line = nlohmann::json::array();
        // A coin counts only on an occupied cell; the reader applies the same rule, so a stray
        // flag is dropped both ways.
        for (int col = 0; col < kCols; ++col)
            line.push_back(board.at(row, col).occupied() && board.at(row, col).coin);
        grid.push_back(std::move(line));
    }
    return grid.dump();
}

namespace {

// Checked in full before any cell is read, because the loops below index rows and columns without
// further tests.
bool gridShape(const nlohmann::json& grid) {
    if (!grid.is_array() || grid.size() != static_cast<size_t>(kJudgeRows)) return false;
    for (const auto& line : grid)
        if (!line.is_array() || line.size() != static_cast<size_t>(kCols)) return false;
    return true;
}

// The caller logs the one line that says why a record is dropped, so the parse itself stays quiet.
std::optional<nlohmann::json> parseQuietly(std::string_view text) {
    // Measured on the raw text, so input nested too deeply never reaches the parser.
    if (eng::jsonNestingDepth(text) > eng::kMaxJsonDepth) return std::nullopt;
    // With exceptions switched off, bad text comes back as a discarded value instead of a throw.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace

RecordResult parseSavedBoard(std::string_view mapInfo, std::string_view coinInfo) {
    RecordResult result;
    auto values = parseQuietly(mapInfo);
    if (!values) {
        result.error = "the board does not parse";
        return result;
    }
    if (!gridShape(*values)) {
        result.error = "the board is not 8 rows of 5";
        return result;
    }
    std::optional<nlohmann::json> coins;
    // Empty coin text is accepted and means no coins, but text that is present and malformed
    // rejects the whole record.
    if (!coinInfo.empty()) {
        coins = parseQuietly(coinInfo);
        if (!coins || !gridShape(*coins)) {
            result.error = "the coin flags are not 8 rows of 5";
            return result;
        }
    }
    Board board;
    for (int row = 0; row < kJudgeRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const auto& v = (*values)[static_cast<size_t>(row)][static_cast<size_t>(col)];
            // Refuses 2.0 as well, since JSON text with a decimal point parses as a float.
            if (!v.is_number_integer()) {
                result.error = "a cell is not a whole number";
                return result;
            }
            const std::int64_t value = v.get<std::int64_t>();
            // Allows 0 and the powers from 2 to 2^30, which fit the int of a cell. 1 is refused
            // although it is a power of two, and 6 because log2Exact gives -1.
            if (value != 0 && (value < 2 || value > (std::int64_t{1} << 30) || log2Exact(value) < 1)) {
                result.error = "a cell holds " + std::to_string(value) + ", no power of two";
                return result;
            }
            Cell& cell = board.at(row, col);
            cell.value = static_cast<int>(value);
            if (coins) {
                const auto& flag = (*coins)[static_cast<size_t>(row)][static_cast<size_t>(col)];
                if (!flag.is_boolean()) {
                    result.error = "a coin flag is not true or false";
                    return result;
                }
                cell.coin = cell.occupied() && flag.get<bool>();
            }
        }
    }
    // Handed over only once every cell has passed, so an error never comes with a half-filled
    // board.
    result.board = board;
    return result;
}

}  // namespace merge
