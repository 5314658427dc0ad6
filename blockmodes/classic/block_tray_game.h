#pragma once
// The controller core of the tray block modes, on the scene object "Canvas" beside the HUD: the tray of
// pieces shown from the mode's model slots, the drag feedback (fit shadow, lit lines, the one-place tip),
// the staging slot, the drop onto the board, the rotate switch and the magnet button, the combo banner,
// the tutorial finger and the pooled views it all draws with. The classic controller (and the nine-grid
// mode on it) and the jewel-target controller derive from it and say how their model places, clears,
// draws and ends.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blockmodes/classic/block_tray_hud.h"
#include "blockmodes/classic/block_tray_stage.h"
#include "blockmodes/classic/classic_mode_profile.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/classic_props.h"
#include "blockmodes/classic/rules/classic_tray.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "hub/q5_block_pool.h"
#include "hub/rules/block_stage.h"

class BlockTrayHud;
class Q5_BLOCK_BlockItem;
class Q5_BLOCK_FigerAction;
class Q5_BNormal_GuideMgr;

class BlockTrayGame : public eng::Component, public BlockTrayStage {
  public:
    int guideIndex = -1;
    int flyStarNum = 0;
    bool isOvered = false;
    int heart = 0;
    double dt = 0;

    // A pooled object of that name from the block pool, moved under `parent`.
    static eng::GameObject* takeFromPool(const std::string& name, eng::GameObject* parent);
    eng::GameObject& poolRoot() override { return *poolRoot_.get(); }
    void putStarOn(eng::GameObject& cellView) override;
    // The cell view carries the star marker putStarOn gave it.
    static bool carriesStar(const eng::GameObject& cellView);

    // Tray.
    void updateBaskets();
    void backAllBlockToSeat();
    void checkWoodToStage(Q5_BNormal_BasketItem& piece) override;
    void checkInStaging(Q5_BNormal_BasketItem& piece) override;
    void clearShadow() override;
    void dragEndCall(Q5_BNormal_BasketItem& piece) override;
    // The piece flies onto the board cell under it (seat() follows after 0.15 s); false when it does not fit
    // or its turn is not paid.
    bool sureSeatWood(Q5_BNormal_BasketItem& piece);
    virtual void checkGameover() = 0;
    // Deals a new tray into the seats and shows it.
    virtual void initBasket() = 0;
    // Clears every full line (the magnet's passes) and plays it; false when none was full.
    virtual bool checkClear(float speed) = 0;
    void pieceTurned(Q5_BNormal_BasketItem& piece) override;

    // Staging slot.
    bool stagingHeld() const override;
    bool isOverStaging(const Q5_BNormal_BasketItem& piece) const override;
    void parkPiece(Q5_BNormal_BasketItem& piece) override;
    void setStagingLit(bool lit) override;
    void showStagingHint(bool show) override;

    // Props, hints.
    // Rotate mode on or off; going off, every tray piece but `keep` takes its made shape again.
    void switchRotate(const Q5_BNormal_BasketItem* keep = nullptr);
    void clearProClickCall();
    // One magnet pass: blocks fall, the board shakes, full lines clear and the next pass follows; false
    // when nothing fell.
    bool clearPropFun();
    void showTip(Q5_BNormal_BasketItem& piece) override;
    void showTipLight(const std::vector<BlockCell>& cells);
    void hideTip() override;
    // Every lit view goes back to normal; with a piece over `cell`, the lines it would fill light up, on the
    // board and in the piece.
    void preShowWoodLight(Q5_BNormal_BasketItem* piece, std::optional<BlockCell> cell);
    // Every board view darkens, row by row from the top at the profile's pace.
    void darkenBoard();
    void showCombo(int lines);
    // A star released from `cell` flies to the star bar and counts there (not in the tutorial, nor past a
    // full bar).
    void flyStar(BlockCell cell);
    // The empty cells light up in a wave from the board's centre.
    void playStageAnima();
    void hideFinger() override;
    void basketMoveGuide();

  protected:
    // The gift box opens by itself once the bar is full and no piece has moved for 60 frames.
    void update() override;
    // The board's parts under "stage/", the tray, the staging slot and the hidden pool object, with one
    // piece view per model slot; `scene` names the scene in the warning for a missing part.
    void findBoardParts(std::string_view scene, int slots);
    eng::Handle<eng::GameObject> findPart(std::string_view scene, std::string_view path);
    // Reads the profile's piece catalogue.
    void loadCatalogue(std::string_view scene);
    // Fills the block pool from `table`; startContinuation() runs once every template has arrived.
    void fillPool(std::map<std::string, Q5_BLOCK_Pool::PoolItem> table);
    virtual void startContinuation() = 0;
    // A piece dropped turned is paid for (a rotate prop, else coins; nothing in the tutorial) before it
    // moves; false when it is not paid (rotate mode has gone off and the store is offered).
    bool payForTurn(const Q5_BNormal_BasketItem& piece);
    // The mode's model: its tray slots (seats, staging, any extra), board, fits and parking.
    virtual std::optional<classic::TrayPiece>& traySlot(int slot) = 0;
    virtual const BlockStage& board() const = 0;
    virtual void refreshTrayFits() = 0;
    virtual bool parkInModel(int slot) = 0;
    virtual BlockTrayHud* hud() const = 0;
    // The mode's records: a prop's count after adding `add`, its price, the magnet's last-use key.
    virtual int propCount(std::string_view key, int add) const = 0;
    virtual int propPrice(std::string_view key) const = 0;
    virtual std::string magnetTimeKey() const = 0;
    virtual void addGoalStar(int stars) = 0;
    // A released star flies at this bar fill.
    virtual bool starMayFly(float barRate) const = 0;
    // A board cell's centre on the board frame, and the centre of the start wave.
    virtual eng::Vec2 cellCentre(BlockCell cell) const = 0;
    virtual eng::Vec2 waveCentre() const = 0;
    // The view drawn for the board cell, if any, and the cell view that lights for it.
    virtual eng::GameObject* cellViewAt(int row, int col) const = 0;
    virtual Q5_BLOCK_BlockItem* litViewAt(int row, int col) const = 0;
    // The magnet pass on the model (blocks fall onto what holds them), already applied.
    virtual classic::GravityPass magnetPass() = 0;
    // A view moved down by the magnet now stands on `row`.
    virtual void viewMovedToRow(eng::GameObject& view, int row);
    // Plays the drop: the model places the piece of `piece->slot` at `landing` and the views follow.
    virtual void seat(Q5_BNormal_BasketItem* piece, BlockCell landing) = 0;
    // The piece is on its way to `landing`: the move is decided, though the model takes it only once the
    // piece has glided onto the board.
    virtual void pieceDropped(const Q5_BNormal_BasketItem& piece, BlockCell landing) {
        (void)piece;
        (void)landing;
    }

    float cellWidth() const { return profile().itemWidth; }
    // A pooled view under `parent`, at `at` or at a board cell's centre, scaled and unturned.
    eng::GameObject* placePoint(const std::string& poolName, eng::GameObject* parent, eng::Vec2 at,
                                float scale);
    eng::GameObject* place(const std::string& poolName, eng::GameObject* parent, BlockCell cell, float scale);
    // A clear's spark at `at`: a random size and turn, shrinking away in 0.45 s.
    void clearSpark(eng::Vec2 at);
    // Views made for the classic cell take the mode's size (0 keeps the template's).
    static void resize(eng::GameObject* view, float size);
    void hideChildren(eng::GameObject* parent, const std::string& name = {});
    void once(float delay, std::function<void()> call);
    Q5_BNormal_BasketItem* createBasketItem(int slot, eng::GameObject& parent, int index);
    std::vector<Q5_BNormal_BasketItem*> activePieces() const;
    Q5_BNormal_BasketItem* pieceInSlot(int slot) const;
    std::optional<BlockCell> landingOf(const Q5_BNormal_BasketItem& piece) const;
    const Q5_BNormal_GuideMgr* guide() const;
    int guideSteps() const;
    Q5_BLOCK_FigerAction* finger() const;
    // The tutorial step's piece while the tutorial runs, else none.
    const BlockItem* tutorialShape() const;
    // The seats' piece views go back to the pool.
    void recycleTraySeats();

    eng::Handle<eng::GameObject> stageWrap_, shadowBox_, hintBox_, fadeBgBox_, animaBox_, anchorNd_;
    eng::Handle<eng::GameObject> basketBox_, stagingBox_, poolRoot_;
    std::vector<eng::Handle<eng::GameObject>> pieceViews_;  // by slot
    bool ready_ = false;
};

// The hooks a mode answers the same way from its model and its state class: the model's tray slots, board,
// fits and parking; the state's pause flag, prop counts, prices and magnet key.
template <class Model, class Global>
class BlockTrayGameOf : public BlockTrayGame {
  public:
    Model& model() { return game_; }
    bool trayPaused() const override { return Global::isPause; }

  protected:
    // The tray's verdict after a turn: a new tray is dealt (in the tutorial too if `dealInTutorial`), or the
    // staging hint follows while pieces fit; when no piece fits the mode pauses and, the first time only,
    // true is returned.
    bool trayJustEnded(bool dealInTutorial) {
        switch (game_.verdict()) {
            case classic::TrayVerdict::DealNewTray:
                if (dealInTutorial || guideIndex < 0) initBasket();
                return false;
            case classic::TrayVerdict::Playing:
                once(0.3f, [this] { basketMoveGuide(); });
                return false;
            case classic::TrayVerdict::GameOver:
                break;
        }
        eng::logInfo("游戏结束");
        if (isOvered) return false;
        Global::isPause = true;
        isOvered = true;
        return true;
    }
    // Three pieces into the seats (the tutorial step's piece in the tutorial), the star schedule carried on.
    void dealFromModel() {
        const float rate = hud() ? hud()->proStarRate : 0.0f;
        game_.setStarsAround(Q5_BNormal_Global::stageStarNum);
        if (guideIndex >= 0)
            game_.dealTray(rate, tutorialShape(), true);
        else
            game_.dealTray(rate);
        Q5_BNormal_Global::stageStarNum = game_.starsAround();
    }

    std::optional<classic::TrayPiece>& traySlot(int slot) override { return game_.slot(slot); }
    const BlockStage& board() const override { return game_.stage(); }
    void refreshTrayFits() override { game_.refreshFits(); }
    bool parkInModel(int slot) override { return game_.park(slot); }
    int propCount(std::string_view key, int add) const override { return Global::getPropNumByKey(key, add); }
    int propPrice(std::string_view key) const override { return Global::propPrice(key); }
    std::string magnetTimeKey() const override { return Global::localKey::MAGNET_TIME; }
    void addGoalStar(int stars) override { Global::addGoalStar(stars); }

    Model game_;
};
