/*
 * Joins the level tables, held in memory, with the player's stored progress, which the readers
 * fetch from storage again on each call. The two Init functions each replace one half of the table
 * pair and keep the other, so they may run in either order. The star and open tables use decimal
 * text as keys, so numbers go through std::to_string before a lookup. Progress that is missing or
 * unreadable reads as no stars and nothing stored as open.
 */
#include "tilematch/shell/level_data.h"

#include "engine/core/log.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"
#include "tilematch/shell/progress_records.h"

namespace {

std::string tableText(const char* name) {
    auto text = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>(name, false);
    if (!text) {
        eng::logError("tile match: table ", name, " is missing");
        return {};
    }
    return text->text;
}

// A stored record that may be the JSON null text ("none"): read as empty, never rewritten here.
template <class T>
T readMaybeNone(const char* key, const char* missingText) {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // A missing key is stored at once with the given text and then read back like any other, so
    // the first read also writes.
    if (!store.JudgeHasKey(key)) store.SetString(key, missingText);
    auto parsed = eng::parseJson(store.GetString(key), key);
    if (!parsed || parsed->is_null()) return T{};
    try {
        return parsed->get<T>();
    } catch (const nlohmann::json::exception&) {
        eng::logWarn("tile match: stored \"", key, "\" is not the expected record; read as empty");
        return T{};
    }
}

// A count stored as integer text ("0" when missing); anything else reads as 0.
int readIntegerText(const char* key) {
    const auto text = VoskarSDK_StorageMgr::GetInstance().GetString(key, "0");
    auto parsed = eng::parseJson(text, key);
    if (!parsed || !parsed->is_number()) return 0;
    // The number is read as a double and then narrowed by checkedInteger, so a value it refuses
    // becomes 0 instead of being cut to fit.
    return eng::checkedInteger<int>(parsed->get<double>(), key).value_or(0);
}

}  // namespace

zapi::LevelTables& ZaPi_LevelData::tables() {
    // Built on the first call, so start-up order between files does not matter; the returned
    // reference lets Init and setTables replace the contents in place.
    static zapi::LevelTables tables;
    return tables;
}

void ZaPi_LevelData::setTables(zapi::LevelTables tables) {
    ZaPi_LevelData::tables() = std::move(tables);
}

void ZaPi_MapData::Init() {
    auto maps = zapi::parseMapTable(tableText("config/map/Map"), "config/map/Map");
    // A table that fails to parse or has no rows gives way to a single built-in record, so the map
    // list is not left empty.
    if (!maps || maps->empty()) maps = std::vector<ZaPi_MapInfoOne>{{1, 1, 3, 1}};
    ZaPi_LevelData::tables() = zapi::LevelTables(std::move(*maps), ZaPi_LevelData::tables().levels());
}

void ZaPi_LevelInfoData::Init() {
    auto levels = zapi::parseLevelTable(tableText("config/map/Level"), "config/map/Level");
    ZaPi_LevelData::tables() = zapi::LevelTables(
        ZaPi_LevelData::tables().maps(), levels ? std::move(*levels) : std::vector<ZaPi_LevelInfoOne>{});
}

ZaPi_LevelAndMap ZaPi_LevelData::readCurrentLevel() {
    return VoskarSDK_StorageMgr::GetInstance().GetObject<ZaPi_LevelAndMap>("currentLevel", {-1, -1});
}

ZaPi_StarTable ZaPi_LevelData::readStarTable() {
    return readMaybeNone<ZaPi_StarTable>("starInfo", "null");
}

// The key is compared as a string_view because == on two char pointers would compare addresses,
// not text.
ZaPi_OpenTable ZaPi_LevelData::readOpenTable(const char* key) {
    // The open levels read as none until the first run stores them; the open maps as an empty table.
    return readMaybeNone<ZaPi_OpenTable>(key, std::string_view(key) == "OpenInfo" ? "null" : "{}");
}

int ZaPi_LevelData::readTotalStar() {
    return readIntegerText("totleStar");
}

ZaPi_LevelAndMap ZaPi_LevelData::getNestLevelAndMap() {
    return tables().getNestLevelAndMap(readCurrentLevel());
}

int ZaPi_LevelData::readLevelStar(int level, int mapID) {
    const auto stars = readStarTable();
    auto map = stars.find(std::to_string(mapID));
    if (map == stars.end()) return 0;
    auto entry = map->second.levelStar.find(std::to_string(level));
    return entry == map->second.levelStar.end() ? 0 : entry->second;
}

int ZaPi_LevelData::readMapStar(int mapID) {
    // A negative map number returns the separately stored total, not a sum over the star table.
    if (mapID < 0) return readTotalStar();
    const auto stars = readStarTable();
    auto map = stars.find(std::to_string(mapID));
    return map == stars.end() ? 0 : map->second.mapStar;
}

bool ZaPi_LevelData::judgeLevelIsOpen(int level, int mapID) {
    const int dot = readDotLevel(mapID, level);
    const auto open = readOpenTable("OpenInfo");
    auto entry = open.find(std::to_string(dot));
    // A stored entry decides, even for dot level 1; without one, only dot level 1 is open.
    if (entry == open.end()) return dot == 1;
    return entry->second;
}

bool ZaPi_LevelData::judgeMapIsOpen(int mapID) {
    // Only the key's presence counts here; unlike for levels, the stored value is not read.
    return mapID == 1 || readOpenTable("OpenMapInfo").count(std::to_string(mapID)) > 0;
}

void ZaPi_LevelData::SetHaveNoPlayLevel(int level) {
    VoskarSDK_StorageMgr::GetInstance().SetString("haveNoPlayLevel", std::to_string(level));
}

int ZaPi_LevelData::GetHaveNoPlayLevel() {
    return readIntegerText("haveNoPlayLevel");
}

void ZaPi_LevelData::SetUnlockNewLevelInfo(const ZaPi_unlockNewLevelInfo& info) {
    VoskarSDK_StorageMgr::GetInstance().SetObject("unlockNewLevelInfo", info);
}

ZaPi_unlockNewLevelInfo ZaPi_LevelData::GetUnlockNewLevelInfo() {
    return VoskarSDK_StorageMgr::GetInstance().GetObject<ZaPi_unlockNewLevelInfo>("unlockNewLevelInfo", {});
}

int ZaPi_MapData::mapBiggest() {
    return ZaPi_LevelData::tables().mapBiggest();
}
