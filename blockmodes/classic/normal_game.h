#pragma once
// The classic block game's controller, on the scene object "Canvas" beside its HUD: it owns the 10x10
// board (the rules' ClassicGame model) and draws it from pooled cell views, deals the tray of three pieces,
// runs the turn (drag feedback, drop, 0.15 s landing, clear wave, tray refill, game-over test), the props,
// the bombs of the bomb variant, the saved game, the game-over sequence, revive and replay.
#include <optional>
#include <string>
#include <vector>

#include "blockmodes/classic/block_tray_game.h"
#include "blockmodes/classic/classic_mode_profile.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/classic_game.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BNormal_BasketItem;
class Q5_BNormal_GameUI;
class Q5_BBomb_BlockBomb;

class Q5_BNormal_Game : public BlockTrayGameOf<classic::ClassicGame, Q5_BNormal_Global> {
  public:
    // Board size and cell width, from the mode's profile when the controller wakes.
    float itemWidth = 74.3f;
    int n = 10;
    int m = 10;
    static constexpr const char* kGuideText = "Q5_BNormal/config/guide";

    static Q5_BNormal_Game* instance;

    int clearCombo() const { return game_.clearCombo(); }

    Q5_BNormal_GameUI* GameUI() const;

    static std::string spriteForShape(const BlockItem& shape);
    // The mode this controller plays; a mode on the same controller overrides it.
    const ClassicModeProfile& profile() const override { return classicModeProfile(); }

    // Board.
    void initStage();
    void renderStage(bool onlyClear);
    eng::Vec2 getPoByConfig(int row, int col) const;
    eng::GameObject* getNdByNM(int row, int col) const;

    // Tray.
    void initBasket() override;
    bool checkClear(float speed) override;
    // Plays a clear the model already made: the wave of cell clears from the anchor, stars, bonus, banner.
    void playClear(const classic::ClearPlan& plan, float speed);
    void checkGameover() override;

    // Single-cube slot.
    // Puts the single cube (the catalogue's first shape) into the empty single-cube slot and shows it.
    void initSingle();

    // Props, hints, stars.
    void switchRotateClick();
    void pliersClickkCall();
    void checkClearPropCanUse();

    // Tutorial.
    void initGuide();
    void skipGuide();

    // Bombs.
    void createBomb();
    void checkBomb();

    // Saved game, pause, end.
    void saveGameArchive();
    // Stores the record of `model` (the running game, or the game as a decided move will leave it).
    void storeArchiveOf(const classic::ClassicGame& model);
    // The tray's shapes and stars as the views hold them (turned pieces) written into the model.
    void syncTrayToModel();
    void pauseClick();
    void reviveFun();
    void replayGame();
    void startGameOverSequence(const std::string& descKey, bool sendReviveEvent);
    // The revive offer "revive2", once the board has gone dark and its banner has shown.
    void openRevive(bool sendReviveEvent);

  protected:
    BlockTrayHud* hud() const override;
    eng::Vec2 cellCentre(BlockCell cell) const override { return getPoByConfig(cell.n, cell.m); }
    eng::Vec2 waveCentre() const override;
    bool starMayFly(float barRate) const override;
    eng::GameObject* cellViewAt(int row, int col) const override { return getNdByNM(row, col); }
    Q5_BLOCK_BlockItem* litViewAt(int row, int col) const override;
    classic::GravityPass magnetPass() override;
    void viewMovedToRow(eng::GameObject& view, int row) override;
    void seat(Q5_BNormal_BasketItem* piece, BlockCell landing) override;
    void pieceDropped(const Q5_BNormal_BasketItem& piece, BlockCell landing) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void startContinuation() override;
    std::vector<Q5_BBomb_BlockBomb*> activeBombs() const;
    void seatInTray(Q5_BNormal_BasketItem& piece, int index);

    std::optional<classic::GameArchive> archive_;
    eng::Handle<eng::GameObject> singleBox_;
};
