/*
 * Points the classic code at the storage keys of one variant and forwards its record operations to
 * the shared block_mode functions. Since initGame swaps the keys in place, it has to run before
 * anything is read or saved for that variant; the forwarding methods then pick up the right keys
 * through keys().
 */
#include "blockmodes/classic/normal_global.h"

#include "blockmodes/common/block_mode_store.h"
#include "engine/core/log.h"
#include "hub/rules/block_check.h"

void Q5_BNormal_Global::initGame(std::string_view gameName) {
    const auto keys = classicVariantKeys(gameName);
    // An unknown name leaves the previous variant and its keys fully in force.
    if (!keys) return;
    curGameMode = keys->variant;
    // The flag and prop keys are not replaced here, so all variants share one set of flags and
    // props, while best score, saved game, star goal and magnet time follow the variant.
    localKey::BSET_SCORE = keys->bestScore;
    localKey::GAME_ARCHIVE = keys->gameArchive;
    localKey::GOAL_STAR = keys->goalStar;
    localKey::MAGNET_TIME = keys->magnetTime;
    localKey::DOT_LEVEL = keys->dotLevel;
    localKey::GAME_GUIDE = keys->gameGuide;
    dotName = keys->dotName;
    Q5_BLOCK_Check::scoreCheck = keys->scoreCheck;
}

void Q5_BNormal_Global::init() {
    // Needed on a repeated call, because emplace keeps an existing entry instead of overwriting
    // it.
    propConfig.clear();
    propConfig.emplace("singleCube", propsConfigItem("singleCube", 50, 0));
    propConfig.emplace("rotateCube", propsConfigItem("rotateCube", 150, 1));
    propConfig.emplace("magnet", propsConfigItem("magnet", 150, 2));
}

int Q5_BNormal_Global::propPrice(std::string_view key) {
    const auto found = propConfig.find(std::string(key));
    // A price of 0 means the key is not in the table, which is also the case for every key before
    // init has run.
    return found == propConfig.end() ? 0 : found->second.price;
}

BlockModeKeys Q5_BNormal_Global::keys() {
    // Built anew on each call; a cached copy would keep pointing at the variant that ran before.
    return {localKey::BOOL_RECORD, localKey::PROPS, localKey::GOAL_STAR, localKey::DOT_LEVEL};
}

bool Q5_BNormal_Global::getBool(std::string_view key) {
    return block_mode::getBool(keys(), key);
}

void Q5_BNormal_Global::setBool(std::string_view key, bool val) {
    block_mode::setBool(keys(), key, val);
}

int Q5_BNormal_Global::getPropNumByKey(std::string_view key, int add) {
    return block_mode::getPropNumByKey(keys(), key, add);
}

std::array<int, 2> Q5_BNormal_Global::addGoalStar(int num) {
    return block_mode::addGoalStar(keys(), num);
}

void Q5_BNormal_Global::nextGoalCycle() {
    block_mode::nextGoalCycle(keys());
}

int Q5_BNormal_Global::bestScore() {
    // With no record yet this is 0, so any positive score counts as a new best.
    return static_cast<int>(block_store::getInteger(localKey::BSET_SCORE, 0));
}

void Q5_BNormal_Global::gameStartDot() {
    block_mode::reportGameStart(dotName, block_mode::dotLevel(keys()));
}

void Q5_BNormal_Global::gameEndDot() {
    // Reports with the level as it stands, and only then lets addLevelDot change it.
    block_mode::reportGameFail(dotName, block_mode::dotLevel(keys()));
    addLevelDot();
}

void Q5_BNormal_Global::addLevelDot() {
    block_mode::addLevelDot(keys());
}

void Q5_BNormal_Global::showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                           std::function<void(eng::GameObject&)> call,
                                           eng::GameObject* parent) {
    block_mode::showUiPrefabCommon("Q5_BNormal/prefab/", name, parentIsCanvas, std::move(call), parent);
}
