/*
 * Keeps the saved progress tables in step with each other: stars per level and map, the star
 * total, and the open levels and maps. The tables are seeded once from awake. After that a win
 * enters through writeStar, which has saveCurrentStar store the stars and, when
 * judgeCurrentNewLevel accepts the level, lets saveNextStar open what follows. Nothing is cached
 * between calls: each step reads its table from the store and writes it back whole.
 */
#include "tilematch/shell/write_config_manager.h"

#include "framework/storage_mgr.h"
#include "tilematch/shell/progress_records.h"

namespace {

VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

void storeTotal(int total) {
    store().SetString("totleStar", std::to_string(total));
}

}  // namespace

void ZaPi_writeConfigManager::awake() {
    instance = handleAs<ZaPi_writeConfigManager>();
    initInfo();
}

void ZaPi_writeConfigManager::onDestroy() {
    // Clears the handle only while it still points here, so a component that has since taken it
    // over stays registered.
    if (instance.get() == this) instance = {};
}

void ZaPi_writeConfigManager::initInfo() {
    if (store().GetBool("FirstToGame", false)) return;
    store().SetBool("FirstToGame", true);
    const auto current = ZaPi_LevelData::readCurrentLevel();
    ZaPi_OpenTable openMaps, openLevels;
    ZaPi_StarTable stars;
    if (current.level < 0) {
        openMaps["1"] = openLevels["1"] = true;
        stars["1"] = {0, {{"1", 0}}};
    } else {
        // Progress saved before the flag existed: open everything up to the furthest level won.
        for (int map = 1; map <= current.mapID; ++map) {
            const auto key = std::to_string(map);
            openMaps[key] = true;
            stars[key] = {};
            // A map before the current one gets all its levels, counted as three stars each:
            // MaxStar 30 gives levels 1 to 10. The current map stops at the level last won.
            const int last =
                map < current.mapID ? ZaPi_LevelData::readMapInfo(map).MaxStar / 3 : current.level;
            for (int level = 1; level <= last; ++level) {
                stars[key].levelStar[std::to_string(level)] = 0;
                openLevels[std::to_string(ZaPi_LevelData::readDotLevel(map, level))] = true;
            }
        }
        const auto next = ZaPi_LevelData::readNextLevel(current.level, current.mapID);
        if (next.mapID >= 1) {
            openLevels[std::to_string(ZaPi_LevelData::readDotLevel(next.mapID, next.level))] = true;
            openMaps[std::to_string(next.mapID)] = true;
            stars[std::to_string(next.mapID)] = {0, {{"1", 0}}};
        }
    }
    setObject(openMaps, openLevels, 0, stars);
}

void ZaPi_writeConfigManager::setObject(const ZaPi_OpenTable& openMaps, const ZaPi_OpenTable& openLevels,
                                        int totleStar, const ZaPi_StarTable& stars) {
    store().SetObject("OpenMapInfo", openMaps);
    store().SetObject("OpenInfo", openLevels);
    storeTotal(totleStar);
    store().SetObject("starInfo", stars);
}

void ZaPi_writeConfigManager::writeStar(int level, int mapID, int starNum) {
    bool canSaveNext = false;
    // The callback writes to a local through a reference, so it has to run before
    // judgeCurrentNewLevel returns.
    ZaPi_LevelData::judgeCurrentNewLevel(level, mapID, [&] {
        store().SetObject("currentLevel", ZaPi_LevelAndMap{level, mapID});
        canSaveNext = true;
    });
    saveCurrentStar(mapID, starNum, level, canSaveNext);
}

void ZaPi_writeConfigManager::saveCurrentStar(int mapID, int starNum, int level, bool canSaveNext) {
    auto stars = ZaPi_LevelData::readStarTable();
    int total = ZaPi_LevelData::readTotalStar();
    const auto mapKey = std::to_string(mapID), levelKey = std::to_string(level);
    auto map = stars.find(mapKey);
    int added = 0;
    if (map == stars.end()) {
        stars[mapKey] = {starNum, {{levelKey, starNum}}};
        added = starNum;
    } else if (auto entry = map->second.levelStar.find(levelKey); entry == map->second.levelStar.end()) {
        map->second.levelStar[levelKey] = starNum;
        added = starNum;
    } else if (entry->second < starNum) {
        // Only the gain is counted: a best of 1 beaten by 3 adds 2 to both the map and the total.
        added = starNum - entry->second;
        entry->second = starNum;
    } else {
        added = -1;  // nothing better: nothing stored
    }
    // Zero passes too, because a level just opened needs its entry stored although no total
    // changes.
    if (added >= 0) {
        // A map created above already starts with starNum as its mapStar; adding the gain again
        // would count it twice.
        if (map != stars.end()) map->second.mapStar += added;
        store().SetObject("starInfo", stars);
        storeTotal(total + added);
    }
    if (canSaveNext) saveNextStar(mapID, level);
}

void ZaPi_writeConfigManager::saveNextStar(int mapID, int level) {
    const auto next = ZaPi_LevelData::readNextLevel(level, mapID);
    if (next.level <= 0) return;
    // Zero stars never beat an existing entry, so a level already played keeps its best. Passing
    // false ends the chain here.
    saveCurrentStar(next.mapID, 0, next.level, false);
    auto open = ZaPi_LevelData::readOpenTable("OpenInfo");
    open[std::to_string(ZaPi_LevelData::readDotLevel(next.mapID, next.level))] = true;
    store().SetObject("OpenInfo", open);
    auto openMaps = ZaPi_LevelData::readOpenTable("OpenMapInfo");
    if (!openMaps.count(std::to_string(next.mapID))) {
        openMaps[std::to_string(next.mapID)] = true;
        store().SetObject("OpenMapInfo", openMaps);
    }
}
