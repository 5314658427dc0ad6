/*
 * Maps level numbers to files and entries, and turns level JSON into checked JewelLevel records
 * and back. parseLevelEntry and parseLevelFile both hand their records to parseLevelRecord, which
 * checks the members, then the shape and number range of the board, and lastly calls boardFault
 * for the rules between cells. The first failure ends the parse through refuse, so a caller gets
 * either a complete level or nothing. The board checks uphold what the jewel lookup in play relies
 * on, so the two must change together.
 */
#include "blockmodes/jewel/rules/jewel_level.h"

#include <nlohmann/json.hpp>

#include "blockmodes/jewel/rules/jewel_board.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace jewel {

namespace {

// Jewel codes run from 11 to 19 and 21 to 29; 20 fails because a side of 0 covers no cell.
bool knownCode(int code) {
    if (code == BlockCode::Empty || code == BlockCode::Block || code == kHoleCode) return true;
    const int tens = code / 10;
    const int k = code % 10;
    return (tens == 1 || tens == 2) && k >= 1 && k <= 9;
}

// Absent, of the wrong type and out of range all give nullopt. A number written as 5.0 is a float
// to the JSON library and is refused too. The range is tested on the long long, before the cast to
// int could cut the value.
std::optional<int> intMember(const nlohmann::json& record, const char* key, int low, int high) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

// Returning nullopt_t lets one call both log and serve as the return value of functions with
// different optional types.
std::nullopt_t refuse(std::string_view file, int entry, std::string_view why) {
    eng::logWarn("jewel level file ", file, " record ", entry, " refused: ", why);
    return std::nullopt;
}

}  // namespace

const kit::LevelCatalogue& levelCatalogue() {
    static const kit::LevelCatalogue catalogue{.game = "jewel",
                                               .count = kMaxLevel,
                                               .perFile = kLevelsPerFile,
                                               .filePattern = eng::cat(kLevelFolder, "{last}"),
                                               .past = kit::PastTheEnd::ClampToLast};
    return catalogue;
}

int clampLevel(int level) {
    return levelCatalogue().locate(level).place->level;
}

int levelFileNumber(int level) {
    level = clampLevel(level);
    // Integer division rounds up after adding 49: level 50 gives 99 / 50 * 50 = 50, and level 51
    // gives 100 / 50 * 50 = 100.
    return (level + kLevelsPerFile - 1) / kLevelsPerFile * kLevelsPerFile;
}

int levelEntry(int level) {
    return levelCatalogue().locate(level).place->entry;
}

std::string levelFilePath(int level) {
    return levelCatalogue().locate(level).place->file;
}

std::string boardFault(const BlockStage& content) {
    // Must come first: the loops below read all 9x9 cells and index covered without asking the
    // stage for its size.
    if (content.rows() != kSide || content.cols() != kSide) return "the board is not 9x9";
    std::array<bool, kSide * kSide> covered{};
    for (int n = 0; n < kSide; ++n) {
        for (int m = 0; m < kSide; ++m) {
            const int code = content.at(n, m);
            if (!knownCode(code)) return eng::cat("unknown code ", code, " at ", n, ",", m);
            // A 1x1 jewel has no shape to check. Cells marked covered belong to a larger jewel
            // already found whole, so they are not taken for the start of another one.
            if (!isJewelCode(code) || jewelSize(code) < 2 || covered[static_cast<size_t>(n * kSide + m)])
                continue;
            const int k = jewelSize(code);
            // In reading order the first uncovered cell of a large jewel has to be its top-left.
            // Two 12 squares side by side are refused, since the second has a 12 to its left and
            // queryMainBlock could not find its corner. The bounds test keeps the reads below on
            // the board: a 13 in row 7 would need rows up to 9.
            if (!checkMoreCellRender(content, n, m, code) || n + k > kSide || m + k > kSide)
                return eng::cat("jewel ", code, " at ", n, ",", m, " is not a whole square");
            for (int i = 0; i < k; ++i) {
                for (int j = 0; j < k; ++j) {
                    if (content.at(n + i, m + j) != code)
                        return eng::cat("jewel ", code, " at ", n, ",", m, " is not a whole square");
                    covered[static_cast<size_t>((n + i) * kSide + m + j)] = true;
                }
            }
        }
    }
    return {};
}

std::optional<JewelLevel> parseLevelRecord(const nlohmann::json& record, std::string_view file, int entry) {
    if (!record.is_object()) return refuse(file, entry, "not an object");
    JewelLevel level;
    const auto number = intMember(record, "level", 1, kMaxLevel);
    // No flow reads the step count; a record without one takes the default 1.
    const auto step = record.contains("step") ? intMember(record, "step", 1, 10000) : std::optional<int>(1);
    const auto type = intMember(record, "jewelType", 1, 3);
    const auto jewels = intMember(record, "jewelNumber", 0, kSide * kSide);
    // A step that is present but invalid refuses the record; only an absent one gets the default.
    if (!number || !step || !type || !jewels)
        return refuse(file, entry, "level, step, jewelType or jewelNumber missing or out of range");
    level.level = *number;
    level.step = *step;
    level.jewelType = *type;
    level.jewelNumber = *jewels;
    auto content = record.find("content");
    if (content == record.end() || !content->is_array() || content->size() != kSide)
        return refuse(file, entry, "the board is not 9 rows");
    std::vector<std::vector<int>> rows;
    for (const auto& row : *content) {
        if (!row.is_array() || row.size() != kSide) return refuse(file, entry, "a row is not 9 cells");
        std::vector<int>& out = rows.emplace_back();
        for (const auto& cell : row) {
            if (!cell.is_number_integer()) return refuse(file, entry, "a cell is not an integer");
            const auto code = cell.get<long long>();
            // A coarse range test that makes the cast to int lossless; gaps inside the range, such
            // as 20, are left to boardFault.
            if (code < -1 || code > 29) return refuse(file, entry, eng::cat("unknown code ", code));
            out.push_back(static_cast<int>(code));
        }
    }
    level.content = BlockStage::fromRows(rows);
    // Runs on the finished stage, because a jewel's square can only be judged once all rows are
    // in.
    if (std::string fault = boardFault(level.content); !fault.empty()) return refuse(file, entry, fault);
    return level;
}

std::optional<JewelLevel> parseLevelEntry(std::string_view text, std::string_view file, int entry) {
    auto doc = eng::parseJson(text, file);
    if (!doc) return refuse(file, entry, "the file is not JSON");
    if (!doc->is_array() || entry < 0 || static_cast<size_t>(entry) >= doc->size())
        return refuse(file, entry, "the file has no such record");
    // Only the requested record is checked, so a bad neighbour in the same file does not stop this
    // level from loading, unlike in parseLevelFile.
    return parseLevelRecord((*doc)[static_cast<size_t>(entry)], file, entry);
}

std::optional<std::vector<JewelLevel>> parseLevelFile(std::string_view text, std::string_view file) {
    auto doc = eng::parseJson(text, file);
    // Entry 0 in this log line stands for the file as a whole, as no record has been read yet.
    if (!doc || !doc->is_array()) return refuse(file, 0, "the file is not a JSON list");
    std::vector<JewelLevel> levels;
    for (size_t k = 0; k < doc->size(); ++k) {
        auto level = parseLevelRecord((*doc)[k], file, static_cast<int>(k));
        // parseLevelRecord has already logged the reason, so nothing is logged again. An empty
        // list is no failure and gives an empty vector.
        if (!level) return std::nullopt;
        levels.push_back(std::move(*level));
    }
    return levels;
}

// Writes the same member names that parseLevelRecord looks up, so a renamed or added member has to
// change in both. Ice needs no member of its own, as the tens digit of the codes in content
// carries it.
nlohmann::json levelRecordJson(const JewelLevel& level) {
    nlohmann::json record = nlohmann::json::object();
    record["level"] = level.level;
    record["step"] = level.step;
    record["jewelType"] = level.jewelType;
    record["jewelNumber"] = level.jewelNumber;
    record["content"] = level.content.toRows();
    return record;
}

}  // namespace jewel
