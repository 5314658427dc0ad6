/*
 * Keeps the mode's progress and hands its reports, props, flags and prefab loads to the shared
 * block helpers under this mode's own names. A win passes through settleWin, which stores it and
 * remembers the result, and takeSettledWin, which gives that result to the dialog and forgets it.
 */
#include "blockmodes/savewood/savewood_global.h"

#include <optional>

#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/savewood/rules/wood_level.h"
#include "engine/core/log.h"
#include "framework/storage_mgr.h"
#include "hub/hub_payout.h"

void Q5_BSaveWood_Global::init() {
    propConfig.clear();
    propConfig.emplace("hint", propsConfigItem("hint", 50, 0));
}

// An unknown key costs 0, which a caller cannot tell from a free prop.
int Q5_BSaveWood_Global::propPrice(std::string_view key) {
    const auto found = propConfig.find(std::string(key));
    return found == propConfig.end() ? 0 : found->second.price;
}

BlockModeKeys Q5_BSaveWood_Global::keys() {
    return {localKey::BOOL_RECORD, localKey::PROPS, {}, {}};
}

void Q5_BSaveWood_Global::gameStartDot() {
    block_mode::reportGameStart(kDotName, curLevel);
}

void Q5_BSaveWood_Global::gameEndDot() {
    block_mode::reportGameFinish(kDotName, curLevel);
}

void Q5_BSaveWood_Global::gameFailDot() {
    block_mode::reportGameFail(kDotName, curLevel);
}

int Q5_BSaveWood_Global::getPropNumByKey(std::string_view key, int add) {
    return block_mode::getPropNumByKey(keys(), key, add);
}

std::string Q5_BSaveWood_Global::getLocal(std::string_view key) {
    return VoskarSDK_StorageMgr::GetInstance().GetString(key, "");
}

void Q5_BSaveWood_Global::setLocal(std::string_view key, std::string_view value) {
    VoskarSDK_StorageMgr::GetInstance().SetString(key, value);
}

bool Q5_BSaveWood_Global::getBool(std::string_view key) {
    return block_mode::getBool(keys(), key);
}

void Q5_BSaveWood_Global::setBool(std::string_view key, bool value) {
    block_mode::setBool(keys(), key, value);
}

int Q5_BSaveWood_Global::clearedLevel() {
    return block_store::getBounded(localKey::LEVEL, 0, 0, savewood::kLevelCount);
}

namespace {
struct SettledWin {
    int level = 0;
    int paid = 0;
};
// Held in memory only and for one win at a time; settling another level replaces it.
std::optional<SettledWin> g_settledWin;
}  // namespace

int Q5_BSaveWood_Global::settleWin(int level, int award) {
    // With 5 stored and an award of 50, settling 6 pays 50; a second call returns 50 without
    // paying. Without this memory it would return 0, as 6 is by then stored.
    if (g_settledWin && g_settledWin->level == level) return g_settledWin->paid;
    const int paid = storeCleared(level) ? award : 0;
    hub_payout::store(hub_payout::coins(paid));
    g_settledWin = SettledWin{level, paid};
    return paid;
}

int Q5_BSaveWood_Global::takeSettledWin(int level, int award) {
    const int paid = settleWin(level, award);
    // Once forgotten, a replay of the same level is settled afresh and yields 0.
    g_settledWin.reset();
    return paid;
}

bool Q5_BSaveWood_Global::storeCleared(int level) {
    // The record never goes down: with 8 stored, 5 and 8 return false and 9 is written.
    if (clearedLevel() >= level) return false;
    block_store::setString(localKey::LEVEL, std::to_string(level));
    return true;
}

void Q5_BSaveWood_Global::showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                             std::function<void(eng::GameObject&)> call,
                                             eng::GameObject* parent) {
    eng::logInfo("load prefab:", kPrefabFolder, name);
    block_mode::showUiPrefabCommon(kPrefabFolder, name, parentIsCanvas, std::move(call), parent);
}

void Q5_BSaveWood_Global::showUiPrefab(std::string_view name, bool parentIsCanvas,
                                       std::function<void(eng::GameObject&)> call, eng::GameObject* parent) {
    block_mode::showUiPrefabCommon(kPrefabFolder, name, parentIsCanvas, std::move(call), parent);
}
