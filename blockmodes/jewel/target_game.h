#pragma once
// The jewel-target controller, on the scene object "Canvas" beside its HUD: it plays a level (or the daily
// challenge's level) on the 9x9 board of the rules' JewelGame, draws blocks, jewels (one view each, scaled
// to its square) and ice overlays from pooled views, deals the tray, runs the turn (drop, 0.15 s landing,
// clears that break ice and free jewels, jewel flights to the goal, tray refill, game-over test), the
// rotate prop and the magnet, and opens the level result or the challenge result exactly once.
#include <optional>
#include <string>
#include <vector>

#include "blockmodes/classic/block_tray_stage.h"
#include "blockmodes/classic/classic_mode_profile.h"
#include "blockmodes/jewel/rules/jewel_game.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BNormal_BasketItem;
class Q5_BTarget_BlockItem;
class Q5_BTarget_FrozenItem;
class Q5_BTarget_GameUI;

class Q5_BTarget_Game : public eng::Component, public BlockTrayStage {
  public:
    static constexpr float itemWidth = jewel::kItemWidth;
    static constexpr int n = 9;
    static constexpr int m = 9;

    static Q5_BTarget_Game* instance;

    int guideIndex = -1;
    int flyStarNum = 0;
    int flyTargetNum = 0;
    bool isOvered = false;
    int heart = 0;
    double dt = 0;
    int basketCreateTimes = 0;

    // A pooled object of that name from the block pool, moved under `parent`.
    static eng::GameObject* takeFromPool(const std::string& name, eng::GameObject* parent);
    eng::GameObject& poolRoot() override { return *poolRoot_.get(); }
    jewel::JewelGame& model() { return game_; }
    Q5_BTarget_GameUI* GameUI() const;
    static const ClassicModeProfile& jewelProfile();
    const ClassicModeProfile& profile() const override { return jewelProfile(); }
    bool trayPaused() const override;

    // Board.
    void initStage();
    // Loads the played level's record; false (and a log line) when its file or record is refused.
    bool getLevelConfig(const std::function<void(const jewel::JewelLevel&)>& call);
    void renderStage(bool onlyClear);
    eng::Vec2 getPoByConfig(int row, int col, int code) const {
        return jewel::getPoByConfig(row, col, code, itemWidth);
    }
    Q5_BTarget_BlockItem* getNdByNM(int row, int col) const;
    Q5_BTarget_FrozenItem* getTopNdByNM(int row, int col) const;
    void putStarOn(eng::GameObject& cellView) override;

    // Tray.
    void initBasket();
    // Tray views for the model's seats as they are (after a deal, or a tray set up by hand).
    void initBasketViews();
    void updateBaskets();
    void backAllBlockToSeat();
    void checkWoodToStage(Q5_BNormal_BasketItem& piece) override;
    void checkInStaging(Q5_BNormal_BasketItem& piece) override;
    void clearShadow() override;
    void dragEndCall(Q5_BNormal_BasketItem& piece) override;
    bool sureSeatWood(Q5_BNormal_BasketItem& piece);
    bool checkClear(float speed);
    void playClear(const jewel::JewelClearPlan& plan);
    void flyTarget(Q5_BTarget_BlockItem* view);
    void checkGameover();
    void pieceTurned(Q5_BNormal_BasketItem& piece) override;

    // Staging slot.
    bool stagingHeld() const override;
    bool isOverStaging(const Q5_BNormal_BasketItem& piece) const override;
    void parkPiece(Q5_BNormal_BasketItem& piece) override;
    void setStagingLit(bool lit) override;
    void showStagingHint(bool show) override;

    // Props, hints, stars.
    void switchRotateClick();
    void switchRotate();
    void clearProClickCall();
    bool clearPropFun();
    void showTip(Q5_BNormal_BasketItem& piece) override;
    void showTipLight(const std::vector<BlockCell>& cells);
    void hideTip() override;
    void preShowWoodLight(Q5_BNormal_BasketItem* piece, std::optional<BlockCell> cell);
    void checkClearPropCanUse();
    void flyStar(BlockCell cell);
    void showCombo(int lines);
    void playStageAnima();
    void hideFinger() override;

    // Tutorial.
    void initGuide();
    void skipGuide();
    void basketMoveGuide();

    // Saved game, replay, end.
    void saveGameArchive();
    void replayGame();
    // Every view darkens, row by row from the top.
    void darkenBoard();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void startContinuation();
    void levelStart(const jewel::JewelLevel& level);
    void levelRefused();
    void openResult();
    void jewelLanded(eng::Handle<eng::GameObject> view);
    Q5_BNormal_BasketItem* createBasketItem(int slot, eng::GameObject& parent, int index);
    std::vector<Q5_BNormal_BasketItem*> activePieces() const;
    Q5_BNormal_BasketItem* pieceInSlot(int slot) const;
    std::optional<BlockCell> landingOf(const Q5_BNormal_BasketItem& piece) const;
    void seat(Q5_BNormal_BasketItem* piece, BlockCell landing);
    eng::GameObject* place(const std::string& poolName, eng::GameObject* parent, eng::Vec2 at, float scale);
    eng::GameObject* placeAt(const std::string& poolName, eng::GameObject* parent, BlockCell cell,
                             float scale);
    void hideChildren(eng::GameObject* parent, const std::string& name = {});
    void once(float delay, std::function<void()> call);
    const class Q5_BNormal_GuideMgr* guide() const;
    int guideSteps() const;
    class Q5_BLOCK_FigerAction* finger() const;

    jewel::JewelGame game_;
    eng::Handle<eng::GameObject> stageWrap_, topBox_, shadowBox_, hintBox_, fadeBgBox_, animaBox_, anchorNd_;
    eng::Handle<eng::GameObject> basketBox_, stagingBox_, poolRoot_;
    std::vector<eng::Handle<eng::GameObject>> pieceViews_;  // by slot
    bool ready_ = false;
    bool levelRefused_ = false;  // the played level's file or record was refused: nothing to play
};
