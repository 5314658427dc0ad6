#pragma once
// The map and level tables ("config/map/Map", "config/map/Level", "config/mapThingPos") and the lookups on
// them that need no stored progress: dot levels (a level's number across all maps), the level after a
// given one and the level to play next after the furthest one won.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zapi {

struct ZaPi_MapInfoOne {
    int ID = 0;
    int MapID = 0;
    int MaxStar = 0;   // 3 per level: the map has MaxStar / 3 levels
    int EndLevel = 0;  // dot level of the map's last level
};

struct ZaPi_LevelInfoOne {
    int MapID = 1;
    int LevelID = 1;
    int Difficulty = 1;  // kinds of tile on the board
    float BaseGold = 1;
    std::vector<int> StarGold;
};

struct ZaPi_pos {
    float x = 0, y = 0, z = 0;
};

struct ZaPi_MapInfoPos {
    ZaPi_pos mapPos, starInfoPos, flagPos;
};

struct ZaPi_LevelAndMap {
    int level = -1;
    int mapID = -1;
    bool operator==(const ZaPi_LevelAndMap&) const = default;
};

// Parsers: a table that is not a JSON array of records gives nothing (with one log line naming `source`);
// a record with a wrong-typed field keeps that field's default.
std::optional<std::vector<ZaPi_MapInfoOne>> parseMapTable(std::string_view text, std::string_view source);
std::optional<std::vector<ZaPi_LevelInfoOne>> parseLevelTable(std::string_view text, std::string_view source);
std::optional<std::vector<ZaPi_MapInfoPos>> parseMapThingPos(std::string_view text, std::string_view source);

class LevelTables {
  public:
    LevelTables() = default;
    LevelTables(std::vector<ZaPi_MapInfoOne> maps, std::vector<ZaPi_LevelInfoOne> levels);

    const std::vector<ZaPi_MapInfoOne>& maps() const { return maps_; }
    const std::vector<ZaPi_LevelInfoOne>& levels() const { return levels_; }
    // The highest map number: maps are numbered 1 to the row count.
    int mapBiggest() const { return static_cast<int>(maps_.size()); }
    int levelsInMap(int mapID) const { return readMapInfo(mapID).MaxStar / 3; }

    // First row with that map number; a missing one logs and gives the first row (an empty table gives a
    // default row).
    ZaPi_MapInfoOne readMapInfo(int mapID) const;
    int readDotLevel(int mapID, int level) const;
    ZaPi_LevelAndMap readLevelAndMapByDoLevel(int dotLevel) const;
    ZaPi_LevelAndMap readNextLevel(int level, int mapID) const;
    // The level after `current` (the furthest won; level < 0 when none), clamped to the tables.
    ZaPi_LevelAndMap getNestLevelAndMap(ZaPi_LevelAndMap current) const;
    // The level row; a missing one logs and gives {1, 1, 1, 1, []}.
    ZaPi_LevelInfoOne readConfigByLevelAndMapID(int mapID, int level) const;
    // Whether `level` of `mapID` lies beyond `current`.
    static bool isNewLevel(ZaPi_LevelAndMap current, int level, int mapID);

  private:
    std::vector<ZaPi_MapInfoOne> maps_;
    std::vector<ZaPi_LevelInfoOne> levels_;
};

}  // namespace zapi
