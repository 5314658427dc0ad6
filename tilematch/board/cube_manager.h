#pragma once
// The board of the game scene: builds a level's stacked layers of tiles from its layout file, fits the board
// into the free part of the screen, deals the faces in triples and decides after every change which tiles
// are covered (grey, not tappable) and which are free. It also slides the layers in at a level's start and
// out on a loss, and carries out the board side of the shuffle and the hint.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "tilematch/rules/layout.h"

class ZaPi_CubeItem;

class ZaPi_CubeManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_CubeManager> instance;
    static constexpr const char* kLayerTemplate = "ZaPi/prefab/cubePaPre";
    static constexpr const char* kTileTemplate = "ZaPi/prefab/cubePre";

    eng::Handle<eng::GameObject> canvasTra;
    eng::Handle<eng::GameObject> resetPa;
    bool canOperate = false;
    int guideCubeNum = 0;
    std::vector<eng::Vec3> ZaPi_cubePaVecArr;
    bool doOpenAni = true;
    float canUseWidth = 0, canUseHeight = 0;
    float topPos = 0, downPos = 0, rightPos = 0, leftPos = 0;
    float cubePaAddY = 0;

    // Measures the usable area from the canvas (also done before the first level when not yet done).
    void initData();
    bool measured() const { return measured_; }
    // Builds the level and starts play. False (with one log line, nothing built) when its layout file is
    // missing or is no playable layout.
    bool initGame(int level, int mapID, std::function<void()> resolve = {});
    void SetCubeManagerPosAndSca(float minX, float minY, float maxX, float maxY);
    void setCubePaPos();
    void getSpriteList(int kinds, const std::vector<ZaPi_CubeItem*>& tiles);
    void btnAction();
    // Recomputes which board tiles are covered.
    void freshHeightAndShader(bool unused = false);
    void setCubeShaderOneByOne(std::function<void()> callback);
    void setCubePaPosIn(std::function<void()> callback, bool isInitPos);
    void setCubePaPosOut(std::function<void()> callback);
    // Sends up to num board tiles of one kind ("" = the first tile's kind) into the bar.
    void moveCubeByID(int num, const std::string& id);
    // Shuffles the faces of the tiles still on the board.
    void freshOperate(bool isDoAction);
    // The operate guide's three tiles: the first kind with three tiles in the second layer.
    std::vector<ZaPi_CubeItem*> findCubeInFront();
    void delayFunc(float seconds, std::function<void()> callback);

    // The layer objects, bottom first, and the tiles on them in board order (layers bottom to top, tiles in
    // child order).
    std::vector<eng::GameObject*> layers() const;
    std::vector<ZaPi_CubeItem*> boardTiles() const;
    // Every tile of the level in the order it was built (layers bottom first), wherever it is now.
    const std::vector<eng::Handle<ZaPi_CubeItem>>& levelTiles() const { return levelTiles_; }
    // Whether a tile lies on the board (a child of one of its layers).
    bool onBoard(const ZaPi_CubeItem& tile) const;
    // Destroys every layer with its tiles at once.
    void clearLayers();
    // The whole layout file's text of a dot level and its parse; nullopt with a reason when unusable.
    static std::optional<zapi::ZaPi_CubePathTxt> loadLayout(int dotLevel, std::string* reason);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    bool layerAtHome(int index) const;
    void doCubePaPosIN(int index, std::function<void()> callback, float duration);
    void doCubePaPosOut(std::vector<eng::Vec3> directions, std::vector<eng::Handle<eng::GameObject>> listed,
                        int index, std::function<void()> callback);
    eng::GameObject* board() const;
    eng::Vec2 canvasSize() const;
    bool measured_ = false;
    std::vector<eng::Handle<ZaPi_CubeItem>> levelTiles_;
};
