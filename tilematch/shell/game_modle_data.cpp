/*
 * Keeps each mode's record as JSON in storage and works on copies: a change finds the mode's
 * configuration, reads its record, alters the copy and stores it whole. Only the configuration
 * table stays in memory; the lookup by type and freshLevel fill it themselves when it is empty. An
 * empty unlockCondition marks a record that has not been made yet. The daily refill has no timer:
 * it is worked out from the recorded day when the free plays are read or changed.
 */
#include "tilematch/shell/game_modle_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/storage_mgr.h"
#include "framework/time_tool.h"
#include "tilematch/shell/level_data.h"

// The field names, odd spellings included, are the stored JSON keys; a renamed field would find no
// value in old records and fall back to its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZaPi_consumeAndBattleState, residueNum, time, totleNum,
                                                gameGetNum, unlockCondition)

namespace {

int nextDotLevel() {
    ZaPi_LevelAndMap next = ZaPi_LevelData::getNestLevelAndMap();
    return ZaPi_LevelData::readDotLevel(next.mapID, next.level);
}

void store(const ZaPi_gameModleConfig& config, const ZaPi_consumeAndBattleState& state) {
    VoskarSDK_StorageMgr::GetInstance().SetObject(config.storageField, state);
}

}  // namespace

void ZaPi_GameModleData::Init() {
    using Type = ZaPi_ENUM_GameType;
    using Open = ZaPi_ENUM_GameOpenConditionType;
    // Inside the class this name means the map, which is why the record type is written with a
    // leading :: in the functions below. Clearing both containers keeps a second Init from
    // doubling the list.
    ZaPi_gameModleConfig.clear();
    ZaPi_gameModleConfigList.clear();
    ZaPi_gameModleConfig[0] = {0,      Type::CONSUME,
                               "快消", "consumeState",
                               3,      false,
                               0,      "consumer",
                               true,   {{Open::unlockLevel, 1, "2-15"}}};
    ZaPi_gameModleConfig[1] = {1,      Type::BATTLE,
                               "对战", "battleState",
                               3,      true,
                               0,      "battle",
                               true,   {{Open::unlockLevel, 45, "3-15"}}};
    for (const auto& [id, config] : ZaPi_gameModleConfig) ZaPi_gameModleConfigList.push_back(config);
}

// Does not call Init, so the list is empty until Init has run.
const std::vector<ZaPi_gameModleConfig>& ZaPi_GameModleData::getAllGameModdleData() {
    return ZaPi_gameModleConfigList;
}

ZaPi_gameModleConfig ZaPi_GameModleData::getModleInfoByType(ZaPi_ENUM_GameType type) {
    if (ZaPi_gameModleConfigList.empty()) Init();
    for (const auto& config : ZaPi_gameModleConfigList)
        if (config.type == type) return config;
    // The zero record's type is CONSUME, so callers recognise a failed lookup by its empty
    // storageField.
    eng::logError(" getModleInfoByType 查找失败 ");
    return ::ZaPi_gameModleConfig{};
}

ZaPi_consumeAndBattleState ZaPi_GameModleData::readState(const ::ZaPi_gameModleConfig& config,
                                                         bool writeDefault) {
    auto& storage = VoskarSDK_StorageMgr::GetInstance();
    if (config.storageField.empty() || (!writeDefault && !storage.JudgeHasKey(config.storageField)))
        return {};
    return storage.GetObject<ZaPi_consumeAndBattleState>(config.storageField, {});
}

void ZaPi_GameModleData::saveFirst(const ::ZaPi_gameModleConfig& config) {
    std::int64_t now = VoskarSDK_TimeTool::GetTimeStamp(true);
    store(config, {config.timesEveryDay, now, config.timesEveryDay, 0, {nextDotLevel()}});
}

bool ZaPi_GameModleData::judgeUnlock(ZaPi_ENUM_GameType type) {
    ::ZaPi_gameModleConfig config = getModleInfoByType(type);
    if (config.storageField.empty()) return false;
    ZaPi_consumeAndBattleState state = readState(config);
    if (state.unlockCondition.empty()) {
        saveFirst(config);
        return false;
    }
    // Only the first condition counts, and having none means 0. The battle mode needs 45: a stored
    // 44 is closed, 45 is open.
    int needed = config.unlockConditionType.empty() ? 0 : config.unlockConditionType.front().value;
    return state.unlockCondition.front() >= needed;
}

std::vector<ZaPi_ENUM_GameType> ZaPi_GameModleData::freshLevel(int dotLevel) {
    if (ZaPi_gameModleConfigList.empty()) Init();
    std::vector<ZaPi_ENUM_GameType> changed;
    for (const auto& config : ZaPi_gameModleConfigList) {
        // Asked before the new level is stored; this call also creates a missing record. For
        // battle at 44, freshLevel(45) sees false, then true, and reports the mode.
        bool before = judgeUnlock(config.type);
        ZaPi_consumeAndBattleState state = readState(config);
        if (state.unlockCondition.empty())
            state.unlockCondition = {dotLevel};
        else
            state.unlockCondition.front() = dotLevel;
        store(config, state);
        if (judgeUnlock(config.type) != before) changed.push_back(config.type);
    }
    return changed;
}

void ZaPi_GameModleData::changeNumByType(ZaPi_ENUM_GameType type, int num) {
    ::ZaPi_gameModleConfig config = getModleInfoByType(type);
    if (config.storageField.empty()) return;
    ZaPi_consumeAndBattleState state = readState(config);
    std::int64_t now = VoskarSDK_TimeTool::GetTimeStamp(true);
    if (state.unlockCondition.empty()) {
        state = {config.timesEveryDay + num, now, config.timesEveryDay, 0, {nextDotLevel()}};
    } else {
        // On a new day only the free plays are refilled; gained plays carry over.
        if (!VoskarSDK_TimeTool::IsSameDay(state.time, now)) {
            state.time = now;
            state.residueNum = config.timesEveryDay;
        }
        // Gains go to the extra plays; spending takes free plays first. With 1 free and 2 gained,
        // two calls with -1 leave 0 and 2, then 0 and 1.
        if (num >= 1)
            state.gameGetNum = state.gameGetNum < 1 ? num : state.gameGetNum + num;
        else if (state.residueNum >= 1)
            state.residueNum += num;
        else
            state.gameGetNum += num;
    }
    store(config, state);
    // Triggered after the store, so a listener that reads the counts gets the new ones.
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_GAMERESUDIE_CHANGE);
}

int ZaPi_GameModleData::getNumByTypeToday(ZaPi_ENUM_GameType type) {
    ::ZaPi_gameModleConfig config = getModleInfoByType(type);
    // Reads without creating or refilling the record, so asking for the number changes nothing in
    // storage.
    ZaPi_consumeAndBattleState state = readState(config, false);
    if (state.unlockCondition.empty() ||
        !VoskarSDK_TimeTool::IsSameDay(state.time, VoskarSDK_TimeTool::GetTimeStamp(true)))
        return config.timesEveryDay;
    return state.residueNum;
}

int ZaPi_GameModleData::getNumByTypeGet(ZaPi_ENUM_GameType type) {
    return readState(getModleInfoByType(type), false).gameGetNum;
}

std::string ZaPi_GameModleData::unlockMessage(const std::vector<ZaPi_ENUM_GameType>& types) {
    std::string out;
    for (ZaPi_ENUM_GameType type : types) {
        // Both modes together give "恭喜解锁快消玩法和对战玩法"; an empty list gives an empty text.
        out += out.empty() ? "恭喜解锁" : "和";
        out += getModleInfoByType(type).name + "玩法";
    }
    return out;
}
