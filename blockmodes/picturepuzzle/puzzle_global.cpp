/*
 * Binds the block family's shared store, reports and dialogs to this mode's keys, report name and
 * prefab folder. The reports read curLevel at the moment of the call, so callers must report
 * before changing it.
 */
#include "blockmodes/picturepuzzle/puzzle_global.h"

#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"

void Q5_BPuzzle_Global::init() {
    // Cleared first because emplace does not replace an existing entry.
    propConfig.clear();
    propConfig.emplace("hint", propsConfigItem("hint", puzzle::kHintPrice, 0));
}

int Q5_BPuzzle_Global::propPrice(std::string_view key) {
    // An unknown key, or a call before init, gives a price of 0.
    const auto found = propConfig.find(std::string(key));
    return found == propConfig.end() ? 0 : found->second.price;
}

int Q5_BPuzzle_Global::clearedLevel() {
    // A negative stored number reads as 0.
    return static_cast<int>(std::max<long long>(0, block_store::getInteger(localKey::LEVEL, 0)));
}

// Overwrites without comparing, so the caller must pass the highest level and not merely the
// latest.
void Q5_BPuzzle_Global::setClearedLevel(int level) {
    block_store::setString(localKey::LEVEL, std::to_string(level));
}

BlockModeKeys Q5_BPuzzle_Global::keys() {
    return {localKey::BOOL_RECORD, localKey::PROPS, {}, {}};
}

void Q5_BPuzzle_Global::gameStartDot() {
    block_mode::reportGameStart(kDotName, curLevel);
}

void Q5_BPuzzle_Global::gameEndDot() {
    block_mode::reportGameFinish(kDotName, curLevel);
}

void Q5_BPuzzle_Global::gameFailDot() {
    block_mode::reportGameFail(kDotName, curLevel);
}

int Q5_BPuzzle_Global::getPropNumByKey(std::string_view key, int add) {
    return block_mode::getPropNumByKey(keys(), key, add);
}

bool Q5_BPuzzle_Global::getBool(std::string_view key) {
    return block_mode::getBool(keys(), key);
}

void Q5_BPuzzle_Global::setBool(std::string_view key, bool value) {
    block_mode::setBool(keys(), key, value);
}

void Q5_BPuzzle_Global::showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                           std::function<void(eng::GameObject&)> call,
                                           eng::GameObject* parent) {
    block_mode::showUiPrefabCommon(kPrefabRoot, name, parentIsCanvas, std::move(call), parent);
}
