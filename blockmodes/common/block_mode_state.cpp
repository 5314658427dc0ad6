/*
 * Keeps the block modes' small records in the string store and holds the calls they share for
 * reporting games and opening UI. Flags and prop counts are JSON objects that are read whole,
 * changed in one member and written back, while goal stars are a [cycle, stars] pair. The keys
 * passed in tell the modes apart; nothing is cached here between calls.
 */
#include "blockmodes/common/block_mode_state.h"

#include <nlohmann/json.hpp>

#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/kit/rules/star_box.h"
#include "framework/res_mgr.h"

namespace block_mode {

namespace {

// A stored JSON object, or an empty one when the record is missing or damaged.
nlohmann::json readObject(std::string_view key) {
    const std::string text = block_store::getString(key);
    // A missing record is a normal first run and stays silent; only damaged text is logged.
    if (text.empty()) return nlohmann::json::object();
    auto parsed = eng::parseJson(text, key);
    if (!parsed || !parsed->is_object()) {
        eng::logWarn("block record \"", key, "\" is not a JSON object; read as empty");
        return nlohmann::json::object();
    }
    return *parsed;
}

std::array<int, 2> readGoal(std::string_view key) {
    const std::string text = block_store::getString(key);
    if (text.empty()) return {0, 0};
    if (auto record = kit::starBoxRecordFrom(text)) return {record->cycle, record->stars};
    eng::logWarn("block record \"", key, "\" is not a [cycle, stars] pair; read as [0, 0]");
    return {0, 0};
}

void writeGoal(std::string_view key, const std::array<int, 2>& goal) {
    block_store::setString(key, kit::starBoxRecordText({goal[0], goal[1]}));
}

}  // namespace

bool getBool(const BlockModeKeys& keys, std::string_view name) {
    const nlohmann::json record = readObject(keys.boolRecord);
    // An unknown name and a value that is not a boolean both read as false.
    const auto found = record.find(name);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

void setBool(const BlockModeKeys& keys, std::string_view name, bool value) {
    // Starting from the stored object keeps the other flags. After a damaged record the start is
    // empty, so this write replaces it.
    nlohmann::json record = readObject(keys.boolRecord);
    record[std::string(name)] = value;
    block_store::setString(keys.boolRecord, eng::dumpJson(record));
}

// With add at 0 this only reads and stores nothing. Otherwise the new count is stored and
// returned, never below zero: a count of 2 with an add of -5 gives 0.
int getPropNumByKey(const BlockModeKeys& keys, std::string_view prop, int add) {
    nlohmann::json record = readObject(keys.props);
    const auto found = record.find(prop);
    int count = found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
    if (add != 0) {
        count = std::max(0, count + add);
        record[std::string(prop)] = count;
        block_store::setString(keys.props, eng::dumpJson(record));
    }
    return count;
}

std::array<int, 2> addGoalStar(const BlockModeKeys& keys, int n) {
    std::array<int, 2> goal = readGoal(keys.goalStar);
    if (n == 0) return goal;
    ++goal[1];
    writeGoal(keys.goalStar, goal);
    return goal;
}

// Starts the next cycle with no stars: [2, 7] becomes [3, 0].
void nextGoalCycle(const BlockModeKeys& keys) {
    const std::array<int, 2> goal = readGoal(keys.goalStar);
    writeGoal(keys.goalStar, {goal[0] + 1, 0});
}

int dotLevel(const BlockModeKeys& keys) {
    return static_cast<int>(block_store::getInteger(keys.dotLevel, 1));
}

// dotLevel falls back to 1, so the first call on an absent record stores "2".
void addLevelDot(const BlockModeKeys& keys) {
    block_store::setString(keys.dotLevel, std::to_string(dotLevel(keys) + 1));
}

// The Analytics hook may be unset, and the event then goes to the log instead. The finish and fail
// reports work the same way.
void reportGameStart(const std::string& dotName, int level) {
    if (Analytics::gameStart)
        Analytics::gameStart(dotName, level);
    else
        eng::logInfo("game start ", dotName, " #", level);
}

void reportGameFinish(const std::string& dotName, int level) {
    if (Analytics::gameFinish)
        Analytics::gameFinish(dotName, level);
    else
        eng::logInfo("game won ", dotName, " #", level);
}

void reportGameFail(const std::string& dotName, int level) {
    if (Analytics::gameFail)
        Analytics::gameFail(dotName, level);
    else
        eng::logInfo("game end ", dotName, " #", level);
}

void showUiPrefabCommon(std::string_view folder, std::string_view name, bool parentIsCanvas,
                        std::function<void(eng::GameObject&)> created, eng::GameObject* parent) {
    // The load may answer after the parent is gone, so the callback holds a handle instead of the
    // pointer. It also owns a copy of the name, as the string_view may no longer be valid by then.
    eng::Handle<eng::GameObject> parentHandle = parent ? parent->handle() : eng::Handle<eng::GameObject>();
    const bool hadParent = parent != nullptr;
    VoskarSDK_ResMgr::GetInstance().LoadAsyncByPath<eng::GameObject>(
        eng::cat(folder, name), [name = std::string(name), parentIsCanvas, created = std::move(created),
                                 parentHandle, hadParent](eng::GameObject* made) {
            if (!made) {
                eng::logWarn("预制体加载失败---", name);
                return;
            }
            // BlockLevelItem::clickCall finds its page by this name under "Canvas".
            made->setName(name);
            eng::GameObject* target = nullptr;
            // A parent that was given but has since gone leaves target null and does not fall back
            // to "Canvas", which is why hadParent is kept apart from the handle.
            if (hadParent)
                target = parentHandle.get();
            else if (parentIsCanvas)
                target = made->world().find("Canvas");
            if (target) made->transform().setParent(&target->transform(), false);
            made->transform().setLocalScale({1, 1, 1});
            made->transform().setLocalPosition({0, 0, 0});
            // Runs last, so it sees the object named, parented and placed; after a failed load it
            // is not called at all.
            if (created) created(*made);
        });
}

}  // namespace block_mode
