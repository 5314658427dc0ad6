#pragma once
// The picture puzzle's controller, on the scene object "Canvas" beside its HUD: it lays out the stage of
// a level (background cells, fixed blocks) and its basket of pieces, seats a dropped piece when all its
// cells land on open cells (sending back the placed pieces it covers), places one piece by the hint, plays
// the tutorial level with the finger, and at the end photographs the finished picture for the dialog.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "blockmodes/picturepuzzle/rules/puzzle_level.h"
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Camera;
class Transform;
class ScrollRect;
}  // namespace eng

class Q5_BPuzzle_BasketItem;
class Q5_BPuzzle_GameUI;
class Q5_BLOCK_FigerAction;

class Q5_BPuzzle_Game : public eng::Component {
  public:
    using LevelData = puzzle::PuzzleLevel;
    static constexpr int kPhotoLayer = 8;
    static constexpr int kUiLayer = 5;

    static Q5_BPuzzle_Game* instance;

    int guideIndex = -1;
    int n = 0;
    int m = 0;
    float woodWidth = 100;
    std::string guideData;  // JSON text of the tutorial level
    eng::Handle<eng::GameObject> figer, anchorNd, basketContent, shadowBox, basketScroll, bgBox, stageWrap;
    eng::Handle<eng::GameObject> capture, myCamera, CaptureCanvas, topMask;
    puzzle::Grid stage;
    LevelData levelData;

    // A pooled object of that name, shown under `parent`.
    eng::GameObject* takeFromPool(const std::string& name, eng::GameObject* parent);
    Q5_BPuzzle_GameUI* GameUI() const;

    void initStage();
    void replayCall() { initStage(); }
    void getLevelConfig(std::function<void(const std::string&)> call);
    void initPanel();
    void clearStage(std::function<void()> done = {});
    void renderStage(const puzzle::Grid& grid);
    void initBasket();
    void sortBasket(bool anima);
    eng::Vec2 getPoByConfig(int row, int col) const;
    std::optional<puzzle::Cell> getConfigByPo(eng::Vec2 p) const;
    void renderBlockPlace(const std::vector<puzzle::Cell>& cells);
    void clearShadow();
    void checkWoodToStage(Q5_BPuzzle_BasketItem& piece);
    void dragEndCall(Q5_BPuzzle_BasketItem& piece);
    bool sureSeatWood(Q5_BPuzzle_BasketItem& piece);
    std::vector<Q5_BPuzzle_BasketItem*> checkNdIsPlaceHolder(const Q5_BPuzzle_BasketItem& piece,
                                                             const std::vector<puzzle::Cell>& cells) const;
    std::optional<puzzle::Cell> getNMBlockInStage(const Q5_BPuzzle_BasketItem& piece) const;
    void hintFun();
    void initGuide();
    void skipGuide();
    void checkGameover();
    void playerStageShiny(std::function<void()> done);
    void showMask(bool show);
    // Opens the mode's level page (also where a level that cannot be played sends the player).
    void openLevelPage();

    // Piece helpers for the piece view.
    std::string tweenIdOf(const Q5_BPuzzle_BasketItem& piece) const;
    void liftFromStage(Q5_BPuzzle_BasketItem& piece);
    void raiseBasket();
    // The basket's frame clips the pieces waiting in it (`clip`) or lets a dragged or flying one show.
    void clipBasket(bool clip);
    void hideFinger();
    // Screen pixels per unit of the stage frame (and of a piece at its dragged scale).
    static float stagePixels();
    // Sizes a stage-frame item (cell, block, shadow, piece cell) to `units` of the stage frame, drawn at
    // whole pixels.
    static void sizeAtRest(eng::Transform& item, float units);
    // The piece's anchor in the stage frame.
    eng::Vec2 anchorInStage(const Q5_BPuzzle_BasketItem& piece) const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void levelReady(const std::string& text, const std::string& source);
    void refuseLevel(const std::string& why);
    std::vector<Q5_BPuzzle_BasketItem*> basketPieces(bool activeOnly = true) const;
    eng::GameObject* stageNode() const;
    Q5_BLOCK_FigerAction* finger() const;
    void once(float delay, std::function<void()> call);

    bool levelEnding_ = false;
    std::vector<puzzle::Cell> shadowCells_;  // the cells the fit shadows show now
};
