/*
 * Parses three JSON tables into rows and answers progress questions on the map and level ones.
 * Lookups build on readMapInfo, whose fallback row means a wrong map number gives a plausible
 * answer and a log line instead of a failure. Results are {level, mapID}, but parameter order
 * varies: readDotLevel takes the map first, readNextLevel the level first. Rows are expected in
 * map order, because mapBiggest is the row count and the dot level search relies on the row
 * before.
 */
#include "tilematch/rules/level_tables.h"

#include <algorithm>
#include <limits>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zapi {

namespace {

// Sums and differences of table values in 64 bits, brought back into int: a damaged table cannot overflow.
int clampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Row, class Fill>
std::optional<std::vector<Row>> parseRows(std::string_view text, std::string_view source, Fill fill) {
    auto doc = eng::parseJson(text, source);
    if (!doc) return std::nullopt;
    if (!doc->is_array()) {
        eng::logWarn(source, ": not a list of rows");
        return std::nullopt;
    }
    std::vector<Row> rows;
    // Each array item gives exactly one row, even when its fields fall back to defaults, so row
    // order and count match the file.
    for (const auto& item : *doc) {
        Row row;
        fill(item, row);
        rows.push_back(std::move(row));
    }
    return rows;
}

ZaPi_pos readPos(const nlohmann::json& item, std::string_view key) {
    ZaPi_pos pos;
    // A missing key, or an item that is not an object, leaves the position at 0, 0, 0.
    auto it = item.is_object() ? item.find(key) : item.end();
    if (item.is_object() && it != item.end()) {
        pos.x = eng::jsonGet(*it, "x", 0.0f);
        pos.y = eng::jsonGet(*it, "y", 0.0f);
        pos.z = eng::jsonGet(*it, "z", 0.0f);
    }
    return pos;
}

}  // namespace

std::optional<std::vector<ZaPi_MapInfoOne>> parseMapTable(std::string_view text, std::string_view source) {
    return parseRows<ZaPi_MapInfoOne>(text, source, [](const nlohmann::json& item, ZaPi_MapInfoOne& row) {
        row.ID = eng::jsonGet(item, "ID", 0);
        row.MapID = eng::jsonGet(item, "MapID", 0);
        row.MaxStar = eng::jsonGet(item, "MaxStar", 0);
        row.EndLevel = eng::jsonGet(item, "EndLevel", 0);
    });
}

std::optional<std::vector<ZaPi_LevelInfoOne>> parseLevelTable(std::string_view text,
                                                              std::string_view source) {
    return parseRows<ZaPi_LevelInfoOne>(text, source, [](const nlohmann::json& item, ZaPi_LevelInfoOne& row) {
        row.MapID = eng::jsonGet(item, "MapID", 1);
        row.LevelID = eng::jsonGet(item, "LevelID", 1);
        row.Difficulty = eng::jsonGet(item, "Difficulty", 1);
        row.BaseGold = eng::jsonGet(item, "BaseGold", 1.0f);
        auto gold = item.is_object() ? item.find("StarGold") : item.end();
        // Entries that are not integers are dropped and later ones move up: [10, "x", 30] becomes
        // [10, 30]. Anything but a list leaves StarGold empty.
        if (item.is_object() && gold != item.end() && gold->is_array())
            for (const auto& g : *gold)
                if (g.is_number_integer()) row.StarGold.push_back(g.get<int>());
    });
}

std::optional<std::vector<ZaPi_MapInfoPos>> parseMapThingPos(std::string_view text, std::string_view source) {
    return parseRows<ZaPi_MapInfoPos>(text, source, [](const nlohmann::json& item, ZaPi_MapInfoPos& row) {
        row.mapPos = readPos(item, "mapPos");
        row.starInfoPos = readPos(item, "starInfoPos");
        row.flagPos = readPos(item, "flagPos");
    });
}

LevelTables::LevelTables(std::vector<ZaPi_MapInfoOne> maps, std::vector<ZaPi_LevelInfoOne> levels)
    : maps_(std::move(maps)), levels_(std::move(levels)) {}

ZaPi_MapInfoOne LevelTables::readMapInfo(int mapID) const {
    for (const auto& row : maps_)
        if (row.MapID == mapID) return row;
    eng::logError(" readMapInfo查找失败 返回第一个 长度：", maps_.size());
    // The default row stands for map 1 with a single level, since MaxStar 3 means one level,
    // ending at dot level 1.
    return maps_.empty() ? ZaPi_MapInfoOne{1, 1, 3, 1} : maps_.front();
}

int LevelTables::readDotLevel(int mapID, int level) const {
    const auto map = readMapInfo(mapID);
    // EndLevel minus the map's level count is the last dot level before this map. With EndLevel 30
    // and MaxStar 60 the map has 20 levels, so its level 5 is 5 + 30 - 20 = 15.
    return clampToInt(static_cast<long long>(level) + map.EndLevel - map.MaxStar / 3);
}

ZaPi_LevelAndMap LevelTables::readLevelAndMapByDoLevel(int dotLevel) const {
    // The first row whose EndLevel reaches the dot level wins, so the rows must be sorted by
    // EndLevel. With ends 10 and 30, dot level 15 skips the first row and becomes level 15 - 10 =
    // 5 of the second.
    for (size_t i = 0; i < maps_.size(); ++i)
        if (maps_[i].EndLevel >= dotLevel) {
            // The first row has no row before it to subtract, and map 1 starts at dot level 1, so
            // the number is used as it is.
            if (maps_[i].MapID == 1 || i == 0) return {dotLevel, maps_[i].MapID};
            return {clampToInt(static_cast<long long>(dotLevel) - maps_[i - 1].EndLevel), maps_[i].MapID};
        }
    return {0, 0};
}

ZaPi_LevelAndMap LevelTables::readNextLevel(int level, int mapID) const {
    // A level below the map's count steps by one; at the last level play moves to level 1 of the
    // next map, and after the last map the result is {-1, -1}.
    if (level < readMapInfo(mapID).MaxStar / 3) return {level + 1, mapID};
    if (mapID < mapBiggest()) return {1, mapID + 1};
    eng::logWarn(" readNextLevel 返回默认 ");
    return {-1, -1};
}

ZaPi_LevelAndMap LevelTables::getNestLevelAndMap(ZaPi_LevelAndMap current) const {
    if (current.level < 0) return {1, 1};
    // A saved map beyond the table plays the last map; level 100 of it only where the map is that long, so
    // the level always names a layout that exists.
    if (current.mapID > mapBiggest()) return {std::min(100, levelsInMap(mapBiggest())), mapBiggest()};
    if (current.level < readMapInfo(current.mapID).MaxStar / 3) return {current.level + 1, current.mapID};
    if (current.mapID < mapBiggest()) return {1, current.mapID + 1};
    // The last level of the last map has no successor, so it is given again, where readNextLevel
    // would return {-1, -1}.
    return current;
}

ZaPi_LevelInfoOne LevelTables::readConfigByLevelAndMapID(int mapID, int level) const {
    // With duplicate rows the first match wins.
    for (const auto& row : levels_)
        if (row.MapID == mapID && row.LevelID == level) return row;
    eng::logError("  readConfigByLevelAndMapID 读取有误 返回默认值");
    return {};
}

bool LevelTables::isNewLevel(ZaPi_LevelAndMap current, int level, int mapID) {
    // Maps are compared before levels. With {5, 2} as the furthest win, level 1 of map 3 is new,
    // level 6 of map 2 is new and level 5 of map 2 is not.
    return current.level < 0 || current.mapID < mapID || (current.mapID == mapID && current.level < level);
}

}  // namespace zapi
