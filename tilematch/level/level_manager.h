#pragma once
// The controller of one level in the game scene: starts a level (resets the scene's parts and has the board
// build the layout), counts the triples cleared, decides win and loss, records progress before any end
// animation, and re-faces every tile when the theme changes during play.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "tilematch/shell/level_data.h"

class ZaPi_LevelManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_LevelManager> instance;

    bool isTest = false;
    int test_mapID = 0;
    int test_level = 1;
    bool ZaPiIsGameEnd = false;
    bool ZaPiIsOpenResult = false;
    int ZaPiShouldEliminateNum = 100;
    int currentBiggestLevel = 0;
    ZaPi_LevelInfoOne currentLevelInfo;
    // The level being played (set by initGame).
    int curLevel = 1;
    int curMapID = 1;

    int ZaPiActurallyEliminateNum() const { return _zaPiActurallyEliminateNum; }
    // Stores the count; the count reaching the target ends the level as won.
    void setZaPiActurallyEliminateNum(int value);

    void LeveStart();
    void initGame(int level, int mapID);
    void scheduleInitGame(float time, int level, int mapID);
    void scheduleInitGameFunc(float time, int level, int mapID) { scheduleInitGame(time, level, mapID); }
    void clearCube();
    void DoClear();
    ZaPi_MapInfoOne readMapInfo(int mapID);
    ZaPi_LevelInfoOne readConfigByLevelAndMapID(int mapID, int level);
    // The tile faces of set cubeUrl: sprite names "cube_img<cubeUrl>_<k>", k = 1..20.
    void readCubeFrameByType(int cubeUrl, const std::function<void(std::vector<std::string>)>& callback);
    static std::vector<std::string> cubeFrames(int cubeUrl);
    void changeTheme(int cubeUrl);
    void changeThemeDelay(int cubeUrl, float time);
    void gameEnd(bool isWin);
    void delayFunc(float time, std::function<void()> action);
    int dotLevel() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void winSequence();
    void loseSequence();
    void openWinPanel();
    void raiseHaveNoPlayLevel(int dot);
    int _zaPiActurallyEliminateNum = 0;
};
