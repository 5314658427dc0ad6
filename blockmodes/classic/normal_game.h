#pragma once
// The classic block game's controller, on the scene object "Canvas" beside its HUD: it owns the 10x10
// board (the rules' ClassicGame model) and draws it from pooled cell views, deals the tray of three pieces,
// runs the turn (drag feedback, drop, 0.15 s landing, clear wave, tray refill, game-over test), the props,
// the bombs of the bomb variant, the saved game, the game-over sequence, revive and replay.
#include <optional>
#include <string>
#include <vector>

#include "blockmodes/classic/block_tray_stage.h"
#include "blockmodes/classic/classic_mode_profile.h"
#include "blockmodes/classic/rules/classic_game.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BNormal_BasketItem;
class Q5_BNormal_GameUI;
class Q5_BBomb_BlockBomb;

class Q5_BNormal_Game : public eng::Component, public BlockTrayStage {
  public:
    // Board size and cell width, from the mode's profile when the controller wakes.
    float itemWidth = 74.3f;
    int n = 10;
    int m = 10;
    static constexpr const char* kGuideText = "Q5_BNormal/config/guide";

    static Q5_BNormal_Game* instance;

    int clearCombo() const { return game_.clearCombo(); }
    int guideIndex = -1;
    int flyStarNum = 0;
    bool isOvered = false;
    int heart = 0;
    double dt = 0;

    // A pooled object of that name from the block pool, moved under `parent`.
    static eng::GameObject* takeFromPool(const std::string& name, eng::GameObject* parent);
    eng::GameObject& poolRoot() override { return *poolRoot_.get(); }
    classic::ClassicGame& model() { return game_; }
    Q5_BNormal_GameUI* GameUI() const;

    static std::string spriteForShape(const BlockItem& shape);
    // The mode this controller plays; a mode on the same controller overrides it.
    const ClassicModeProfile& profile() const override { return classicModeProfile(); }
    bool trayPaused() const override;

    // Board.
    void initStage();
    void renderStage(bool onlyClear);
    eng::Vec2 getPoByConfig(int row, int col) const;
    eng::GameObject* getNdByNM(int row, int col) const;
    void putStarOn(eng::GameObject& cellView) override;

    // Tray.
    void initBasket();
    void updateBaskets();
    void backAllBlockToSeat();
    void checkWoodToStage(Q5_BNormal_BasketItem& piece) override;
    void checkInStaging(Q5_BNormal_BasketItem& piece) override;
    void clearShadow() override;
    void dragEndCall(Q5_BNormal_BasketItem& piece) override;
    bool sureSeatWood(Q5_BNormal_BasketItem& piece);
    bool checkClear(float speed);
    // Plays a clear the model already made: the wave of cell clears from the anchor, stars, bonus, banner.
    void playClear(const classic::ClearPlan& plan, float speed);
    void checkGameover();
    void pieceTurned(Q5_BNormal_BasketItem& piece) override;

    // Staging slot.
    bool stagingHeld() const override;
    bool isOverStaging(const Q5_BNormal_BasketItem& piece) const override;
    void parkPiece(Q5_BNormal_BasketItem& piece) override;
    void setStagingLit(bool lit) override;
    void showStagingHint(bool show) override;
    // Puts the single cube (the catalogue's first shape) into the empty single-cube slot and shows it.
    void initSingle();

    // Props, hints, stars.
    void switchRotateClick();
    void switchRotate();
    void clearProClickCall();
    bool clearPropFun();
    void pliersClickkCall();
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

    // Bombs.
    void createBomb();
    void checkBomb();

    // Saved game, pause, end.
    void saveGameArchive();
    void pauseClick();
    void reviveFun();
    void replayGame();
    void startGameOverSequence(const std::string& descKey, bool sendReviveEvent);
    // Every cell view darkens, row by row from the top.
    void darkenBoard();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void startContinuation();
    Q5_BNormal_BasketItem* createBasketItem(int slot, eng::GameObject& parent, int index);
    std::vector<Q5_BNormal_BasketItem*> activePieces() const;
    Q5_BNormal_BasketItem* pieceInSlot(int slot) const;
    std::optional<BlockCell> landingOf(const Q5_BNormal_BasketItem& piece) const;
    void seat(Q5_BNormal_BasketItem* piece, BlockCell landing);
    std::vector<Q5_BBomb_BlockBomb*> activeBombs() const;
    eng::GameObject* place(const std::string& poolName, eng::GameObject* parent, BlockCell cell, float scale);
    void hideChildren(eng::GameObject* parent, const std::string& name = {});
    void once(float delay, std::function<void()> call);
    void openRevive(bool sendReviveEvent);
    void seatInTray(Q5_BNormal_BasketItem& piece, int index);
    const class Q5_BNormal_GuideMgr* guide() const;
    int guideSteps() const;
    class Q5_BLOCK_FigerAction* finger() const;

    classic::ClassicGame game_;
    std::optional<classic::GameArchive> archive_;
    eng::Handle<eng::GameObject> stageWrap_, shadowBox_, hintBox_, fadeBgBox_, animaBox_, anchorNd_;
    eng::Handle<eng::GameObject> basketBox_, stagingBox_, singleBox_, poolRoot_;
    std::vector<eng::Handle<eng::GameObject>> pieceViews_;  // by slot
    bool ready_ = false;
};
