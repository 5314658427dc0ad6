/*
 * Ties the block family's shared record, report and dialog functions to this mode's storage keys,
 * report name and prefab folder. Most methods only forward, passing keys() or the report name.
 * Prices come from propConfig, which is empty until init() has run.
 */
#include "blockmodes/jewel/target_global.h"

#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/jewel/rules/jewel_level.h"

namespace {
constexpr const char* kReportName = "jewel";
}

void Q5_BTarget_Global::init() {
    // emplace() keeps an existing entry, so without the clear a repeated init() would leave old
    // entries in place.
    propConfig.clear();
    propConfig.emplace("singleCube", propsConfigItem("singleCube", 50, 0));
    propConfig.emplace("rotateCube", propsConfigItem("rotateCube", 150, 1));
    propConfig.emplace("magnet", propsConfigItem("magnet", 150, 2));
}

int Q5_BTarget_Global::propPrice(std::string_view key) {
    const auto found = propConfig.find(std::string(key));
    // An unknown key also gives 0, so a zero price does not prove that the prop exists.
    return found == propConfig.end() ? 0 : found->second.price;
}

int Q5_BTarget_Global::unlockLevel() {
    return block_store::getBounded(localKey::UNLOCK_LEVEL, 0, 0, jewel::kMaxLevel);
}

int Q5_BTarget_Global::playedLevel() {
    // With curLevel 12 and a running challenge on level 40 this gives 40, while the reports below
    // still send 12.
    return ChallengeMode ? TargetChallenge.level : curLevel;
}

BlockModeKeys Q5_BTarget_Global::keys() {
    // The order must match the fields of BlockModeKeys. GOAL_STAR is the nine-grid mode's key, so
    // star changes here move that mode's bar too.
    return {localKey::BOOL_RECORD, localKey::PROPS, localKey::GOAL_STAR, localKey::DOT_LEVEL};
}

bool Q5_BTarget_Global::getBool(std::string_view key) {
    return block_mode::getBool(keys(), key);
}

void Q5_BTarget_Global::setBool(std::string_view key, bool val) {
    block_mode::setBool(keys(), key, val);
}

int Q5_BTarget_Global::getPropNumByKey(std::string_view key, int add) {
    return block_mode::getPropNumByKey(keys(), key, add);
}

std::array<int, 2> Q5_BTarget_Global::addGoalStar(int num) {
    return block_mode::addGoalStar(keys(), num);
}

void Q5_BTarget_Global::nextGoalCycle() {
    block_mode::nextGoalCycle(keys());
}

void Q5_BTarget_Global::gameStartDot() {
    block_mode::reportGameStart(kReportName, curLevel);
}

void Q5_BTarget_Global::gameEndDot() {
    block_mode::reportGameFail(kReportName, curLevel);
}

void Q5_BTarget_Global::gameFinishDot() {
    block_mode::reportGameFinish(kReportName, curLevel);
}

void Q5_BTarget_Global::addLevelDot() {
    block_mode::addLevelDot(keys());
}

void Q5_BTarget_Global::showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                           std::function<void(eng::GameObject&)> call,
                                           eng::GameObject* parent) {
    block_mode::showUiPrefabCommon("Q5_BTarget/prefab/", name, parentIsCanvas, std::move(call), parent);
}
