/*
 * Keeps the nine-grid's storage keys and records, and swaps them into the classic state while the
 * nine-grid scene runs. Record, prop and report calls pass this mode's keys or name to the shared
 * block-mode functions, so they do not depend on the swap. enterScene() and leaveScene() form a
 * pair around the scene: the first saves the classic values and overwrites them, the second
 * restores them.
 */
#include "blockmodes/ninegrid/sudoku_global.h"

#include <optional>

#include "blockmodes/common/block_mode_store.h"
#include "engine/core/log.h"
#include "hub/rules/block_check.h"

namespace {

// What the classic state held before the nine-grid scene lent it its keys.
struct ClassicKeys {
    // The field order matters: enterScene() fills this struct by position, and swapping two
    // strings would compile and restore the wrong keys.
    std::string boolRecord, bestScore, gameArchive, goalStar, magnetTime, dotLevel, gameGuide, dotName;
    ClassicVariant variant = ClassicVariant::Normal;
    bool scoreCheck = true;
};
// Holds a value exactly while the classic state is lent out, which is how both scene calls know
// where they stand.
std::optional<ClassicKeys> lent;

}  // namespace

void Q5_BSudoku_Global::init() {
    // emplace() keeps an existing entry, so without the clear a repeated init() would not put the
    // listed prices back.
    propConfig.clear();
    propConfig.emplace("singleCube", propsConfigItem("singleCube", 50, 0));
    propConfig.emplace("rotateCube", propsConfigItem("rotateCube", 150, 1));
    propConfig.emplace("magnet", propsConfigItem("magnet", 150, 2));
}

BlockModeKeys Q5_BSudoku_Global::keys() {
    return {localKey::BOOL_RECORD, localKey::PROPS, localKey::GOAL_STAR, localKey::DOT_LEVEL};
}

bool Q5_BSudoku_Global::getBool(std::string_view key) {
    return block_mode::getBool(keys(), key);
}

void Q5_BSudoku_Global::setBool(std::string_view key, bool val) {
    block_mode::setBool(keys(), key, val);
}

int Q5_BSudoku_Global::getPropNumByKey(std::string_view key, int add) {
    return block_mode::getPropNumByKey(keys(), key, add);
}

std::array<int, 2> Q5_BSudoku_Global::addGoalStar(int num) {
    return block_mode::addGoalStar(keys(), num);
}

int Q5_BSudoku_Global::bestScore() {
    // Reads this mode's own key directly, so it gives the nine-grid's best even when the scene is
    // not running. With nothing stored the best is 0.
    return static_cast<int>(block_store::getInteger(localKey::BSET_SCORE, 0));
}

void Q5_BSudoku_Global::gameStartDot() {
    block_mode::reportGameStart(dotName, block_mode::dotLevel(keys()));
}

void Q5_BSudoku_Global::gameEndDot() {
    // The failure is reported with the level number read before addLevelDot() runs, so it belongs
    // to the game that just ended.
    block_mode::reportGameFail(dotName, block_mode::dotLevel(keys()));
    addLevelDot();
}

void Q5_BSudoku_Global::addLevelDot() {
    block_mode::addLevelDot(keys());
}

void Q5_BSudoku_Global::showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                           std::function<void(eng::GameObject&)> call,
                                           eng::GameObject* parent) {
    eng::logInfo("load prefab:", "Q5_BSudoku/prefab/", name);
    block_mode::showUiPrefabCommon("Q5_BSudoku/prefab/", name, parentIsCanvas, std::move(call), parent);
}

void Q5_BSudoku_Global::enterScene() {
    using Classic = Q5_BNormal_Global::localKey;
    // Entering twice without leaving must not save again: the classic state then already holds the
    // nine-grid's keys, and those would later be restored as if they were the classic ones.
    if (!lent) {
        lent =
            ClassicKeys{Classic::BOOL_RECORD,      Classic::BSET_SCORE,        Classic::GAME_ARCHIVE,
                        Classic::GOAL_STAR,        Classic::MAGNET_TIME,       Classic::DOT_LEVEL,
                        Classic::GAME_GUIDE,       Q5_BNormal_Global::dotName, Q5_BNormal_Global::curGameMode,
                        Q5_BLOCK_Check::scoreCheck};
    }
    // From here the classic code reads and writes under the nine-grid's keys. Each value
    // overwritten in this block needs a field in ClassicKeys and a line in leaveScene(), or it
    // would stay changed afterwards.
    Classic::BOOL_RECORD = localKey::BOOL_RECORD;
    Classic::BSET_SCORE = localKey::BSET_SCORE;
    Classic::GAME_ARCHIVE = localKey::GAME_ARCHIVE;
    Classic::GOAL_STAR = localKey::GOAL_STAR;
    Classic::MAGNET_TIME = localKey::MAGNET_TIME;
    Classic::DOT_LEVEL = localKey::DOT_LEVEL;
    Classic::GAME_GUIDE = localKey::GAME_GUIDE;
    Q5_BNormal_Global::dotName = dotName;
    Q5_BNormal_Global::curGameMode = ClassicVariant::Normal;
    Q5_BLOCK_Check::scoreCheck = true;
}

void Q5_BSudoku_Global::leaveScene() {
    // Leaving without having entered, or leaving twice, changes nothing.
    if (!lent) return;
    using Classic = Q5_BNormal_Global::localKey;
    Classic::BOOL_RECORD = lent->boolRecord;
    Classic::BSET_SCORE = lent->bestScore;
    Classic::GAME_ARCHIVE = lent->gameArchive;
    Classic::GOAL_STAR = lent->goalStar;
    Classic::MAGNET_TIME = lent->magnetTime;
    Classic::DOT_LEVEL = lent->dotLevel;
    Classic::GAME_GUIDE = lent->gameGuide;
    Q5_BNormal_Global::dotName = lent->dotName;
    Q5_BNormal_Global::curGameMode = lent->variant;
    Q5_BLOCK_Check::scoreCheck = lent->scoreCheck;
    // Emptied last, after the values are copied back, so the next enterScene() takes a fresh copy.
    lent.reset();
}
