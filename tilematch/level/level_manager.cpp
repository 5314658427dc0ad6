#include "tilematch/level/level_manager.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/zapi_func.h"

void ZaPi_LevelManager::awake() {
    instance = handleAs<ZaPi_LevelManager>();
}

void ZaPi_LevelManager::onDestroy() {
    if (instance.get() == this) instance = {};
}

void ZaPi_LevelManager::start() {
    ZaPi_Func::closeCutrain();
    LeveStart();
}

void ZaPi_LevelManager::LeveStart() {
    if (isTest)
        initGame(test_level, test_mapID);
    else
        initGame(ZaPi_GlobeVal::ZaPi_level, ZaPi_GlobeVal::ZaPi_mapID);
}

void ZaPi_LevelManager::initGame(int level, int mapID) {
    curLevel = level;
    curMapID = mapID;
    ZaPiIsGameEnd = false;
    ZaPiIsOpenResult = false;
    _zaPiActurallyEliminateNum = 0;
}

void ZaPi_LevelManager::setZaPiActurallyEliminateNum(int value) {
    _zaPiActurallyEliminateNum = value;
    if (value == ZaPiShouldEliminateNum) gameEnd(true);
}

void ZaPi_LevelManager::scheduleInitGame(float, int level, int mapID) {
    initGame(level, mapID);
}
void ZaPi_LevelManager::clearCube() {}
void ZaPi_LevelManager::DoClear() {}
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
    for (int k = 1; k <= 20; ++k)
        names.push_back("cube_img" + std::to_string(cubeUrl) + "_" + std::to_string(k));
    return names;
}
void ZaPi_LevelManager::readCubeFrameByType(int cubeUrl,
                                            const std::function<void(std::vector<std::string>)>& callback) {
    if (callback) callback(cubeFrames(cubeUrl));
}
void ZaPi_LevelManager::changeTheme(int) {}
void ZaPi_LevelManager::changeThemeDelay(int cubeUrl, float) {
    changeTheme(cubeUrl);
}
void ZaPi_LevelManager::gameEnd(bool) {}
void ZaPi_LevelManager::delayFunc(float, std::function<void()> action) {
    if (action) action();
}
int ZaPi_LevelManager::dotLevel() const {
    return ZaPi_LevelData::readDotLevel(curMapID, curLevel);
}
void ZaPi_LevelManager::winSequence() {}
void ZaPi_LevelManager::loseSequence() {}
void ZaPi_LevelManager::openWinPanel() {}
void ZaPi_LevelManager::raiseHaveNoPlayLevel(int) {}
