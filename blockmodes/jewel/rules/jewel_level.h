#pragma once
// The jewel levels: 5,000 records in 100 files of 50, "Q5_BTarget/config/level" + the level rounded up to
// a multiple of 50; level L is entry (L - 1) mod 50. A record is {level, step, jewelType, jewelNumber,
// content 9x9}. A file or record that does not parse, has a board of another size, an unknown code or a
// jewel that is not a whole square is refused with one log line naming the file and the record.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kit/rules/level_catalogue.h"
#include "hub/rules/block_stage.h"

namespace jewel {

inline constexpr int kMaxLevel = 5000;
inline constexpr int kLevelsPerFile = 50;
inline constexpr const char* kLevelFolder = "Q5_BTarget/config/level";

struct JewelLevel {
    int level = 1;
    int step = 1;
    int jewelType = 1;
    int jewelNumber = 1;
    BlockStage content;
};

// Where the levels live: a level past the last one plays the last one (with a log line); below 1 plays
// level 1.
const kit::LevelCatalogue& levelCatalogue();
int clampLevel(int level);
// The number the level's file name ends in: the level rounded up to a multiple of 50.
int levelFileNumber(int level);
int levelEntry(int level);
std::string levelFilePath(int level);

// Why a board cannot be played: empty when it can.
std::string boardFault(const BlockStage& content);
// One record; `file` and `entry` name it in the log line when it is refused.
std::optional<JewelLevel> parseLevelRecord(const nlohmann::json& record, std::string_view file, int entry);
// Entry `entry` of a level file's text.
std::optional<JewelLevel> parseLevelEntry(std::string_view text, std::string_view file, int entry);
// Every record of a level file; nothing when any is refused.
std::optional<std::vector<JewelLevel>> parseLevelFile(std::string_view text, std::string_view file);

nlohmann::json levelRecordJson(const JewelLevel& level);

}  // namespace jewel
