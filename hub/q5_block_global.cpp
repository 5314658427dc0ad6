/*
 * Keeps the hub's persistent records as JSON text in the preferences and opens its dialogs and
 * scenes. The functions that read or change task progress start from getMyTask, which builds the
 * record or rolls it to a new day, and the changing ones then edit that copy and store it whole.
 * They depend on taskConfig: until it is set they do nothing and report nothing. Challenge levels
 * work alike with a month instead of a day, so a plain read may write. Dialogs and curtain jumps
 * finish in callbacks, long after the caller has returned.
 */
#include "hub/q5_block_global.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/sys/clock.h"
#include "framework/kit/rules/star_box.h"
#include "framework/kit/rules/task_progress.h"
#include "framework/scenes_mgr.h"
#include "hub/hub_prefs.h"
#include "hub/q5_block_curtain.h"

namespace {

using hub_records::Json;

// Counts from the first of this month to the first of the next, which leaves leap years to the
// calendar function: 2024-02 gives 29. December needs the step into January of the next year.
int daysInMonth(int year, int month) {
    int nextYear = month == 12 ? year + 1 : year;
    int nextMonth = month == 12 ? 1 : month + 1;
    return static_cast<int>(eng::daysFromCivil(nextYear, nextMonth, 1) - eng::daysFromCivil(year, month, 1));
}

// Builds untouched progress in configuration order. The target is copied into the entry, so a
// stored record keeps its own target.
HubOrderedMap<taskRecordItem> entriesOf(const std::vector<taskItem>& tasks) {
    HubOrderedMap<taskRecordItem> out;
    for (const auto& task : tasks) out.emplace_back(task.type, taskRecordItem{task.times, 0, false});
    return out;
}

// Null means either no configuration yet or no list of that name, so callers need one test. The
// pointer leads into the static taskConfig and must not be kept across a reload.
const std::vector<taskItem>* configList(std::string_view name) {
    if (!Q5_BLOCK_Global::taskConfig) return nullptr;
    return hubFind(*Q5_BLOCK_Global::taskConfig, name);
}

// A missing key, unparsable text and JSON of another kind all give an empty object, so callers can
// look up and assign at once. Unreadable text stays in the preferences until a caller writes the
// record again.
nlohmann::ordered_json readObjectRecord(const char* key) {
    std::string text = hub_prefs::getString(key);
    if (text.empty()) return nlohmann::ordered_json::object();
    auto parsed = eng::parseOrderedJson(text, key);
    if (!parsed || !parsed->is_object()) {
        eng::logWarn("hub record ", key, " is unreadable; starting it again");
        return nlohmann::ordered_json::object();
    }
    return *parsed;
}

// Progress of a stored task entry through the kit's counter (saturating, never past the target).
void addProgress(taskRecordItem& entry, int amount) {
    // The counter is a copy, and progress alone is carried back; the target and the claimed flag
    // of the entry stay as they were.
    kit::TaskCounter counter{entry.times, entry.cur, entry.geted};
    kit::addProgress(counter, amount);
    entry.cur = counter.progress;
}

}  // namespace

void Q5_BLOCK_Global::init() {
    // Clearing first makes a repeated init end with the same four entries.
    propConfig.clear();
    for (auto [key, price] :
         {std::pair{"singleCube", 50}, {"rotateCube", 150}, {"magnet", 150}, {"pliers", 150}})
        propConfig[key] = propsConfigItem{key, price};
}

const starGoalItem* Q5_BLOCK_Global::starGoalStep(int completedBars) {
    // The table must hold at least one step from here on, because the index below is dereferenced
    // and used without another test. The returned pointer lasts as long as the table is not
    // replaced.
    if (!starGoalConfig || starGoalConfig->empty()) {
        eng::logWarn("star-goal table is empty; no gift this time");
        return nullptr;
    }
    const auto index = kit::starBoxStep(completedBars, static_cast<int>(starGoalConfig->size()));
    return &(*starGoalConfig)[static_cast<size_t>(*index)];
}

// ---- challenge ----

int Q5_BLOCK_Global::getTotalDayByThisMonth() {
    auto now = eng::localNow();
    return daysInMonth(now.year, now.month);
}

std::string Q5_BLOCK_Global::currentMonthText() {
    auto now = eng::localNow();
    return std::to_string(now.year) + "-" + std::to_string(now.month);
}

// Stored levels count when the saved month equals the current one and the text parses. Otherwise a
// new set is made and saved, which also drops the collected flags of the month before.
ChallengeMap Q5_BLOCK_Global::getChallengeLevels() {
    std::string stored = hub_prefs::getString(localKey::TARGET_MODE_DAY_LEVEL);
    std::string month = currentMonthText();
    if (!stored.empty() && hub_prefs::getString(SIGN_CREATE_TIME) == month) {
        if (auto levels = hub_records::challengeMapFrom(stored, localKey::TARGET_MODE_DAY_LEVEL))
            return *levels;
        eng::logWarn("challenge levels unreadable; making this month's again");
    }
    hub_prefs::setString(SIGN_CREATE_TIME, month);
    // Round half to even, as the nearest-integer rounding of the original draw.
    int r = static_cast<int>(std::nearbyint(150.0 * eng::random().value()));
    ChallengeMap levels;
    int days = getTotalDayByThisMonth();
    // One draw serves the whole month, so neighbouring days get neighbouring numbers. With r = 10,
    // day 1 gets 300 + 0 + 450 = 750 and day 31 gets 780. The keys are plain day numbers without
    // leading zeros, as getCanSignChall reads them back.
    for (int d = 1; d <= days; ++d)
        levels.emplace_back(std::to_string(d), challItem{r * 30 + (d - 1) + 450, 0, 0, false});
    setChallengeLevels(levels);
    return levels;
}

void Q5_BLOCK_Global::setChallengeLevels(const ChallengeMap& levels) {
    hub_prefs::setString(localKey::TARGET_MODE_DAY_LEVEL, hub_records::dump(hub_records::toJson(levels)));
}

// Finds the latest day up to today that is not collected, or -1 when none is left. If today is the
// 5th and days 4 and 5 are collected, the result is 3. Future days are never offered.
int Q5_BLOCK_Global::getCanSignChall() {
    int today = eng::localNow().day;
    int best = -1;
    for (const auto& [day, item] : getChallengeLevels()) {
        int d = std::atoi(day.c_str());
        if (d <= today && !item.isGet && d > best) best = d;
    }
    return best;
}

// ---- tasks ----

std::string Q5_BLOCK_Global::todayText() {
    // The override stands for the whole text, weekday included, since getMyTask compares it as it
    // is.
    if (todayOverride) return todayOverride();
    static const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
    auto now = eng::localNow();
    // Gives, for example, "Friday, 2024-3-1". Records are matched on this exact text, so changing
    // its format would make a stored record look like another day's and reset its daily progress.
    return std::string(kWeekdays[now.weekday % 7]) + ", " + std::to_string(now.year) + "-" +
           std::to_string(now.month) + "-" + std::to_string(now.day);
}

// Replaces the daily part and its date and passes everything else through. That lets getMyTask use
// it both for an empty record and for a rollover that must keep the achievements.
taskRecord Q5_BLOCK_Global::buildDayRecord(taskRecord record) {
    if (const auto* day = configList("day")) record.day = entriesOf(*day);
    // Making the day's record is itself the login, so this entry starts at 1; with a target of 1
    // it can be claimed at once.
    if (auto* login = hubFind(record.day, "login")) login->cur = 1;
    record.dayCreateTime = todayText();
    return record;
}

void Q5_BLOCK_Global::storeTask(const taskRecord& record) {
    hub_prefs::setString(localKey::MY_TASK, hub_records::dump(hub_records::toJson(record)));
}

// Gives nothing only while there is no configuration. A missing or unreadable record is rebuilt
// with both lists and stored before it is returned.
std::optional<taskRecord> Q5_BLOCK_Global::getMyTask() {
    if (!taskConfig) return std::nullopt;
    std::string text = hub_prefs::getString(localKey::MY_TASK);
    std::optional<taskRecord> stored;
    if (!text.empty()) {
        stored = hub_records::taskRecordFrom(text, localKey::MY_TASK);
        if (!stored) eng::logWarn("task record unreadable; building it again");
    }
    if (!stored) {
        taskRecord fresh = buildDayRecord({});
        if (const auto* achieve = configList("achieve")) fresh.achieve = entriesOf(*achieve);
        storeTask(fresh);
        return fresh;
    }
    // Any difference in the date text starts a new day, also when the clock was set back. The
    // achievements are moved along unchanged.
    if (stored->dayCreateTime == todayText()) return stored;
    taskRecord rolled = buildDayRecord(std::move(*stored));
    storeTask(rolled);
    return rolled;
}

void Q5_BLOCK_Global::addTaskNum(std::string_view taskType, std::string_view key, int addNum) {
    auto record = getMyTask();
    if (!record) return;
    // Every type other than "day" selects the achievements, so a misspelt type is not reported.
    // The exact key must exist, or nothing is stored.
    auto& list = taskType == "day" ? record->day : record->achieve;
    auto* entry = hubFind(list, key);
    if (!entry) return;
    addProgress(*entry, addNum);
    storeTask(*record);
}

void Q5_BLOCK_Global::addTaskNumBat(std::string_view taskType, std::string_view key, int addNum) {
    auto record = getMyTask();
    if (!record) return;
    auto& list = taskType == "day" ? record->day : record->achieve;
    // The key is matched as a part of the id: "clear" advances both "clear_1" and "clear_10", and
    // an empty key advances the whole list. The record is written once after the loop.
    for (auto& [id, entry] : list) {
        if (id.find(key) != std::string::npos) addProgress(entry, addNum);
    }
    storeTask(*record);
}

// True means the entry was found and is now marked. Neither the progress nor an earlier claim is
// checked here, so the caller has to do that before paying a reward.
bool Q5_BLOCK_Global::setTaskGeted(std::string_view type, std::string_view key) {
    if (type.empty() || key.empty()) return false;
    auto record = getMyTask();
    if (!record) return false;
    auto& list = type == "day" ? record->day : record->achieve;
    auto* entry = hubFind(list, key);
    if (!entry) return false;
    entry->geted = true;
    storeTask(*record);
    return true;
}

// Visibility comes from the configuration, not from the stored record. An entry whose task is no
// longer configured therefore counts as hidden.
bool Q5_BLOCK_Global::checkTaskItemCanShow(std::string_view type, std::string_view key) {
    const auto* list = configList(type);
    if (!list) return false;
    for (const auto& task : *list) {
        if (task.type == key) return task.isShow;
    }
    return false;
}

// Looks for a task that is finished, unclaimed and visible; an empty type searches both lists. A
// hidden finished task must not count, or the red dot would point at a row the player cannot see.
bool Q5_BLOCK_Global::getIsCanGetTask(std::string_view type) {
    auto record = getMyTask();
    if (!record) return false;
    auto scan = [](const HubOrderedMap<taskRecordItem>& list, std::string_view name) {
        for (const auto& [id, entry] : list) {
            if (entry.cur >= entry.times && !entry.geted && checkTaskItemCanShow(name, id)) return true;
        }
        return false;
    };
    if ((type.empty() || type == "day") && scan(record->day, "day")) return true;
    if ((type.empty() || type == "achieve") && scan(record->achieve, "achieve")) return true;
    return false;
}

void Q5_BLOCK_Global::applyTaskVisibility() {
    if (!taskConfig) return;
    for (auto& [name, list] : *taskConfig) {
        for (auto& task : list) {
            auto& codes = task.userList;
            // "ALL" leaves isShow as it was loaded. Otherwise all codes must be in singleGames:
            // "KAVU" with "KAVUPZ" shows the task, and one unlisted code hides it. An empty list
            // shows it, since all_of is true for no elements.
            if (std::find(codes.begin(), codes.end(), "ALL") != codes.end()) continue;
            task.isShow = std::all_of(codes.begin(), codes.end(), [](const std::string& code) {
                return std::find(singleGames.begin(), singleGames.end(), code) != singleGames.end();
            });
        }
    }
}

// ---- props and flags ----

int Q5_BLOCK_Global::getPropNumByKey(std::string_view key, int add) {
    auto props = readObjectRecord(localKey::PROPS);
    int count = 0;
    auto it = props.find(std::string(key));
    if (it != props.end() && it->is_number()) count = static_cast<int>(it->get<double>());
    // With add at 0 this is a pure read. Otherwise the count is floored at zero and the new count
    // returned: 2 owned with add -5 stores and returns 0. The whole object is written back, which
    // keeps the other props.
    if (add != 0) {
        count = std::max(0, count + add);
        props[std::string(key)] = count;
        hub_prefs::setString(localKey::PROPS, hub_records::dump(props));
    }
    return count;
}

// Only a stored JSON true gives true; a missing key or a value of another type reads as false.
bool Q5_BLOCK_Global::getBool(std::string_view key) {
    auto record = readObjectRecord(localKey::BOOL_RECORD);
    auto it = record.find(std::string(key));
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

void Q5_BLOCK_Global::setBool(std::string_view key, bool value) {
    auto record = readObjectRecord(localKey::BOOL_RECORD);
    record[std::string(key)] = value;
    hub_prefs::setString(localKey::BOOL_RECORD, hub_records::dump(record));
}

// ---- dialogs, loads, scenes ----

void Q5_BLOCK_Global::showUiPrefabCommon(std::string_view name, bool parentIsCanvas,
                                         std::function<void(eng::GameObject&)> call,
                                         eng::GameObject* parent) {
    // The parent may be destroyed during the load, so a handle is captured instead of the pointer.
    // The separate flag tells a parent that has gone from one that was never given.
    eng::Handle<eng::GameObject> parentHandle = parent ? parent->handle() : eng::Handle<eng::GameObject>{};
    bool hadParent = parent != nullptr;
    std::string dialogName(name);
    // The last argument asks for a new copy, so the callback may rename, move or destroy it
    // without touching the template. If the load fails, LoadAsync logs it and this callback does
    // not run.
    LoadAsync<eng::GameObject>(
        std::string(kPrefabRoot) + dialogName,
        [dialogName, parentIsCanvas, call = std::move(call), parentHandle, hadParent](eng::GameObject* made) {
            if (!made) {
                eng::logWarn("预制体加载失败---", dialogName);
                return;
            }
            made->setName(dialogName);
            eng::GameObject* target = nullptr;
            if (hadParent) {
                target = parentHandle.get();
                if (!target) {  // the parent went away while loading: the dialog has nowhere to go
                    made->world().destroy(made);
                    return;
                }
            } else if (parentIsCanvas) {
                target = made->world().find("Canvas");
            }
            if (target) made->transform().setParent(&target->transform(), false);
            // Scale and position are set after the parent because they are relative to it. The
            // caller's function comes last and can override them.
            made->transform().setLocalScale({1, 1, 1});
            made->transform().setLocalPosition({0, 0, 0});
            if (call) call(*made);
        },
        true);
}

void Q5_BLOCK_Global::showCurtainAni(std::function<void(std::function<void()> open)> close) {
    Q5_BLOCK_Curtain::show(std::move(close));
}

bool Q5_BLOCK_Global::sceneExists(std::string_view name) {
    auto* world = eng::World::currentOrNull();
    return world && world->hasScene(name);
}

void Q5_BLOCK_Global::JumpScene(std::string_view Scenename, bool isShowCurtain) {
    // The name is copied because the callbacks below outlive the view passed in.
    std::string scene(Scenename);
    if (!sceneExists(scene)) {
        eng::logWarn("scene ", scene, " is not in this build; staying here");
        return;
    }
    if (!isShowCurtain) {
        ScenesMgr::GetInstance().LoadScene(scene);
        return;
    }
    // The order matters: the curtain runs first, then the scene loads in the background, then it
    // is entered, and only then is the curtain opened. Opening it earlier would show the old
    // scene.
    showCurtainAni([scene](std::function<void()> open) {
        ScenesMgr::GetInstance().LoadSceneAsyn(
            scene,
            [scene, open](eng::SceneLoad) {
                ScenesMgr::GetInstance().LoadScene(scene);
                if (open) open();
            },
            true);
    });
}
