#pragma once
// The jewel-target controller, on the scene object "Canvas" beside its HUD: it plays a level (or the daily
// challenge's level) on the 9x9 board of the rules' JewelGame, draws blocks, jewels (one view each, scaled
// to its square) and ice overlays from pooled views, deals the tray, runs the turn (drop, 0.15 s landing,
// clears that break ice and free jewels, jewel flights to the goal, tray refill, game-over test), the
// rotate prop and the magnet, and opens the level result or the challenge result exactly once.
#include <optional>
#include <string>
#include <vector>

#include "blockmodes/classic/block_tray_game.h"
#include "blockmodes/classic/classic_mode_profile.h"
#include "blockmodes/jewel/rules/jewel_game.h"
#include "blockmodes/jewel/target_global.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BNormal_BasketItem;
class Q5_BTarget_BlockItem;
class Q5_BTarget_FrozenItem;
class Q5_BTarget_GameUI;

class Q5_BTarget_Game : public BlockTrayGameOf<jewel::JewelGame, Q5_BTarget_Global> {
  public:
    static constexpr float itemWidth = jewel::kItemWidth;
    static constexpr int n = 9;
    static constexpr int m = 9;

    static Q5_BTarget_Game* instance;

    int flyTargetNum = 0;
    int basketCreateTimes = 0;

    Q5_BTarget_GameUI* GameUI() const;
    static const ClassicModeProfile& jewelProfile();
    const ClassicModeProfile& profile() const override { return jewelProfile(); }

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

    // Tray.
    void initBasket() override;
    // Tray views for the model's seats as they are (after a deal, or a tray set up by hand).
    void initBasketViews();
    bool checkClear(float speed) override;
    void playClear(const jewel::JewelClearPlan& plan);
    void flyTarget(Q5_BTarget_BlockItem* view);
    void checkGameover() override;
    void pieceDropped(const Q5_BNormal_BasketItem& piece, BlockCell landing) override;
    // Stores the running level's win (the level and its first-win coins) once, in the move that decides it.
    void storeDecidedWin();

    // Props, hints, stars.
    void switchRotateClick();
    void checkClearPropCanUse();

    // Tutorial.
    void initGuide();
    void skipGuide();

    // Saved game, replay, end.
    void saveGameArchive();
    void replayGame();

  protected:
    BlockTrayHud* hud() const override;
    eng::Vec2 cellCentre(BlockCell cell) const override {
        return getPoByConfig(cell.n, cell.m, BlockCode::Empty);
    }
    eng::Vec2 waveCentre() const override;
    bool starMayFly(float barRate) const override;
    eng::GameObject* cellViewAt(int row, int col) const override;
    Q5_BLOCK_BlockItem* litViewAt(int row, int col) const override;
    classic::GravityPass magnetPass() override;
    void seat(Q5_BNormal_BasketItem* piece, BlockCell landing) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void startContinuation() override;
    void levelStart(const jewel::JewelLevel& level);
    void levelRefused();
    void openResult();
    void jewelLanded(eng::Handle<eng::GameObject> view);
    void nextGuideStepWhenLanded();

    eng::Handle<eng::GameObject> topBox_;
    bool levelRefused_ = false;  // the played level's file or record was refused: nothing to play
};
