/*
 * Runs a round of the classic game and its time and bomb variants: the model game_ decides
 * placements, clears and scores, and pooled views follow it. start loads the shapes, the saved
 * game and the pool; startContinuation picks tutorial or round and calls initStage, which fills
 * board and tray. A drop goes through pieceDropped, which stores the settled game, and seat, which
 * changes the model and starts the clear, the bomb steps and the game-over check. A guideIndex of
 * 0 or more means tutorial, where nothing is saved.
 */
#include "blockmodes/classic/normal_game.h"

#include <array>
#include <chrono>
#include <cmath>

#include "blockmodes/classic/bomb_block.h"
#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_basket_item.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/classic/normal_revive.h"
#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/classic_props.h"
#include "blockmodes/classic/rules/classic_scoring.h"
#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/audio_info.h"
#include "framework/common_init.h"
#include "framework/kovi_tool.h"
#include "framework/res_mgr.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/hub_tutorial.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_pool.h"
#include "hub/q5_block_setting.h"
#include "hub/rules/block_check.h"

Q5_BNormal_Game* Q5_BNormal_Game::instance = nullptr;

namespace {

// The family's clips and the bomb variant's two.
VoskarSDK_SoundTable soundTable() {
    // The bomb variant's two clips are added whatever the variant, so one table serves them all.
    VoskarSDK_SoundTable table = classic_sound::familyTable();
    for (const char* name : {"bomb_blast", "chaidan"}) table.set(name, VoskarSDK_musInfo(1, false, false));
    return table;
}

std::map<std::string, Q5_BLOCK_Pool::PoolItem> poolTable(bool bomb, const std::string& basketItem) {
    std::map<std::string, Q5_BLOCK_Pool::PoolItem> table{
        {"blockItem", {nullptr, "Q5_BLOCK/prefab/item/blockItem"}},
        {"basketItem", {nullptr, basketItem}},
        {"blockShadow", {nullptr, "Q5_BLOCK/prefab/item/blockShadow"}},
        {"placeAnima", {nullptr, "Q5_BLOCK/prefab/item/placeAnima"}},
        {"fadeBgItem", {nullptr, "Q5_BLOCK/prefab/item/fadeBgItem"}},
        {"tipItem", {nullptr, "Q5_BLOCK/prefab/item/tipItem"}},
        {"blockStar", {nullptr, "Q5_BLOCK/prefab/item/blockStar"}},
        {"comboAnima_en", {nullptr, "Q5_BLOCK/prefab/item/comboAnima_en"}},
        {"comboAnima_zh", {nullptr, "Q5_BLOCK/prefab/item/comboAnima_zh"}},
        {"xiaochu", {nullptr, "Q5_BLOCK/prefab/item/xiaochu"}},
        {"blockFlyStar", {nullptr, "Q5_BLOCK/prefab/item/blockFlyStar"}},
        {"clearPartic", {nullptr, "Q5_BLOCK/prefab/item/clearPartic"}},
    };
    // Bomb templates are pooled in the bomb variant alone; code that places a bomb or its effects
    // asks for them by these names.
    if (bomb) {
        table["blockBomb"] = {nullptr, "Q5_BBomb/prefab/blockBomb"};
        table["bombAnima"] = {nullptr, "Q5_BBomb/prefab/bombAnima"};
        table["bombBloken"] = {nullptr, "Q5_BBomb/prefab/bombBloken"};
    }
    return table;
}

bool inTutorial(int guideIndex) {
    return guideIndex >= 0;
}

// Too few coins for a prop: the hub's toast and its store.
void offerStore() {
    hub_services::showToast(Q5_BLOCK_i18nMgr::getLabel("notcoin", {}));
    Q5_BLOCK_Global::showUiPrefabCommon("storePage", true);
}

}  // namespace

// Built on first use and shared by reference; its values are the defaults written in
// ClassicModeProfile.
const ClassicModeProfile& classicModeProfile() {
    static const ClassicModeProfile profile;
    return profile;
}

BlockTrayHud* Q5_BNormal_Game::hud() const {
    return GameUI();
}

// getNdByNM may return a bomb view as well as a cell, so the component is asked for, and null
// means there is nothing to light.
Q5_BLOCK_BlockItem* Q5_BNormal_Game::litViewAt(int row, int col) const {
    eng::GameObject* view = getNdByNM(row, col);
    return view ? view->getComponent<Q5_BLOCK_BlockItem>() : nullptr;
}

bool Q5_BNormal_Game::starMayFly(float barRate) const {
    return classic::starMayFly(barRate, inTutorial(guideIndex), Q5_BNormal_Global::curGameMode);
}

eng::Vec2 Q5_BNormal_Game::waveCentre() const {
    return {classic::kWaveCentreX, classic::kWaveCentreY};
}

// Cells fall in the model first, and the returned pass describes the move; the stage is left
// untouched when nothing fell.
classic::GravityPass Q5_BNormal_Game::magnetPass() {
    classic::GravityPass pass = classic::gravityPass(game_.stage());
    if (pass.anyFell()) game_.stage() = pass.after;
    return pass;
}

// A bomb keeps its own row. Left at the old one, getNdByNM would miss the bomb, and storeArchiveOf
// would save it with a full count instead of its own.
void Q5_BNormal_Game::viewMovedToRow(eng::GameObject& view, int row) {
    BlockTrayGame::viewMovedToRow(view, row);
    if (auto* bomb = view.getComponent<Q5_BBomb_BlockBomb>()) bomb->n = row;
}

// Outside the tutorial each drop in the time variant calls the clock's start, so time does not run
// until the player's first move of a round or after a revive.
void Q5_BNormal_Game::pieceDropped(const Q5_BNormal_BasketItem& piece, BlockCell landing) {
    if (Q5_BNormal_Global::curGameMode == ClassicVariant::Time && !inTutorial(guideIndex) && GameUI())
        GameUI()->clock.start();
    Q5_BNormal_Global::isPause = false;
    // The move is decided: the game as it will stand once the piece lands is stored now, so a quit or a kill
    // during the glide and the clear keeps what the player placed.
    if (inTutorial(guideIndex) || !piece.data) return;
    syncTrayToModel();
    // The move is played on a copy, so game_ stays as it is until seat places the piece for real.
    // place gets false for the tutorial, which has returned above.
    classic::ClassicGame settled = game_;
    auto& modelPiece = settled.slot(piece.slot);
    if (!modelPiece) return;
    modelPiece->shape = piece.data;
    modelPiece->star = piece.currentStar();
    if (settled.place(piece.slot, landing, false)) storeArchiveOf(settled);
}

// abs makes a negative type usable and the remainder wraps a large one: type -3 gives index 3,
// block_green, and type 10 gives index 2, block_yellow.
std::string Q5_BNormal_Game::spriteForShape(const BlockItem& shape) {
    static constexpr std::array<const char*, 8> kColours{"block_red",    "block_orange", "block_yellow",
                                                         "block_green",  "block_cyan",   "block_blue",
                                                         "block_purple", "block_pink"};
    return kColours[static_cast<size_t>(std::abs(shape.type)) % kColours.size()];
}

// Null when the object has no HUD component, so callers test the result before using it.
Q5_BNormal_GameUI* Q5_BNormal_Game::GameUI() const {
    return gameObject().getComponent<Q5_BNormal_GameUI>();
}

// Board size and cell width are copied from the profile here, before start builds the model and
// parses the saved record with them.
void Q5_BNormal_Game::awake() {
    instance = this;
    itemWidth = profile().itemWidth;
    n = profile().rows;
    m = profile().cols;
    findBoardParts("classic scene", classic::kSingleSlot + 1);
    singleBox_ = findPart("classic scene", "singleBox");
}

void Q5_BNormal_Game::start() {
    Q5_BNormal_Global::cubeRotating = false;
    Q5_BNormal_Global::init();
    Q5_BNormal_Global::screenRect = gameObject().transform().rect();
    if (eng::GameObject* guide = gameObject().find("guideMgr"))
        if (auto* reader = guide->getComponent<Q5_BNormal_GuideMgr>())
            reader->init(!profile().guideName.empty()                             ? profile().guideName
                         : Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb ? "bomb"
                                                                                  : "normal");
    // curGameMode has to hold the variant by now: the tutorial name above, this model, the saved
    // record and the pool table below all depend on it.
    game_ = classic::ClassicGame(Q5_BNormal_Global::curGameMode, n, m);

    // The shapes are loaded before the saved record is parsed, because parse turns the ids in it
    // into shapes through getBlockById.
    loadCatalogue("classic scene");

    VoskarSDK_CommonInit::Init("Q5_BLOCK", soundTable(), true, true, true);
    classic_sound::play("bg");

    const std::string saved = block_store::getString(Q5_BNormal_Global::localKey::GAME_ARCHIVE);
    if (!saved.empty()) {
        // The parsed record waits in archive_ until initStage restores it. A record that parse
        // rejects leaves archive_ without a value, and the round then starts on a new board.
        archive_ = classic::GameArchive::parse(
            saved, Q5_BNormal_Global::curGameMode, [](int id) { return Q5_BLOCK_Check::getBlockById(id); }, n,
            m);
        if (archive_ && GameUI()) GameUI()->bestIsShow = archive_->bestIsShow;
    }
    fillPool(poolTable(Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb, profile().basketItem));
}

// Chooses between tutorial and round by the stored GAME_GUIDE flag; with the flag unset but no
// tutorial steps read, the round starts directly. guideIndex has to be set before initStage, which
// picks its path by it. The pool has to be filled before this runs, as board and tray are drawn
// from it at once.
void Q5_BNormal_Game::startContinuation() {
    const bool guideDone = Q5_BNormal_Global::getBool(Q5_BNormal_Global::localKey::GAME_GUIDE);
    eng::logInfo("new game ", guideDone);
    const bool bomb = Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb;
    if (!guideDone && guideSteps() > 0) {
        // The tutorial deals its own boards and pieces: a saved game (left after a damaged flag record was
        // dropped) is not resumed, or the tray would be built from it and stay empty.
        archive_.reset();
        guideIndex = 0;
        if (GameUI()) GameUI()->showGuideAboutUI(false);
        if (auto* pliers = gameObject().find("btnPliers")) pliers->setActive(false);
    } else if (auto* pliers = gameObject().find("btnPliers")) {
        pliers->setActive(bomb);
    }
    initStage();
    Q5_BNormal_Global::isPause = false;
    ready_ = true;
}

void Q5_BNormal_Game::onDestroy() {
    // If another scene's controller has taken over instance meanwhile, it is left alone.
    if (instance == this) instance = nullptr;
}

// ---- board -------------------------------------------------------------------------------------------

eng::Vec2 Q5_BNormal_Game::getPoByConfig(int row, int col) const {
    return classic::cellCentre(row, col, itemWidth);
}

// Hidden views are skipped because they are free for reuse and still hold the row and column of
// their last use. Cells are searched before bombs; null means that no shown view stands at that
// place.
eng::GameObject* Q5_BNormal_Game::getNdByNM(int row, int col) const {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap) return nullptr;
    for (const auto& child : wrap->children()) {
        if (!child->activeSelf() || child->name() != "blockItem") continue;
        auto* view = child->getComponent<Q5_BLOCK_BlockItem>();
        if (view && view->n == row && view->m == col) return child.get();
    }
    for (const auto& child : wrap->children()) {
        if (!child->activeSelf() || child->name() != "blockBomb") continue;
        auto* bomb = child->getComponent<Q5_BBomb_BlockBomb>();
        if (bomb && bomb->n == row && bomb->m == col) return child.get();
    }
    return nullptr;
}

// Hides the cells and bombs on the board and then, unless onlyClear is set, draws the Block and
// Star codes of the model. Bombs are left to the caller, since the stage holds their cells but not
// their steps. Star children are hidden along with their cell, so a reused view does not bring an
// old star back.
void Q5_BNormal_Game::renderStage(bool onlyClear) {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap) return;
    for (const auto& child : wrap->children()) {
        if (child->name() == "blockItem" || child->name() == "blockBomb") {
            hideChildren(child.get(), "blockStar");
            child->setActive(false);
        }
    }
    if (onlyClear) return;
    const BlockStage& stage = game_.stage();
    for (int r = 0; r < stage.rows(); ++r) {
        for (int c = 0; c < stage.cols(); ++c) {
            const int code = stage.at(r, c);
            if (code == BlockCode::Block || code == BlockCode::Star) {
                eng::GameObject* view = place("blockItem", wrap, {r, c}, 1);
                if (!view) continue;
                resize(view, profile().cellViewSize);
                if (auto* cell = view->getComponent<Q5_BLOCK_BlockItem>()) {
                    cell->n = r;
                    cell->m = c;
                    cell->sp_normal = "block_blue";
                    cell->setStatus(Q5_BLOCK_BlockItem::normal);
                }
                if (code == BlockCode::Star) putStarOn(*view);
            }
        }
    }
}

// There are three ways in: outside the tutorial a saved game is restored or, without one, the
// board starts empty with a score of 0; in the tutorial the board comes from the current step's
// config. The tray follows in initBasket, which still needs archive_ to know which way was taken.
void Q5_BNormal_Game::initStage() {
    eng::logInfo("存档：", archive_.has_value());
    Q5_BNormal_GameUI* ui = GameUI();
    if (!inTutorial(guideIndex)) {
        if (archive_) {
            // restore returns the bombs' steps in the order storeArchiveOf lists them, row by row:
            // with bombs at (2, 5) and (4, 1) the first number belongs to (2, 5). next moves on
            // even when a view could not be made, so later bombs keep their own numbers.
            const std::vector<int> bombSteps = game_.restore(*archive_);
            renderStage(false);
            size_t next = 0;
            const BlockStage& stage = game_.stage();
            for (int r = 0; r < stage.rows(); ++r)
                for (int c = 0; c < stage.cols(); ++c)
                    if (stage.at(r, c) == BlockCode::Bomb && next < bombSteps.size()) {
                        eng::GameObject* bombView = place("blockBomb", stageWrap_.get(), {r, c}, 1);
                        if (auto* bomb = bombView ? bombView->getComponent<Q5_BBomb_BlockBomb>() : nullptr) {
                            bomb->n = r;
                            bomb->m = c;
                            bomb->init(bombSteps[next]);
                        }
                        ++next;
                    }
            if (ui && Q5_BNormal_Global::curGameMode == ClassicVariant::Time)
                ui->clock.restore(static_cast<float>(archive_->timeModeValue));
        } else {
            game_.clearBoard();
            game_.setScore(0);
            renderStage(true);
            once(0.5f, [this] { playStageAnima(); });
            if (ui) ui->clock.refill();
        }
        Q5_BNormal_Global::curScore = game_.score();
        if (ui) ui->updateScore();
    } else if (const Q5_BNormal_GuideMgr* reader = guide(); reader && guideIndex < guideSteps()) {
        game_.stage() = BlockStage::fromRows(reader->config[static_cast<size_t>(guideIndex)].stage);
        renderStage(false);
        const BlockStage& stage = game_.stage();
        for (int r = 0; r < stage.rows(); ++r)
            for (int c = 0; c < stage.cols(); ++c)
                if (stage.at(r, c) == BlockCode::Bomb) {
                    eng::GameObject* bombView = place("blockBomb", stageWrap_.get(), {r, c}, 1);
                    if (auto* bomb = bombView ? bombView->getComponent<Q5_BBomb_BlockBomb>() : nullptr) {
                        bomb->n = r;
                        bomb->m = c;
                        // A tutorial board gives the cells but no steps, so its bombs start with
                        // the full count.
                        bomb->init(classic::kBombSteps);
                    }
                }
    }
    initBasket();
    checkClearPropCanUse();
    Q5_BNormal_Global::gameStartDot();
}

// ---- tray --------------------------------------------------------------------------------------------

void Q5_BNormal_Game::initBasket() {
    eng::GameObject* tray = basketBox_.get();
    if (!tray) return;
    recycleTraySeats();
    int made = 0;
    // A value in archive_ means that initStage has just restored the model, so its pieces are
    // shown as they are, the staged one included, and the stars are counted again from the model.
    // Otherwise a new set is dealt.
    if (archive_) {
        for (int slot = 0; slot < classic::kTraySeats; ++slot)
            if (createBasketItem(slot, *tray, slot)) ++made;
        if (game_.slot(classic::kStagingSlot) && stagingBox_) {
            createBasketItem(classic::kStagingSlot, *stagingBox_.get(), 0);
            showStagingHint(false);
        }
        Q5_BNormal_Global::stageStarNum = game_.starsAround();
    } else {
        const auto started = std::chrono::steady_clock::now();
        dealFromModel();
        eng::logInfo("get basket time:", std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - started)
                                             .count());
        for (int slot = 0; slot < classic::kTraySeats; ++slot)
            if (createBasketItem(slot, *tray, slot)) ++made;
    }
    if (made > 0) classic_sound::play("blocknew");
    updateBaskets();
    // By the time this runs archive_ has been dropped, so the guide steps cannot rely on the saved
    // game.
    once(0.3f, [this] {
        initGuide();
        basketMoveGuide();
    });
    // Dropped once used, or a later initStage would restore the same save again.
    archive_.reset();
}

// Shows the first catalogue shape in the single slot for the tutorial's "single" step. It does
// nothing while that slot holds a piece or when the catalogue is empty. The slot is filled in the
// model too, since seat turns back when the model slot is empty.
void Q5_BNormal_Game::initSingle() {
    eng::GameObject* box = singleBox_.get();
    if (!box || pieceInSlot(classic::kSingleSlot) || Q5_BLOCK_Check::typeBlockList.empty()) return;
    const BlockItem& cube = Q5_BLOCK_Check::typeBlockList.front();
    box->setActive(true);
    if (auto* group = box->getComponent<eng::CanvasGroup>()) {
        // The tutorial's rotate step fades this box out; a fade still running is stopped so that
        // it cannot hide the box again.
        eng::killTweensOf(*group);
        group->alpha = 1;
    }
    eng::GameObject* view = takeFromPool("basketItem", box);
    auto* piece = view ? view->getComponent<Q5_BNormal_BasketItem>() : nullptr;
    if (!piece) return;
    game_.slot(classic::kSingleSlot) = classic::TrayPiece{&cube, cube.id, std::nullopt, true};
    view->transform().setLocalPosition({0, 0, 0});
    view->transform().setLocalScale(
        {Q5_BNormal_BasketItem::kSingleScale, Q5_BNormal_BasketItem::kSingleScale, 1});
    view->transform().setLocalRotation(0);
    piece->stage = this;
    piece->slot = classic::kSingleSlot;
    piece->data = &cube;
    piece->blockId = cube.id;
    piece->starNM.reset();
    piece->rotateStarNM.reset();
    piece->staging = false;
    piece->moving = false;
    piece->init(false);
    piece->isSingle = true;
    // Written after init, which stores its own measure of x in ox; backSeat brings the cube back
    // to 0.
    piece->ox = 0;
    if (auto* group = view->getComponent<eng::CanvasGroup>()) {
        eng::killTweensOf(*group);
        group->alpha = 1;
    }
    pieceViews_[classic::kSingleSlot] = view->handle();
    updateBaskets();
}

// Puts a landed piece on the board. The model places the piece and clears the lines in one step,
// and the views catch up: new cells at once, cleared lines in playClear, the fit and bomb checks
// on timers. A piece without data or with an empty model slot changes nothing on the board.
void Q5_BNormal_Game::seat(Q5_BNormal_BasketItem* piece, BlockCell landing) {
    if (!piece || !piece->data) return;
    Q5_BNormal_GameUI* ui = GameUI();
    const bool tutorial = inTutorial(guideIndex);
    Kovi_Tool::vibrateMedium();
    auto& modelPiece = game_.slot(piece->slot);
    if (!modelPiece) return;
    // The view's shape and star go into the model because a tap may have turned them. They are
    // read while the piece is still shown: recycNd(true) below hides it, and its onDisable clears
    // the star.
    modelPiece->shape = piece->data;
    modelPiece->star = piece->currentStar();
    const std::string sprite = spriteForShape(*piece->data);
    const int slot = piece->slot;
    auto outcome = game_.place(slot, landing, tutorial);
    piece->recycNd(true);
    pieceViews_[static_cast<size_t>(slot)] = {};
    if (!outcome) return;

    for (const BlockCell& cell : outcome->covered) {
        eng::GameObject* view = place("blockItem", stageWrap_.get(), cell, 1);
        resize(view, profile().cellViewSize);
        if (view) {
            if (auto* cellView = view->getComponent<Q5_BLOCK_BlockItem>()) {
                cellView->n = cell.n;
                cellView->m = cell.m;
                cellView->sp_normal = sprite;
                cellView->setStatus(Q5_BLOCK_BlockItem::normal);
            }
            if (outcome->starCell == cell) putStarOn(*view);
        }
        if (eng::GameObject* flash = place("placeAnima", animaBox_.get(), cell, 1.2f)) {
            resize(flash, profile().flashSize);
            flash->transform().setLocalPosition(flash->transform().localPosition() +
                                                eng::Vec3{0, profile().flashLift, 0});
            auto handle = flash->handle();
            if (auto* image = flash->getComponent<eng::UiImage>()) {
                image->color.a = 1;
                eng::tweenFade(image->handleAs<eng::UiImage>(), 0.0f, 0.4f);
            }
            eng::tweenScale(handle, 1.0f, 0.3f);
            // The view is hidden, and so freed for reuse, after 1 s, well past the 0.4 s fade.
            once(1.0f, [handle] {
                if (handle) handle->setActive(false);
            });
        }
    }
    // The HUD first gets the score without the clear bonus, and playClear gives it the full one:
    // with a score of 124 and a bonus of 100, that is 24 here and 124 there.
    Q5_BNormal_Global::curScore = game_.score() - outcome->clear.bonus;
    if (ui) ui->updateScore();
    if (!tutorial) {
        once(0.1f, [this] {
            updateBaskets();
            checkGameover();
        });
    } else if (!outcome->covered.empty()) {
        hideFinger();
        hideTip();
        // A tutorial placement skips the game-over check and leads to the next board after 0.8 s
        // or, after the last board, to skipGuide after 0.6 s. tutorial was read at the top, so
        // raising the index does not change the path through the rest of this call.
        ++guideIndex;
        if (guideIndex < guideSteps())
            once(0.8f, [this] { initStage(); });
        else
            once(0.6f, [this] { skipGuide(); });
    }
    // The model cleared the lines with the placement; the views clear now as a wave from the landing cell.
    playClear(outcome->clear, 1500);
    // The settled board is stored at once, so a quit or a kill during the animations keeps the piece the
    // player sees placed; the later save keeps what the bomb steps change.
    saveGameArchive();
    once(0.5f, [this] { saveGameArchive(); });
    if (!tutorial && ui) ui->showBestAnima();
    if (Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb) {
        // The new bomb is due 0.01 s after the count-down, which steps whichever bombs are active
        // when it runs.
        if (game_.bombSchedule().bombDue()) once(0.51f, [this] { createBomb(); });
        once(0.5f, [this] { checkBomb(); });
    }
}

// ---- clearing ----------------------------------------------------------------------------------------

bool Q5_BNormal_Game::checkClear(float speed) {
    // Clears the lines that stand full in the model without placing a piece. The score is split as
    // in seat, without the bonus here and with it in playClear. The result tells the caller
    // whether a line went.
    const classic::ClearPlan plan = game_.clearLines(inTutorial(guideIndex));
    Q5_BNormal_Global::curScore = game_.score() - plan.bonus;
    playClear(plan, speed);
    return !plan.lines.empty();
}

// Animates a clear that the model has already made. The views are still up, so they are found by
// the plan's rows and columns; each waits for the wave to reach it and is then hidden through a
// handle, as it may be gone by that time. Bombs break with an effect of their own, while cells
// light up, shrink and let their star fly.
void Q5_BNormal_Game::playClear(const classic::ClearPlan& plan, float speed) {
    Q5_BNormal_GameUI* ui = GameUI();
    const bool tutorial = inTutorial(guideIndex);
    const eng::Vec3 anchor = anchorNd_ ? anchorNd_->transform().localPosition() : eng::Vec3{};
    eng::GameObject* popupAnchor = nullptr;
    for (size_t k = 0; k < plan.lines.size(); ++k) {
        const BlockLine& line = plan.lines[k];
        for (size_t c = 0; c < line.size(); ++c) {
            const BlockCell cell = line[c];
            eng::GameObject* view = getNdByNM(cell.n, cell.m);
            if (!view) continue;
            const eng::Vec3 at = view->transform().localPosition();
            // The delay grows with the distance from the anchor: at speed 1500 a cell 743 units
            // away, ten cells of 74.3, starts after about 0.5 s. speed must not be 0.
            const float delay = eng::Vec2::distance({at.x, at.y}, {anchor.x, anchor.y}) / speed;
            auto handle = view->handle();
            if (view->name() == "blockBomb") {
                once(delay, [this, handle, cell] {
                    if (!handle) return;
                    handle->setActive(false);
                    if (eng::GameObject* broken = place("bombBloken", animaBox_.get(), cell, 1)) {
                        auto effect = broken->handle();
                        broken->transform().setLocalScale({0.6f, 0.6f, 1});
                        eng::tweenScale(effect, 1.4f, 0.5f);
                        once(1.0f, [effect] {
                            if (effect) effect->setActive(false);
                        });
                    }
                });
                continue;
            }
            // The score popup sits on the middle cell of the middle line: with three lines of ten
            // cells, line index 1 and cell index 5. If a bomb or no view is at that cell, the
            // anchor stays null and no popup shows.
            if (k == plan.lines.size() / 2 && c == line.size() / 2) popupAnchor = view;
            if (auto* cellView = view->getComponent<Q5_BLOCK_BlockItem>())
                cellView->setStatus(Q5_BLOCK_BlockItem::light);
            eng::sequence()
                .appendInterval(delay)
                .appendCallback([this, handle, cell, tutorial] {
                    eng::GameObject* cellObject = handle.get();
                    if (!cellObject) return;
                    auto* cellView = cellObject->getComponent<Q5_BLOCK_BlockItem>();
                    // The star is looked for before the cell shrinks; its child object is hidden
                    // afterwards, so the reused view does not come back with it.
                    if (!tutorial && cellView && carriesStar(*cellObject)) flyStar(cell);
                    clearSpark(cellCentre(cell));
                })
                .append(eng::tweenScale(handle, 0.0f, 0.3f))
                .appendCallback([handle] {
                    if (!handle) return;
                    for (const auto& child : handle->children())
                        if (child->name() == "blockStar") child->setActive(false);
                    handle->setActive(false);
                })
                .setTarget(handle);
        }
    }
    // Bonus stars fly even when no line was cleared; the steps after the return need at least one
    // line.
    for (const BlockCell& cell : plan.bonusStars) flyStar(cell);
    if (plan.lines.empty()) return;
    if (ui && popupAnchor) ui->showScorePopup(plan.bonus, *popupAnchor);
    hideChildren(animaBox_.get(), "placeAnima");
    Q5_BNormal_Global::curScore = game_.score();
    if (ui) ui->updateScore();
    classic_sound::play(plan.sound);
    showCombo(plan.lineCount());
    if (!tutorial && ui) ui->showBestAnima();
    Q5_BLOCK_Global::addTaskNumBat("achieve", "clear_", 1);
    if (plan.lineCount() > 2 && ui && profile().shakeOnClear) ui->CameraShake();
    if (ui && Q5_BNormal_Global::curGameMode == ClassicVariant::Time) ui->clock.addLines(plan.lineCount());
    once(0.5f, [this] {
        // The model is counted when the timer fires, not now. On a 10 x 10 board 100 empty cells
        // mean that nothing is left, and the board animation plays.
        if (Q5_BLOCK_Check::getStageEmptyNum(game_.stage()) == n * m) playStageAnima();
        checkClearPropCanUse();
    });
}

void Q5_BNormal_Game::checkGameover() {
    if (!trayJustEnded(true)) return;
    // Stars still in flight delay the end by 1 s if the profile asks for it; otherwise the
    // sequence goes through a timer of 0 s.
    const bool wait = flyStarNum > 0 && profile().gameOverWaitsForStars;
    once(wait ? 1.0f : 0.0f, [this] { startGameOverSequence(profile().overMaskKey, true); });
}

// Ends the round in stages: dark board, pieces back to their seats, over mask, and then the revive
// dialog from the mask's callback. Without a HUD there is no mask, and the dialog opens directly.
void Q5_BNormal_Game::startGameOverSequence(const std::string& descKey, bool sendReviveEvent) {
    darkenBoard();
    classic_sound::play("block_dark");
    backAllBlockToSeat();
    Q5_BNormal_GameUI* ui = GameUI();
    if (!ui) {
        openRevive(sendReviveEvent);
        return;
    }
    ui->showOverMask([this, sendReviveEvent] { openRevive(sendReviveEvent); }, descKey);
}

// The player may answer after the scene has gone, so both callbacks test the handle and instance
// before they act. sendReviveEvent is false when a bomb ended the round, and a revive is then not
// reported. Declining opens the profile's own game-over if it has one, else the classic dialog.
void Q5_BNormal_Game::openRevive(bool sendReviveEvent) {
    hideFinger();
    auto self = gameObject().handle();
    Q5_BLOCK_Global::showUiPrefabCommon("revive2", true, [self, sendReviveEvent](eng::GameObject& dialog) {
        auto* revive = dialog.getComponent<Q5_BNormal_Revive2>();
        if (!revive) return;
        revive->score = Q5_BNormal_Global::curScore;
        revive->reviveCallFun = [self, sendReviveEvent] {
            if (!self || !Q5_BNormal_Game::instance) return;
            Q5_BNormal_Game::instance->reviveFun();
            if (sendReviveEvent) hub_services::eventGameDot("revive_" + Q5_BNormal_Global::dotName);
        };
        revive->cancelCallFun = [self] {
            if (!self || !Q5_BNormal_Game::instance) return;
            if (const auto& open = Q5_BNormal_Game::instance->profile().openGameover) return open();
            Q5_BNormal_Global::showUiPrefabCommon("gameover", true);
        };
    });
}

// ---- props -------------------------------------------------------------------------------------------

void Q5_BNormal_Game::switchRotateClick() {
    classic_sound::play("btn");
    switchRotate();
}

// Lists the shown bombs in child order, including one that is being taken apart: it stays active
// until its animation ends, with valid already false. The pointers are meant for use at once, not
// for keeping across a timer.
std::vector<Q5_BBomb_BlockBomb*> Q5_BNormal_Game::activeBombs() const {
    std::vector<Q5_BBomb_BlockBomb*> bombs;
    if (eng::GameObject* wrap = stageWrap_.get())
        for (const auto& child : wrap->children())
            if (child->activeSelf() && child->name() == "blockBomb")
                if (auto* bomb = child->getComponent<Q5_BBomb_BlockBomb>()) bombs.push_back(bomb);
    return bombs;
}

void Q5_BNormal_Game::pliersClickkCall() {
    const bool tutorial = inTutorial(guideIndex);
    std::vector<Q5_BBomb_BlockBomb*> bombs = activeBombs();
    std::vector<classic::BombState> states;
    // states runs parallel to bombs, so the index chosen from it also picks the view.
    for (auto* bomb : bombs) states.push_back({bomb->step, bomb->valid, true});
    const auto chosen = classic::choosePliersBomb(states);
    if (!chosen) {
        classic_sound::play("btn");
        return;
    }
    // Paid before the bomb comes apart: an owned pair first, else the coins, taken now.
    const kit::UsePaid paid = classic::chargePliers(Q5_BNormal_Global::getPropNumByKey("pliers", 0), tutorial,
                                                    hub_payout::wallet());
    if (paid == kit::UsePaid::Refused) {
        offerStore();
        hideFinger();
        return;
    }
    if (paid == kit::UsePaid::Owned) {
        Q5_BNormal_Global::getPropNumByKey("pliers", -1);
        if (GameUI()) GameUI()->reduceLabAnima("btnPliers", -1);
    }
    if (!tutorial && GameUI()) GameUI()->updateProp();
    classic_sound::play("btn");
    Q5_BBomb_BlockBomb* bomb = bombs[*chosen];
    // The model cell is emptied at once, while the view still needs 1.2 s of rocking and 0.2 s of
    // shrinking, so updateBaskets below already counts the cell as free. tearDown also clears
    // valid before checkClearPropCanUse looks at it.
    game_.stage().at(bomb->n, bomb->m) = BlockCode::Empty;
    bomb->tearDown();
    classic_sound::play("chaidan");
    if (tutorial) {
        hideFinger();
        // The wait equals the four 0.3 s swings of the pliers, so the tutorial ends after they
        // have been seen.
        once(1.2f, [this] { skipGuide(); });
    }
    checkClearPropCanUse();
    Q5_BLOCK_Global::addTaskNumBat("day", "use_props_", 1);
    Q5_BLOCK_Global::addTaskNumBat("achieve", "use_pliers_", 1);
    updateBaskets();
}

// The magnet needs at least one occupied cell: on a 10 x 10 board an empty count of 100 turns it
// off. The pliers need a bomb that is still valid, so one being taken apart does not count. Code
// that changes the board calls this afterwards to keep the buttons right.
void Q5_BNormal_Game::checkClearPropCanUse() {
    if (Q5_BNormal_GameUI* ui = GameUI()) {
        ui->magnetIsCan = Q5_BLOCK_Check::getStageEmptyNum(game_.stage()) != n * m;
        bool anyValid = false;
        for (auto* bomb : activeBombs()) anyValid = anyValid || bomb->valid;
        ui->setPliersUsable(anyValid);
        ui->updatemagnet();
    }
}

namespace {

// Given to the hub's tutorial calls as the function that stores the flag under its key.
void storeGuideFlag(const std::string& key) {
    Q5_BNormal_Global::setBool(key, true);
}

}  // namespace

// Sets up one tutorial step: the tip, the slot or button that the step uses, then the hand and the
// lit cells of tipArea. initBasket calls it in ordinary rounds too, where guideIndex is below 0
// and it returns at once. The tray pieces have to be in place, since the hand points at the first
// one found.
void Q5_BNormal_Game::initGuide() {
    if (guideIndex < 0 || guideIndex >= guideSteps()) return;
    const auto& step = guide()->config[static_cast<size_t>(guideIndex)];
    if (Q5_BNormal_GameUI* ui = GameUI()) ui->showGuideTip(step.type);
    Q5_BLOCK_FigerAction* hand = finger();
    Q5_BNormal_BasketItem* first = nullptr;
    for (int slot = 0; slot < classic::kTraySeats && !first; ++slot) first = pieceInSlot(slot);
    auto target = [&]() -> eng::GameObject* {
        if (step.figerGoal.size() < 2) return nullptr;
        return gameObject().find(eng::cat("board/grid/cell_", step.figerGoal[0], "_", step.figerGoal[1]));
    };
    // figerGoal holds a row, a column and an optional shift in cells, with y counted downwards:
    // {4, 5, 1, 2} means cell_4_5 shifted 63.3 to the right and 126.6 down, as 74.3 x 0.852 =
    // 63.3. With fewer than two numbers there is no target and no drag is shown.
    auto offset = [&]() {
        const float cell = itemWidth * profile().boardScale;
        const float dx = step.figerGoal.size() > 2 ? static_cast<float>(step.figerGoal[2]) : 0.0f;
        const float dy = step.figerGoal.size() > 3 ? static_cast<float>(step.figerGoal[3]) : 0.0f;
        return eng::Vec2(dx * cell, -dy * cell);
    };
    if (step.type == "single") {
        initSingle();
    } else if (step.type == "rotate") {
        if (eng::GameObject* box = singleBox_.get(); box && box->activeSelf()) {
            auto handle = box->handle();
            if (auto* group = box->getComponent<eng::CanvasGroup>())
                eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.1f).onComplete([handle] {
                    if (handle) handle->setActive(false);
                });
            else
                box->setActive(false);
        }
        if (eng::GameObject* rotate = gameObject().find("btnRotate")) {
            rotate->setActive(true);
            if (auto* group = rotate->getComponent<eng::CanvasGroup>()) group->alpha = 1;
        }
    }
    // Each tutorial board shows its own step; the tutorial ends with the last board (skipGuide).
    auto showStep = [this, hand](kit::TutorialStep tutorialStep) {
        hub_tutorial::show(
            gameObject(),
            {.flag = Q5_BNormal_Global::localKey::GAME_GUIDE, .steps = {std::move(tutorialStep)}}, hand,
            storeGuideFlag);
    };
    if (hand) {
        if (step.type == "single") {
            Q5_BNormal_BasketItem* cube = pieceInSlot(classic::kSingleSlot);
            if (cube && target())
                showStep(hub_tutorial::drag(cube->gameObject(), *target(), "placed", offset()));
        } else if (step.type == "pliers") {
            if (auto* pliers = gameObject().find("btnPliers")) {
                pliers->setActive(true);
                showStep(hub_tutorial::tap(*pliers, "pliers"));
            }
        } else if (step.type == "rotate" && first && !first->isCanSet) {
            // While the piece does not fit, the hand asks for a tap: on the rotate button, or on
            // the piece itself once rotate mode is on. A piece that fits goes to the drag below
            // instead.
            eng::GameObject* press =
                Q5_BNormal_Global::cubeRotating ? &first->gameObject() : gameObject().find("btnRotate");
            if (press) showStep(hub_tutorial::tap(*press, "rotated"));
        } else if (first && target()) {
            showStep(hub_tutorial::drag(first->gameObject(), *target(), "placed", offset()));
        }
    }
    if (!step.tipArea.empty()) showTipLight(step.tipArea);
}

// Ends the tutorial, played through or skipped, and leads into a real round. guideIndex turns to
// -1 before the timers run, so replayGame at 0.6 s builds an ordinary board. At 0.3 s the HUD
// returns, rotate mode is switched off if it was on, and the pliers button stays for the bomb
// variant alone.
void Q5_BNormal_Game::skipGuide() {
    if (auto* skip = gameObject().find("top/skip")) skip->setActive(false);
    if (auto* box = singleBox_.get()) box->setActive(false);
    hub_tutorial::finish(gameObject(), Q5_BNormal_Global::localKey::GAME_GUIDE, storeGuideFlag);
    guideIndex = -1;
    once(0.3f, [this] {
        if (GameUI()) GameUI()->showGuideAboutUI(true);
        if (Q5_BNormal_Global::cubeRotating) switchRotate();
        if (auto* pliers = gameObject().find("btnPliers"))
            pliers->setActive(Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb);
    });
    once(0.6f, [this] { replayGame(); });
    hideTip();
    hideFinger();
}

// ---- bombs -------------------------------------------------------------------------------------------

void Q5_BNormal_Game::createBomb() {
    const auto cell = Q5_BLOCK_Check::getBombPlaceNM(game_.stage());
    if (!cell) return;
    eng::GameObject* view = place("blockBomb", stageWrap_.get(), *cell, 1);
    auto* bomb = view ? view->getComponent<Q5_BBomb_BlockBomb>() : nullptr;
    if (!bomb) return;
    bomb->n = cell->n;
    bomb->m = cell->m;
    // The model takes the bomb after its view has been found, so a view that could not be made
    // leaves the cell as it was.
    game_.stage().at(cell->n, cell->m) = BlockCode::Bomb;
    bomb->init(classic::kBombSteps);
    // Has to follow init, which sets the scale to 1 and would undo the small start of the pop-in.
    view->transform().setLocalScale({0.2f, 0.2f, 1});
    eng::tweenScale(view->handle(), 1.0f, 0.3f).setEase(eng::Ease::OutBack);
    checkClearPropCanUse();
    updateBaskets();
}

// Counts the bombs down and ends the round if one goes off. stepBombs works on states in place,
// and the numbers are copied back to the views by index. Once isOvered is set a further blast is
// ignored, so the end is played once until reviveFun or replayGame clears the flag.
void Q5_BNormal_Game::checkBomb() {
    std::vector<Q5_BBomb_BlockBomb*> bombs = activeBombs();
    std::vector<classic::BombState> states;
    for (auto* bomb : bombs) states.push_back({bomb->step, bomb->valid, true});
    const auto detonate = classic::stepBombs(states);
    for (size_t k = 0; k < bombs.size(); ++k) {
        bombs[k]->step = states[k].steps;
        bombs[k]->refresh();
    }
    if (!detonate || isOvered) return;
    Q5_BBomb_BlockBomb* bomb = bombs[*detonate];
    Q5_BNormal_GameUI* ui = GameUI();
    if (ui) ui->showTopMask(true);
    backAllBlockToSeat();
    // From here on saveGameArchive returns early, so the blast does not overwrite the game that
    // was last stored.
    Q5_BNormal_Global::isPause = true;
    isOvered = true;
    const BlockCell cell{bomb->n, bomb->m};
    eng::GameObject* blast = place("bombAnima", animaBox_.get(), cell, 1);
    bomb->gameObject().setActive(false);
    if (blast) {
        blast->transform().setLocalScale({0.3f, 0.3f, 1});
        eng::tweenScale(blast->handle(), 2.5f, 0.5f).setEase(eng::Ease::OutQuad);
    }
    auto blastHandle = blast ? blast->handle() : eng::Handle<eng::GameObject>();
    once(0.2f, [this] {
        if (GameUI()) GameUI()->CameraShake();
        classic_sound::play("bomb_blast");
    });
    once(0.6f, [this, blastHandle] {
        if (blastHandle) blastHandle->setActive(false);
        darkenBoard();
        Q5_BNormal_GameUI* hud = GameUI();
        // The dialog is requested before the top mask is taken away, in this order whether the
        // over mask was shown or not.
        auto open = [this] {
            openRevive(false);
            if (GameUI()) GameUI()->showTopMask(false);
        };
        if (hud)
            hud->showOverMask(open, "over_tip_desc_bomb");
        else
            open();
    });
}

// ---- saved game, pause, end --------------------------------------------------------------------------

void Q5_BNormal_Game::saveGameArchive() {
    // Tutorial boards and a paused game are not saved, so a caller that also pauses has to save
    // first, as pauseClick does.
    if (inTutorial(guideIndex) || Q5_BNormal_Global::isPause) return;
    syncTrayToModel();
    storeArchiveOf(game_);
}

// The tray views hold the current shape and star of a turned piece, so both are copied into the
// model before it is stored. A view whose model slot is empty is skipped.
void Q5_BNormal_Game::syncTrayToModel() {
    for (Q5_BNormal_BasketItem* piece : activePieces()) {
        if (auto& modelPiece = game_.slot(piece->slot)) {
            modelPiece->shape = piece->data;
            modelPiece->star = piece->currentStar();
        }
    }
}

// Bomb steps are read from the views, matched by cell and listed row by row, the order in which
// initStage hands them out again. The model passed in decides which bombs are saved: pieceDropped
// passes the settled copy, so a bomb cleared by that move is left out though its view is still up.
// A bomb without a view is saved with the full count.
void Q5_BNormal_Game::storeArchiveOf(const classic::ClassicGame& model) {
    std::map<std::pair<int, int>, int> stepsAt;
    for (auto* bomb : activeBombs()) stepsAt[{bomb->n, bomb->m}] = bomb->step;
    std::vector<int> steps;
    const BlockStage& stage = model.stage();
    for (int r = 0; r < stage.rows(); ++r)
        for (int c = 0; c < stage.cols(); ++c)
            if (stage.at(r, c) == BlockCode::Bomb) {
                auto found = stepsAt.find({r, c});
                steps.push_back(found != stepsAt.end() ? found->second : classic::kBombSteps);
            }
    Q5_BNormal_GameUI* ui = GameUI();
    // Without a HUD the best mark is stored as false and the time as 0.
    const classic::GameArchive record =
        model.archive(ui && ui->bestIsShow, ui ? classic::roundHalfEven(ui->clock.secondsLeft()) : 0, steps);
    block_store::setString(Q5_BNormal_Global::localKey::GAME_ARCHIVE, record.toJson());
}

// Saves before setting isPause, since saveGameArchive does nothing while it is set. pause is
// copied into the callbacks, so closing the dialog lifts the pause exactly when opening it has set
// one.
void Q5_BNormal_Game::pauseClick() {
    saveGameArchive();
    classic_sound::play("btn");
    const bool pause = profile().settingsPause;
    if (pause) Q5_BNormal_Global::isPause = true;
    Q5_BLOCK_Global::showUiPrefabCommon("setting", true, [pause](eng::GameObject& dialog) {
        auto* setting = dialog.getComponent<Q5_BLOCK_Setting>();
        if (!setting) return;
        setting->reStartGameCall = [] {
            Q5_BNormal_Global::gameEndDot();
            if (Q5_BNormal_Game::instance) Q5_BNormal_Game::instance->replayGame();
        };
        if (pause) setting->closeAct = [] { Q5_BNormal_Global::isPause = false; };
    });
}

// Lets the round go on with an empty board; curScore and the tray pieces are left alone. The clock
// is refilled and stopped, and the next drop starts it through pieceDropped. updateBaskets follows
// the clearing, so the pieces are judged against the empty board. With isOvered cleared a later
// bomb can end the round again.
void Q5_BNormal_Game::reviveFun() {
    Q5_BNormal_Global::bombModeBombCache.clear();
    renderStage(true);
    game_.clearBoard();
    if (Q5_BNormal_GameUI* ui = GameUI()) {
        ui->clock.refill();
        ui->clock.stop();
    }
    Q5_BNormal_Global::isPause = false;
    once(0.5f, [this] { playStageAnima(); });
    updateBaskets();
    isOvered = false;
    checkClearPropCanUse();
}

// Starts a new round from scratch, and the order matters. Pieces are recycled before their handles
// are dropped, and archive_ is emptied before initStage, which would otherwise restore it. The HUD
// is refreshed after the scores are reset, and clock.stop follows the refill in initStage, so time
// waits for the first drop.
void Q5_BNormal_Game::replayGame() {
    Q5_BNormal_Global::bombModeBombCache.clear();
    isOvered = false;
    for (Q5_BNormal_BasketItem* piece : activePieces()) piece->recycNd(true);
    for (auto& view : pieceViews_) view = {};
    game_.reset();
    archive_.reset();
    Q5_BNormal_Global::curScore = 0;
    Q5_BNormal_Global::stageStarNum = 0;
    renderStage(true);
    initStage();
    Q5_BNormal_GameUI* ui = GameUI();
    if (ui) {
        ui->bestIsShow = false;
        ui->oldScore = 0;
        ui->bestScore = Q5_BNormal_Global::bestScore();
        ui->updateBest();
        ui->updateProp();
        ui->updateScore();
        ui->updateStarPro(false);
        ui->clock.stop();
    }
    Q5_BNormal_Global::isPause = false;
    showStagingHint(true);
    block_store::setString(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "");
}
