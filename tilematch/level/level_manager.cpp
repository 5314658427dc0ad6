/*
 * Takes one level from setup to its result panel and on to the next start. initGame resets flags,
 * count, HUD and bar, then has the board build the layout; after that setZaPiActurallyEliminateNum
 * and gameEnd drive the flow. gameEnd picks the win or the loss sequence, each a chain of
 * delayFunc steps and hook callbacks that leads to a panel or, with no panel hook set, to another
 * initGame. ZaPiIsOpenResult is the latch between levels: set when a level ends, cleared by
 * initGame. Hook slots are tested before use because an empty one is legal.
 */
#include "tilematch/level/level_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/common_simple_tool.h"
#include "platform/android_util.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/rules/deal.h"
#include "tilematch/shell/curtain.h"
#include "tilematch/shell/game_modle_data.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/write_config_manager.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// Stars of a won level: the star bar's, or all three while this build has none.
int earnedStars() {
    return ZaPi_LevelHooks::starNum ? ZaPi_LevelHooks::starNum() : 3;
}

void starBarOpen(bool open) {
    if (ZaPi_LevelHooks::starBarSetOpen) ZaPi_LevelHooks::starBarSetOpen(open);
}

// An empty slot reads as "no task completed", so the win flow then skips its extra wait for the
// badge animation.
bool countTask(int type, int num, bool isGameEnd) {
    return ZaPi_LevelHooks::doOperate ? ZaPi_LevelHooks::doOperate(type, num, 0, isGameEnd) : false;
}

}  // namespace

void ZaPi_LevelManager::awake() {
    instance = handleAs<ZaPi_LevelManager>();
}

void ZaPi_LevelManager::onDestroy() {
    // Only the current holder clears the slot: if another manager has already set instance in its
    // awake, destroying this one must not wipe it.
    if (instance.get() == this) instance = {};
}

void ZaPi_LevelManager::start() {
    ZaPi_Func::closeCutrain();
    // Behind the curtain the level starts once the curtain is well open.
    if (ZaPi_Curtain::instance)
        delayFunc(1.5f, [this] { LeveStart(); });
    else
        LeveStart();
}

void ZaPi_LevelManager::LeveStart() {
    if (isTest)
        initGame(test_level, test_mapID);
    else
        initGame(ZaPi_GlobeVal::ZaPi_level, ZaPi_GlobeVal::ZaPi_mapID);
}

int ZaPi_LevelManager::dotLevel() const {
    return ZaPi_LevelData::readDotLevel(curMapID, curLevel);
}

// Level comes first here, while setLevelLabel and readConfigByLevelAndMapID take mapID first; both
// are ints, so a swap compiles silently.
void ZaPi_LevelManager::initGame(int level, int mapID) {
    if (ZaPi_LevelHooks::removeGuide) ZaPi_LevelHooks::removeGuide();
    curLevel = level;
    curMapID = mapID;
    // dotLevel() reads curLevel and curMapID, so both must be stored before this line.
    const int dot = dotLevel();
    if (ZaPi_GlobeVal::androidOutApk) VoskarSDK_AndroidUtil::DotGameStart("level", dot);
    if (ZaPi_LevelHooks::setUpDownPosOut) ZaPi_LevelHooks::setUpDownPosOut();
    ZaPiIsGameEnd = false;
    ZaPiIsOpenResult = false;
    // Written to the field directly: the setter compares with ZaPiShouldEliminateNum and would
    // report a win here if that target were 0.
    _zaPiActurallyEliminateNum = 0;
    if (ZaPi_LevelHooks::setLevelLabel) ZaPi_LevelHooks::setLevelLabel(mapID, level);
    if (ZaPi_LevelHooks::starBarReset) ZaPi_LevelHooks::starBarReset();
    auto* board = ZaPi_CubeManager::instance.get();
    if (board) board->canOperate = false;
    clearCube();
    if (!board) {
        eng::logError("ZaPi 游戏场景缺少棋盘");
        return;
    }
    if (board->initGame(level, mapID)) return;
    // No playable layout: the player is told and taken home instead of facing an empty board.
    ZaPiIsGameEnd = true;
    ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("levelMissing"));
    ZaPi_Func::JumpScene(ZaPi_Func::homeScene(), true);
}

// The win fires on exact equality, so the count has to land on the target: with a target of 30, 29
// does nothing and 30 ends the level. Storing 30 again is harmless, as gameEnd ignores a second
// report.
void ZaPi_LevelManager::setZaPiActurallyEliminateNum(int value) {
    _zaPiActurallyEliminateNum = value;
    if (value == ZaPiShouldEliminateNum) gameEnd(true);
}

// The board is emptied at once, but the bar keeps its tiles until the delayed initGame runs
// clearCube. Level and map are captured by value, so later changes to curLevel or curMapID do not
// affect the start.
void ZaPi_LevelManager::scheduleInitGame(float time, int level, int mapID) {
    if (ZaPi_LevelHooks::removeGuide) ZaPi_LevelHooks::removeGuide();
    if (auto* board = ZaPi_CubeManager::instance.get()) board->clearLayers();
    delayFunc(time, [this, level, mapID] { initGame(level, mapID); });
}

void ZaPi_LevelManager::clearCube() {
    if (auto* board = ZaPi_CubeManager::instance.get()) board->clearLayers();
    if (auto* box = ZaPi_BoxManager::instance.get()) box->init();
}

void ZaPi_LevelManager::DoClear() {
    if (ZaPi_LevelHooks::starBarReset) ZaPi_LevelHooks::starBarReset();
    if (ZaPi_LevelHooks::removeGuide) ZaPi_LevelHooks::removeGuide();
    clearCube();
}

// Also caches the map's level count, at three stars a level: a MaxStar of 30 gives
// currentBiggestLevel 10.
ZaPi_MapInfoOne ZaPi_LevelManager::readMapInfo(int mapID) {
    ZaPi_MapInfoOne info = ZaPi_LevelData::readMapInfo(mapID);
    currentBiggestLevel = info.MaxStar / 3;
    return info;
}

ZaPi_LevelInfoOne ZaPi_LevelManager::readConfigByLevelAndMapID(int mapID, int level) {
    currentLevelInfo = ZaPi_LevelData::readConfigByLevelAndMapID(mapID, level);
    return currentLevelInfo;
}

std::vector<std::string> ZaPi_LevelManager::cubeFrames(int cubeUrl) {
    std::vector<std::string> names;
    names.reserve(20);
    for (int k = 1; k <= 20; ++k)
        names.push_back("cube_img" + std::to_string(cubeUrl) + "_" + std::to_string(k));
    return names;
}

// The callback runs before this returns; changeTheme depends on that, since its lambda captures
// locals by reference.
void ZaPi_LevelManager::readCubeFrameByType(int cubeUrl,
                                            const std::function<void(std::vector<std::string>)>& callback) {
    if (callback) callback(cubeFrames(cubeUrl));
}

// Re-faces tiles in two passes: changeStart on each live tile while the distinct IDs are gathered,
// then changeOver with the new picture. Tiles come from the board, the bar and the finger guide;
// leaving out a source would leave its tiles with old faces beside new ones of the same ID.
void ZaPi_LevelManager::changeTheme(int cubeUrl) {
    ZaPi_Func::ShowLoading();
    std::vector<eng::Handle<ZaPi_CubeItem>> tiles;
    if (auto* board = ZaPi_CubeManager::instance.get())
        for (ZaPi_CubeItem* tile : board->boardTiles()) tiles.push_back(tile->handleAs<ZaPi_CubeItem>());
    if (auto* box = ZaPi_BoxManager::instance.get())
        for (const auto& tile : box->tiles()) tiles.push_back(tile);
    if (ZaPi_LevelHooks::guideTiles)
        for (ZaPi_CubeItem* tile : ZaPi_LevelHooks::guideTiles())
            tiles.push_back(tile->handleAs<ZaPi_CubeItem>());
    std::vector<std::string> ids;
    for (const auto& handle : tiles)
        if (auto* tile = handle.get()) {
            if (std::find(ids.begin(), ids.end(), tile->ID) == ids.end()) ids.push_back(tile->ID);
            tile->changeStart();
        }
    readCubeFrameByType(cubeUrl, [&](std::vector<std::string> pictures) {
        // Shuffling the pictures, not the tiles, varies which face an ID gets while equal IDs
        // still share one.
        zapi::randomList(pictures, [](int n) { return eng::random().range(0, n); });
        if (pictures.size() < ids.size())
            eng::logError("ZaPi 主题图片不够: ", pictures.size(), " < ", ids.size());
        for (const auto& handle : tiles)
            if (auto* tile = handle.get()) {
                // The ID's position in ids selects the picture: with ids {a, b, c}, each "b" tile
                // gets pictures[1]. The modulo keeps the index in range when IDs outnumber
                // pictures: with 20 pictures, position 20 wraps to pictures[0].
                const size_t at =
                    static_cast<size_t>(std::find(ids.begin(), ids.end(), tile->ID) - ids.begin());
                tile->changeOver(pictures.empty() ? tile->picture() : pictures[at % pictures.size()]);
            }
    });
    ZaPi_Func::HideLoading();
}

void ZaPi_LevelManager::changeThemeDelay(int cubeUrl, float time) {
    delayFunc(time, [this, cubeUrl] { changeTheme(cubeUrl); });
}

// An empty action is dropped, and a negative time is treated as 0.
void ZaPi_LevelManager::delayFunc(float time, std::function<void()> action) {
    if (action) invoke(std::move(action), std::max(0.0f, time));
}

// The stored value only moves up, with 0 meaning nothing stored yet: from 5, a dot of 3 changes
// nothing and a dot of 6 stores 6. Both wins and losses call this.
void ZaPi_LevelManager::raiseHaveNoPlayLevel(int dot) {
    const int stored = ZaPi_LevelData::GetHaveNoPlayLevel();
    if (stored == 0 || stored < dot) ZaPi_LevelData::SetHaveNoPlayLevel(dot);
}

void ZaPi_LevelManager::gameEnd(bool isWin) {
    // One end per level: a second report (a late landing, a second triple in the same frame) changes nothing.
    if (ZaPiIsOpenResult) return;
    if (isWin)
        winSequence();
    else
        loseSequence();
}

void ZaPi_LevelManager::winSequence() {
    const int dot = dotLevel();
    if (ZaPi_GlobeVal::androidOutApk) VoskarSDK_AndroidUtil::DotGameFinish("level", dot);
    // Both flags are set before any delayed step, so a further gameEnd during the animations
    // returns early.
    ZaPiIsGameEnd = true;
    ZaPiIsOpenResult = true;
    starBarOpen(false);
    raiseHaveNoPlayLevel(dot);
    bool finished = false;
    const int level = curLevel, mapID = curMapID;
    // The callback writes to the local finished by reference, so it has to run inside this call;
    // finished is copied into the delayed step below.
    ZaPi_LevelData::judgeCurrentNewLevel(level, mapID, [&] {
        finished = countTask(5, 1, true);
        if (ZaPi_LevelHooks::freshLevel)
            ZaPi_LevelHooks::freshLevel(dot);
        else
            ZaPi_GameModleData::freshLevel(dot);
        ZaPi_LevelData::SetUnlockNewLevelInfo({dot, false});
    });
    // The stars are stored now, before any of the end's animation plays.
    const int stars = earnedStars();
    if (auto* writer = ZaPi_writeConfigManager::instance.get())
        writer->writeStar(level, mapID, stars);
    else
        eng::logError("ZaPi 进度记录器不存在，本关星星未保存");
    // The lambda is mutable because its own copy of finished may still turn true when the stars
    // are counted. Without a completed task the bars start leaving after 1.0 s; with one, after
    // 1.0 + 0.8 = 1.8 s, together with the badge animation.
    delayFunc(1.0f, [this, stars, finished]() mutable {
        if (countTask(7, stars, false)) finished = true;
        auto open = [this] {
            VoskarSDK_CommonSimpleTool::HideAllToast();
            if (ZaPi_LevelHooks::moveAllBtnOut)
                ZaPi_LevelHooks::moveAllBtnOut([this] { openWinPanel(); });
            else
                delayFunc(0.3f, [this] { openWinPanel(); });
        };
        if (!finished) {
            open();
            return;
        }
        delayFunc(0.8f, [open] {
            if (ZaPi_LevelHooks::taskFinishedAni) ZaPi_LevelHooks::taskFinishedAni();
            open();
        });
    });
}

void ZaPi_LevelManager::openWinPanel() {
    if (ZaPi_LevelHooks::showSuccessPanel) {
        ZaPi_LevelHooks::showSuccessPanel();
        return;
    }
    // Without the result panels in this build: a short word and on to the next level.
    ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("success"));
    const ZaPi_LevelAndMap next = ZaPi_LevelData::getNestLevelAndMap();
    // The globals are updated too, so a later LeveStart outside test mode begins at the same level
    // as the delayed initGame.
    ZaPi_GlobeVal::ZaPi_level = next.level;
    ZaPi_GlobeVal::ZaPi_mapID = next.mapID;
    delayFunc(1.0f, [this, next] { initGame(next.level, next.mapID); });
}

// Runs strictly in sequence: bars out, tiles changed one by one, board slid out, 0.4 s pause, then
// the panel. Each step starts from the previous one's callback, so a step that does not call back
// stops the chain. Unlike a win, no stars are written.
void ZaPi_LevelManager::loseSequence() {
    const int dot = dotLevel();
    if (ZaPi_GlobeVal::androidOutApk) VoskarSDK_AndroidUtil::DotGameFail("level", dot);
    ZaPiIsGameEnd = true;
    ZaPiIsOpenResult = true;
    starBarOpen(false);
    raiseHaveNoPlayLevel(dot);
    if (auto* box = ZaPi_BoxManager::instance.get()) box->warn(false);
    auto greyAndSlide = [this] {
        auto* board = ZaPi_CubeManager::instance.get();
        if (!board) return;
        // The board is held by handle and looked up again in the callback, because it may have
        // been destroyed while the tiles were changing; a raw pointer would dangle.
        eng::Handle<ZaPi_CubeManager> boardHandle = board->handleAs<ZaPi_CubeManager>();
        board->setCubeShaderOneByOne([this, boardHandle] {
            auto* b = boardHandle.get();
            if (!b) return;
            b->setCubePaPosOut([this] {
                delayFunc(0.4f, [this] {
                    starBarOpen(false);
                    if (ZaPi_LevelHooks::showFailPanel) {
                        ZaPi_LevelHooks::showFailPanel();
                        return;
                    }
                    // Without the result panels in this build: a short word and the level again.
                    ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("fail"));
                    delayFunc(1.0f, [this] { initGame(curLevel, curMapID); });
                });
            });
        });
    };
    if (ZaPi_LevelHooks::moveAllBtnOut)
        ZaPi_LevelHooks::moveAllBtnOut(greyAndSlide);
    else
        delayFunc(0.3f, greyAndSlide);
}
