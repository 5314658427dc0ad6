/*
 * Gives the play screens one plain function for each question or command and finds the live part
 * behind it at the moment of the call. Level and map come from the level manager while it exists
 * and otherwise from the globals, and startLevel passes the same pair to both. Board indices
 * handed out by boardKinds are the ones fetchTiles expects back. The only state kept here is the
 * collection bar's place.
 */
#include "tilematch/level/play_links.h"

#include "framework/audio_mgr.h"
#include "framework/ui_manager.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/screens/game_guide.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/task_data.h"
#include "tilematch/shell/zapi_func.h"
#include "tilematch/themes/theme_right.h"

// Every call answers a safe default while the part it reaches is not in the scene.
namespace zapi_play {

// ---------------------------------------------------------------- module values and texts

bool androidOutApk() {
    return ZaPi_GlobeVal::androidOutApk;
}

std::string text(const std::string& key, const std::vector<std::string>& params) {
    I18nParams para;
    for (const auto& p : params) para.push_back(p);
    return ZaPi_i18nMgr::getString(key, para);
}

void toast(const std::string& key, const std::vector<std::string>& params) {
    ZaPi_Func::ShowToast(text(key, params));
}

void sound(const std::string& name) {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
}

void jumpHome() {
    ZaPi_Func::JumpScene(ZaPi_Func::homeScene(), true);
}

void openPanel(const std::string& name) {
    VoskarSDK_UIManager::GetInstance().ShowPanel<VoskarSDK_BasePanel>(name);
}

void closePanel(const std::string& name) {
    VoskarSDK_UIManager::GetInstance().HidePanel(name);
}

// ---------------------------------------------------------------- the level

bool levelOver() {
    auto* manager = ZaPi_LevelManager::instance.get();
    return manager && manager->ZaPiIsGameEnd;
}

int level() {
    auto* manager = ZaPi_LevelManager::instance.get();
    return manager ? manager->curLevel : ZaPi_GlobeVal::ZaPi_level;
}

int mapID() {
    auto* manager = ZaPi_LevelManager::instance.get();
    return manager ? manager->curMapID : ZaPi_GlobeVal::ZaPi_mapID;
}

zapi::ZaPi_LevelInfoOne currentLevelInfo() {
    auto* manager = ZaPi_LevelManager::instance.get();
    return manager ? manager->currentLevelInfo : zapi::ZaPi_LevelInfoOne{};
}

zapi::ZaPi_LevelAndMap nextLevel() {
    const int lv = level(), map = mapID();
    // A level is worth three stars, so MaxStar / 3 is the number of levels in the map. With
    // MaxStar 30 on level 10, 10 < 11 moves on to level 1 of the next map; on level 9, 10 < 10
    // fails and level 10 follows.
    if (ZaPi_LevelData::readMapInfo(map).MaxStar / 3 < lv + 1) {
        if (ZaPi_MapData::mapBiggest() < map + 1) return {-1, -1};
        return {1, map + 1};
    }
    return {lv + 1, map};
}

void startLevel(int lv, int map) {
    // The globals come first, so the choice is kept even with no level manager to start it, and
    // level() and mapID() then answer it.
    ZaPi_GlobeVal::ZaPi_level = lv;
    ZaPi_GlobeVal::ZaPi_mapID = map;
    if (auto* manager = ZaPi_LevelManager::instance.get()) manager->initGame(lv, map);
}

bool revive() {
    auto* manager = ZaPi_LevelManager::instance.get();
    auto* bar = ZaPi_BoxManager::instance.get();
    // All three parts are checked before any flag changes, so a false answer leaves the finished
    // level as it was.
    if (!manager || !bar || !ZaPi_CubeManager::instance) return false;
    manager->ZaPiIsGameEnd = false;
    manager->ZaPiIsOpenResult = false;
    // The layers slide back, the bar's last three tiles return to the board, then the HUD comes back.
    bar->beLight();
    bar->invoke(
        [] {
            if (ZaPi_LevelHooks::doAction) ZaPi_LevelHooks::doAction({});
        },
        1.0f);
    return true;
}

// ---------------------------------------------------------------- the board and the bar

std::vector<zapi::BarEntry> barEntries() {
    auto* bar = ZaPi_BoxManager::instance.get();
    return bar ? bar->entries() : std::vector<zapi::BarEntry>{};
}

std::vector<int> boardKinds() {
    auto* board = ZaPi_CubeManager::instance.get();
    auto* bar = ZaPi_BoxManager::instance.get();
    std::vector<int> kinds;
    if (!board || !bar) return kinds;
    for (const auto& handle : board->levelTiles()) {
        auto* tile = handle.get();
        // A tile that is gone or off the board still takes a slot as -1, which keeps every index
        // equal to its place in levelTiles.
        kinds.push_back(tile && board->onBoard(*tile) ? bar->kindOf(tile->ID) : -1);
    }
    return kinds;
}

void sendBack(int barIndex) {
    if (auto* bar = ZaPi_BoxManager::instance.get()) bar->sendBack(barIndex);
}

void fetchTiles(const std::vector<int>& tiles) {
    auto* board = ZaPi_CubeManager::instance.get();
    if (!board || tiles.empty()) return;
    const auto& all = board->levelTiles();
    const int first = tiles.front();
    // Only the first index is looked up: {4, 9, 12} becomes a count of 3 and the ID of tile 4, so
    // the list must follow the board's own walk.
    if (first < 0 || first >= static_cast<int>(all.size()) || !all[static_cast<size_t>(first)]) return;
    // The board walks in the same order and takes the same tiles.
    board->moveCubeByID(static_cast<int>(tiles.size()), all[static_cast<size_t>(first)]->ID);
}

void shuffleBoard() {
    if (auto* board = ZaPi_CubeManager::instance.get()) board->freshOperate(true);
}

void nothingToUndo() {
    if (auto* bar = ZaPi_BoxManager::instance.get())
        bar->noCubeCanRecallAni();
    else
        toast("noRecalCube");
}

void setCollectionBarShown(bool shown) {
    // The bar keeps the place the layout gives it while the HUD is in, and drops out of sight with it (as
    // far below as the bottom bar's slide takes the bar row of a 1280-high screen).
    static eng::Handle<ZaPi_BoxManager> seen;
    static eng::Vec2 place;
    constexpr float kOutDrop = 1297;
    auto* bar = ZaPi_BoxManager::instance.get();
    if (!bar) return;
    eng::Transform& at = bar->transform();
    // A destroyed bar leaves the handle empty, so the bar of a newly loaded scene counts as new
    // and its place is read afresh. The first call for a bar must come while it still stands where
    // the layout put it, or the wrong place is remembered.
    if (seen.get() != bar) {
        seen = ZaPi_BoxManager::instance;
        place = at.anchoredPosition();
    }
    // Both positions are worked out from the stored place, so repeated calls do not add up: a
    // place at y -200 goes to -1497 each time it is hidden.
    at.setAnchoredPosition(shown ? place : eng::Vec2{place.x, place.y - kOutDrop});
}

// ---------------------------------------------------------------- finger guide, tasks and the theme list

bool guideActive(int guideType) {
    auto* guide = ZaPi_GameGuideManager::instance;
    return guide && static_cast<int>(guide->guideType) == guideType;
}

void endGuide(int guideType) {
    if (guideActive(guideType)) ZaPi_GameGuideManager::instance->act("used");
}

bool taskAction(int action, int amount) {
    const bool completed = ZaPi_TaskManager::GetInstance().doOperate(action, amount, 0, false);
    if (completed && ZaPi_LevelHooks::taskFinishedAni) ZaPi_LevelHooks::taskFinishedAni();
    return completed;
}

bool taskRewardReady() {
    return ZaPi_TaskManager::GetInstance().JudgeAwardCanGet(0);
}

ThemeList themeList() {
    auto* list = ZaPi_ThemeRight::instance.get();
    if (!list) return ThemeList::Absent;
    // Tested before the shown flag, so a list that cannot change yet is reported as neither open
    // nor closed.
    if (!list->ZaPi_canChange) return ThemeList::Moving;
    return list->ZaPi_isShow ? ThemeList::Shown : ThemeList::Closed;
}

// The callback runs at once when there is no list, so a caller waiting on it goes on either way.
void closeThemeList(std::function<void()> closed) {
    if (auto* list = ZaPi_ThemeRight::instance.get())
        list->showTheme(false, std::move(closed), 0);
    else if (closed)
        closed();
}

void themeListOut(bool animated) {
    if (auto* list = ZaPi_ThemeRight::instance.get()) list->showOut(animated, animated ? 0.5f : 0, {});
}

void themeListIn() {
    // The same call as closing, so the list is asked back in its closed state, whatever it was
    // before it went out.
    if (auto* list = ZaPi_ThemeRight::instance.get()) list->showTheme(false, {}, 0);
}

}  // namespace zapi_play
