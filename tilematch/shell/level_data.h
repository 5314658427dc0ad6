#pragma once
// The tile-match module's map and level tables, read once per module start, and the progress stored under
// the module prefix: which levels and maps are open, the best stars of every level, the furthest won.
// Every query reads the stored records afresh; a record that does not parse reads as its default.
#include <map>
#include <string>

#include "tilematch/rules/level_tables.h"

// One map's stars: the best of each level (level number as text) and their sum.
struct ZaPi_SaveStarInfo {
    int mapStar = 0;
    std::map<std::string, int> levelStar;
};

struct ZaPi_unlockNewLevelInfo {
    int dotLevel = 1;
    bool isShow = true;
};

using ZaPi_LevelAndMap = zapi::ZaPi_LevelAndMap;
using ZaPi_MapInfoOne = zapi::ZaPi_MapInfoOne;
using ZaPi_LevelInfoOne = zapi::ZaPi_LevelInfoOne;
using ZaPi_StarTable = std::map<std::string, ZaPi_SaveStarInfo>;
using ZaPi_OpenTable = std::map<std::string, bool>;

class ZaPi_MapData {
  public:
    // Reads "config/map/Map"; an unreadable table leaves one default map so lookups still answer.
    static void Init();
    static int mapBiggest();
};

class ZaPi_LevelInfoData {
  public:
    static void Init();  // reads "config/map/Level"
};

class ZaPi_LevelData {
  public:
    static ZaPi_MapInfoOne readMapInfo(int mapID) { return tables().readMapInfo(mapID); }
    static int readDotLevel(int mapID, int level) { return tables().readDotLevel(mapID, level); }
    static ZaPi_LevelAndMap readLevelAndMapByDoLevel(int dotLevel) {
        return tables().readLevelAndMapByDoLevel(dotLevel);
    }
    static ZaPi_LevelAndMap readNextLevel(int level, int mapID) {
        return tables().readNextLevel(level, mapID);
    }
    static ZaPi_LevelAndMap getNestLevelAndMap();
    static int readLevelStar(int level, int mapID);
    static int readMapStar(int mapID);
    static bool judgeLevelIsOpen(int level, int mapID);
    static bool judgeMapIsOpen(int mapID);
    template <class Resolve>
    static void judgeCurrentNewLevel(int level, int mapID, Resolve&& resolve) {
        if (zapi::LevelTables::isNewLevel(readCurrentLevel(), level, mapID)) resolve();
    }
    static ZaPi_LevelInfoOne readConfigByLevelAndMapID(int mapID, int level) {
        return tables().readConfigByLevelAndMapID(mapID, level);
    }
    static void SetHaveNoPlayLevel(int level);
    static int GetHaveNoPlayLevel();
    static void SetUnlockNewLevelInfo(const ZaPi_unlockNewLevelInfo& info);
    static ZaPi_unlockNewLevelInfo GetUnlockNewLevelInfo();

    // The stored records, each read with its default (a missing key is first written with it).
    static ZaPi_LevelAndMap readCurrentLevel();
    static ZaPi_StarTable readStarTable();
    static ZaPi_OpenTable readOpenTable(const char* key);  // "OpenInfo" or "OpenMapInfo"
    static int readTotalStar();

    // Replaces the tables (tests, tools).
    static void setTables(zapi::LevelTables tables);

  private:
    friend class ZaPi_MapData;
    friend class ZaPi_LevelInfoData;
    static zapi::LevelTables& tables();
};
