/*
 * Runs the shared part of a block-placing mode: the board's views, the tray of pieces, the staging
 * slot, the props and the tutorial finger. The derived mode owns the model, reached through calls
 * such as traySlot, board and magnetPass, while pieceViews_ holds the matching view for each slot.
 * A drag goes through checkWoodToStage while it hovers and dragEndCall on release, which either
 * seats the piece or sends it home. Views come from a shared pool, so their state is set again on
 * each use. Setup has to find the board parts and load the catalogue before pieces are created.
 */
#include "blockmodes/classic/block_tray_game.h"

#include <chrono>
#include <cmath>

#include "blockmodes/classic/block_tray_hud.h"
#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_basket_item.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/classic_clear.h"
#include "blockmodes/classic/rules/classic_game.h"
#include "blockmodes/classic/rules/classic_props.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kovi_tool.h"
#include "framework/res_mgr.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_pool.h"
#include "hub/rules/block_check.h"

namespace {

// A negative index means no tutorial is running; 0 is already its first step.
bool inTutorial(int guideIndex) {
    return guideIndex >= 0;
}

eng::Vec3 v3(eng::Vec2 v) {
    return {v.x, v.y, 0};
}

int coins() {
    return Q5_BLOCK_CoinMgr::getVal();
}

void offerStore() {
    hub_services::showToast(Q5_BLOCK_i18nMgr::getLabel("notcoin", {}));
    Q5_BLOCK_Global::showUiPrefabCommon("storePage", true);
}

}  // namespace

// ---- scene parts, catalogue, pool ------------------------------------------------------------------

eng::Handle<eng::GameObject> BlockTrayGame::findPart(std::string_view scene, std::string_view path) {
    // A missing part is logged and gives an empty handle, so setup carries on and the methods that
    // use the part test it first.
    eng::GameObject* found = gameObject().find(path);
    if (!found) eng::logWarn(scene, ": no object ", path);
    return found ? found->handle() : eng::Handle<eng::GameObject>();
}

// `slots` sizes pieceViews_, which pieceInSlot indexes without a range check. It must therefore
// exceed every slot number in use, classic::kStagingSlot included, and this must run before any
// piece is created or looked up.
void BlockTrayGame::findBoardParts(std::string_view scene, int slots) {
    stageWrap_ = findPart(scene, "stage/stageWrap");
    shadowBox_ = findPart(scene, "stage/shadowBox");
    hintBox_ = findPart(scene, "stage/hintBox");
    fadeBgBox_ = findPart(scene, "stage/fadeBgBox");
    animaBox_ = findPart(scene, "stage/animaBox");
    anchorNd_ = findPart(scene, "stage/anchorNd");
    basketBox_ = findPart(scene, "basketBox");
    stagingBox_ = findPart(scene, "stagingNd/stagingBox");
    // The pool's parent is inactive, so whatever hangs under it is neither drawn nor updated until
    // it is moved out.
    eng::GameObject* hidden = world().createObject("pool", &gameObject());
    hidden->setActive(false);
    poolRoot_ = hidden->handle();
    pieceViews_.resize(static_cast<size_t>(slots));
}

// Fills the catalogue that getBlockById reads for made shapes and tutorial pieces. A failed load
// is only logged, which is why those callers test the returned shape for null.
void BlockTrayGame::loadCatalogue(std::string_view scene) {
    const std::string& path = profile().catalogue;
    auto catalogue = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_TextAsset>(path);
    if (!catalogue || !Q5_BLOCK_Check::initBlockItem(catalogue->text, profile().boxLines))
        eng::logError(scene, ": the piece catalogue ", path, " did not load");
}

void BlockTrayGame::fillPool(std::map<std::string, Q5_BLOCK_Pool::PoolItem> table) {
    // The board is built once every pooled template has arrived.
    Q5_BLOCK_Pool::clear();
    // The callback holds a handle instead of `this`: the templates may arrive after the game
    // object is gone, and then nothing is started.
    Q5_BLOCK_Pool::init(std::move(table), {}, [self = handleAs<BlockTrayGame>()] {
        if (auto* game = self.get()) game->startContinuation();
    });
}

// Counts hearts of 1/60 s, but adds at most one per call. At 60 frames a second 60 hearts take
// about 1 s; at 30 frames a second they take 60 updates, so about 2 s.
void BlockTrayGame::update() {
    if (!ready_) return;
    dt += world().time().deltaTime;
    if (dt > heart * (1.0 / 60.0)) {
        ++heart;
        ++openGiftHeart;
        BlockTrayHud* ui = hud();
        // The equality test makes the gift check run once per count. flyStar sets openGiftHeart
        // back to 0 to have it run again after new stars have landed.
        if (openGiftHeart == 60 && ui && ui->checkOpenGift()) ui->giftBoxOpen();
    }
}

// ---- pooled views ------------------------------------------------------------------------------------

eng::GameObject* BlockTrayGame::takeFromPool(const std::string& name, eng::GameObject* parent) {
    // Gives null when the pool has nothing under that name. The `false` on reparenting keeps the
    // local transform, not the world one, so callers set position, scale and rotation themselves.
    eng::GameObject* object = Q5_BLOCK_Pool::getNd(name);
    if (object && parent && object->parent() != parent)
        object->transform().setParent(&parent->transform(), false);
    return object;
}

eng::GameObject* BlockTrayGame::placePoint(const std::string& poolName, eng::GameObject* parent, eng::Vec2 at,
                                           float scale) {
    eng::GameObject* object = takeFromPool(poolName, parent);
    if (!object) return nullptr;
    // The name is written each time because hideChildren and carriesStar recognise views by it.
    // Position, scale and rotation are all set too, since a reused view still has those of its
    // last use.
    object->setName(poolName);
    object->transform().setLocalPosition(v3(at));
    object->transform().setLocalScale({scale, scale, 1});
    object->transform().setLocalRotation(0);
    return object;
}

eng::GameObject* BlockTrayGame::place(const std::string& poolName, eng::GameObject* parent, BlockCell cell,
                                      float scale) {
    return placePoint(poolName, parent, cellCentre(cell), scale);
}

// Accepts a null view, so the result of place() can be passed straight in. A size of 0 or less
// leaves the view's own size alone.
void BlockTrayGame::resize(eng::GameObject* view, float size) {
    if (view && size > 0) view->transform().setSizeDelta({size, size});
}

// Switches the children off without destroying them. An empty name matches every child; otherwise
// only children with exactly that name are hidden.
void BlockTrayGame::hideChildren(eng::GameObject* parent, const std::string& name) {
    if (!parent) return;
    for (const auto& child : parent->children())
        if (name.empty() || child->name() == name) child->setActive(false);
}

void BlockTrayGame::once(float delay, std::function<void()> call) {
    VoskarSDKTimer::Once(delay, std::move(call), &gameObject());
}

void BlockTrayGame::putStarOn(eng::GameObject& cellView) {
    eng::GameObject* star = takeFromPool("blockStar", &cellView);
    if (!star) return;
    star->setName("blockStar");
    star->transform().setLocalPosition({0, 0, 0});
    star->transform().setLocalScale({1, 1, 1});
    // Running tweens are killed before the rotation is reset, or a wobble still under way would
    // turn the cell again and tilt the star with it.
    eng::killTweensOf(cellView);
    cellView.transform().setLocalRotation(0);
}

// Only an active star counts: a switched-off one may still hang under a reused cell view.
bool BlockTrayGame::carriesStar(const eng::GameObject& cellView) {
    for (const auto& child : cellView.children())
        if (child->name() == "blockStar" && child->activeSelf()) return true;
    return false;
}

void BlockTrayGame::clearSpark(eng::Vec2 at) {
    eng::GameObject* spark =
        placePoint("clearPartic", animaBox_.get(), at, 0.8f + 1.5f * eng::random().value());
    if (!spark) return;
    auto sparkHandle = spark->handle();
    // Has to follow placePoint, which sets the rotation to 0. The scale there is random as well: a
    // draw of 0.5 gives 0.8 + 0.75 = 1.55.
    spark->transform().setLocalRotation(eng::random().rangeF(0, 90));
    eng::tweenScale(sparkHandle, 0.0f, 0.45f).setEase(eng::Ease::InQuad).onComplete([sparkHandle] {
        if (sparkHandle) sparkHandle->setActive(false);
    });
}

// ---- tray --------------------------------------------------------------------------------------------

Q5_BNormal_BasketItem* BlockTrayGame::pieceInSlot(int slot) const {
    // An inactive view counts as an empty slot, so a piece that has been switched off drops out of
    // activePieces() even while its handle is still stored.
    eng::GameObject* view = pieceViews_[static_cast<size_t>(slot)].get();
    if (!view || !view->activeSelf()) return nullptr;
    return view->getComponent<Q5_BNormal_BasketItem>();
}

std::vector<Q5_BNormal_BasketItem*> BlockTrayGame::activePieces() const {
    std::vector<Q5_BNormal_BasketItem*> pieces;
    for (size_t slot = 0; slot < pieceViews_.size(); ++slot)
        if (auto* piece = pieceInSlot(static_cast<int>(slot))) pieces.push_back(piece);
    return pieces;
}

// Builds the view for the piece the model already holds in `slot`; an empty model slot gives null
// and leaves pieceViews_ untouched. `index` only sets the seat position and the stagger of the
// entrance.
Q5_BNormal_BasketItem* BlockTrayGame::createBasketItem(int slot, eng::GameObject& parent, int index) {
    const auto& modelPiece = traySlot(slot);
    if (!modelPiece) return nullptr;
    eng::GameObject* view = takeFromPool("basketItem", &parent);
    auto* piece = view ? view->getComponent<Q5_BNormal_BasketItem>() : nullptr;
    if (!piece) return nullptr;
    const bool parked = slot == classic::kStagingSlot;
    // Seats are 150 apart around the middle: index 0, 1 and 2 give x = -150, 0 and 150. Tray
    // pieces start at y = -50 and slide up to 0, each 0.1 s after the one before; a parked piece
    // sits at the origin of its slot.
    view->transform().setLocalPosition(parked ? eng::Vec3{0, 0, 0} : eng::Vec3{150.0f * index - 150, -50, 0});
    view->transform().setLocalScale({profile().trayScale, profile().trayScale, 1});
    view->transform().setLocalRotation(0);
    // Every field is written because the view may have served another piece before; a leftover
    // rotated star or staging flag would carry over. init() follows, once the shape and star it
    // draws from are in place.
    piece->stage = this;
    piece->slot = slot;
    piece->data = modelPiece->shape;
    piece->blockId = modelPiece->madeWithId;
    piece->starNM = modelPiece->star;
    piece->rotateStarNM.reset();
    piece->isSingle = false;
    piece->staging = parked;
    piece->moving = false;
    piece->init(false);
    piece->ox = view->transform().localPosition().x;
    piece->showRotateLogo(false);
    pieceViews_[static_cast<size_t>(slot)] = view->handle();
    if (auto* group = view->getComponent<eng::CanvasGroup>()) {
        group->alpha = 0;
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.5f).setDelay(0.1f * index);
    }
    if (!parked)
        eng::tweenLocalMoveY(view->handle(), 0, 0.3f).setEase(eng::Ease::OutSine).setDelay(0.1f * index);
    return piece;
}

// Clears the slots below kTraySeats. The handle is emptied even when no active piece was found, so
// no slot keeps pointing at a view that may be reused elsewhere.
void BlockTrayGame::recycleTraySeats() {
    for (int slot = 0; slot < classic::kTraySeats; ++slot) {
        if (auto* piece = pieceInSlot(slot)) piece->recycNd(true);
        pieceViews_[static_cast<size_t>(slot)] = {};
    }
}

void BlockTrayGame::updateBaskets() {
    // The model's fits are worked out first, because the loop below copies them into the views.
    // The rotate logo shows only in rotate mode, and only on shapes that a turn really changes.
    refreshTrayFits();
    for (Q5_BNormal_BasketItem* piece : activePieces()) {
        const auto& modelPiece = traySlot(piece->slot);
        piece->isCanSet = modelPiece && modelPiece->fits;
        piece->reSetStatus();
        piece->showRotateLogo(Q5_BNormal_Global::cubeRotating && piece->data && !piece->data->rotateIsSame);
    }
}

void BlockTrayGame::backAllBlockToSeat() {
    for (Q5_BNormal_BasketItem* piece : activePieces()) {
        if (!piece->moving) continue;
        piece->backSeat();
        piece->moving = false;
    }
    clearShadow();
    // Lines lit for the returned piece go out (the first piece's own cells too).
    preShowWoodLight(pieceInSlot(0), std::nullopt);
}

// Gives the cell the piece's corner is over, worked out from its centre in the frame of the board
// wrap's parent. It doesn't say whether the piece fits there; the callers check that with
// checkBlockCanSetNM.
std::optional<BlockCell> BlockTrayGame::landingOf(const Q5_BNormal_BasketItem& piece) const {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap || !wrap->parent() || !piece.data) return std::nullopt;
    const float w = cellWidth();
    const eng::Vec2 centre = piece.centreIn(*wrap->parent());
    const eng::Vec2 corner = classic::pieceCorner(centre, piece.data->height(), piece.data->width(), w);
    return classic::landingCell(corner.x, corner.y, w);
}

void BlockTrayGame::clearShadow() {
    hideChildren(shadowBox_.get());
}

// Runs the hover preview. Old shadows and lights are cleared even when the piece fits nowhere, so
// a preview never lingers after the piece has moved off a valid cell.
void BlockTrayGame::checkWoodToStage(Q5_BNormal_BasketItem& piece) {
    const auto landing = landingOf(piece);
    std::optional<BlockLine> covered;
    if (landing && piece.data) covered = Q5_BLOCK_Check::checkBlockCanSetNM(*piece.data, *landing, board());
    clearShadow();
    preShowWoodLight(&piece, covered ? landing : std::nullopt);
    if (!covered) return;
    for (const BlockCell& cell : *covered)
        resize(place("blockShadow", shadowBox_.get(), cell, 1), profile().markSize);
}

// A refused drop sends the piece home and checks for game over; the fits are refreshed 0.3 s
// later. After a good drop the shadow stays for 0.1 s, under the piece as it glides in.
void BlockTrayGame::dragEndCall(Q5_BNormal_BasketItem& piece) {
    if (!sureSeatWood(piece)) {
        piece.backSeat();
        clearShadow();
        checkGameover();
        once(0.3f, [this] { updateBaskets(); });
        return;
    }
    once(0.1f, [this] { clearShadow(); });
}

bool BlockTrayGame::sureSeatWood(Q5_BNormal_BasketItem& piece) {
    const auto landing = landingOf(piece);
    if (!landing || !piece.data) return false;
    if (!Q5_BLOCK_Check::checkBlockCanSetNM(*piece.data, *landing, board())) return false;
    eng::GameObject* anchor = anchorNd_.get();
    eng::GameObject* wrap = stageWrap_.get();
    eng::GameObject* parent = piece.gameObject().parent();
    // Everything else that can refuse the drop is tested before payForTurn, so a piece that can't
    // land never costs a prop or coins.
    if (!anchor || !wrap || !parent) return false;
    // A turned piece is paid for before it moves; unpaid, it goes back to the tray.
    if (!payForTurn(piece)) return false;
    const eng::Vec2 landingCentre = cellCentre(*landing);
    anchor->transform().setLocalPosition(v3(landingCentre));
    const float w = cellWidth();
    // Moves from the centre of the corner cell to the centre of the whole piece. With w = 100, a
    // piece 3 wide and 2 high shifts by +100 in x and -50 in y, as rows run downwards.
    const eng::Vec2 centreOnBoard =
        landingCentre + eng::Vec2(w * (piece.data->width() - 1) / 2, -w * (piece.data->height() - 1) / 2);
    // The board and the tray have different parents, so the target goes through world space into
    // the frame of the piece's own parent, which the local move tween works in.
    const eng::Vec3 world = wrap->parent()->transform().transformPoint(v3(centreOnBoard));
    const eng::Vec3 target = parent->transform().inverseTransformPoint(world);
    classic_sound::play("blockplace");
    const BlockCell cell = *landing;
    auto handle = piece.gameObject().handle();
    piece.moving = false;
    eng::tweenLocalMove(handle, target, 0.15f).onComplete([this, handle, cell] {
        if (auto* object = handle.get()) seat(object->getComponent<Q5_BNormal_BasketItem>(), cell);
    });
    pieceDropped(piece, cell);
    return true;
}

// Copies the turned shape and star from the view back into the model and rechecks the fit for this
// piece alone. Without the copy the model would go on judging the old shape.
void BlockTrayGame::pieceTurned(Q5_BNormal_BasketItem& piece) {
    auto& modelPiece = traySlot(piece.slot);
    if (modelPiece) {
        modelPiece->shape = piece.data;
        modelPiece->star = piece.currentStar();
    }
    piece.isCanSet = piece.data && Q5_BLOCK_Check::checkBlockCanSet(*piece.data, board());
    if (modelPiece) modelPiece->fits = piece.isCanSet;
    piece.reSetStatus();
}

// ---- staging slot ------------------------------------------------------------------------------------

bool BlockTrayGame::stagingHeld() const {
    return pieceInSlot(classic::kStagingSlot) != nullptr;
}

bool BlockTrayGame::isOverStaging(const Q5_BNormal_BasketItem& piece) const {
    eng::GameObject* tray = basketBox_.get();
    eng::GameObject* slot = stagingBox_.get();
    if (!tray || !slot || !slot->parent()) return false;
    // The slot is taken to lie to the right of the tray, at the distance between the two. With the
    // tray at x = -60 and the slot's parent at 240, d is 300, so a piece at x from 220 to 380 and
    // y from -80 to 80 counts as over it.
    const float d =
        std::fabs(tray->transform().localPosition().x - slot->parent()->transform().localPosition().x);
    const eng::Vec3 at = piece.gameObject().transform().localPosition();
    return std::fabs(at.x - d) <= 80 && std::fabs(at.y) <= 80;
}

void BlockTrayGame::checkInStaging(Q5_BNormal_BasketItem& piece) {
    // A piece already parked, a single one, or any piece while the slot is taken leaves the slot's
    // look as it is.
    if (piece.staging || piece.isSingle || stagingHeld()) return;
    setStagingLit(isOverStaging(piece));
}

void BlockTrayGame::setStagingLit(bool lit) {
    if (auto* slot = stagingBox_.get())
        if (auto* image = slot->getComponent<eng::UiImage>())
            image->setSprite(lit ? "classic_staging_on" : "classic_staging");
}

void BlockTrayGame::showStagingHint(bool show) {
    if (auto* slot = stagingBox_.get())
        if (auto* text = slot->find("Text")) text->setActive(show);
}

void BlockTrayGame::parkPiece(Q5_BNormal_BasketItem& piece) {
    eng::GameObject* slot = stagingBox_.get();
    // The model decides first. If it refuses, the view keeps its slot and parent, so both sides
    // still agree on where the piece is.
    if (!slot || !parkInModel(piece.slot)) return;
    pieceViews_[static_cast<size_t>(piece.slot)] = {};
    piece.slot = classic::kStagingSlot;
    pieceViews_[classic::kStagingSlot] = piece.gameObject().handle();
    // `true` keeps the world position, so the piece doesn't jump on screen when its parent
    // changes.
    piece.gameObject().transform().setParent(&slot->transform(), true);
}

// Returns true when the piece may land. It is free outside rotate mode and when the shape matches
// the made one, so a piece turned all the way round costs nothing. In the tutorial a turn is free
// too.
bool BlockTrayGame::payForTurn(const Q5_BNormal_BasketItem& piece) {
    const BlockItem* made = Q5_BLOCK_Check::getBlockById(piece.blockId);
    if (!Q5_BNormal_Global::cubeRotating || !piece.data ||
        (made && Q5_BLOCK_Check::checkBothSame(*piece.data, *made)))
        return true;
    BlockTrayHud* ui = hud();
    if (!inTutorial(guideIndex)) {
        const int price = propPrice("rotateCube");
        const auto charge = classic::chargeRotation(propCount("rotateCube", 0), hub_payout::wallet(), price);
        if (charge.refused) {
            // Not paid, so not turned: rotate mode goes off, every piece (this one too) takes its made shape
            // again, and the store is offered.
            switchRotate();
            offerStore();
            return false;
        }
        if (charge.useProp) {
            propCount("rotateCube", -1);
            if (ui) ui->reduceLabAnima("btnRotate", -1);
        }
        // The landing piece keeps the shape it was paid for.
        if (!classic::mayTurnRotateOn(propCount("rotateCube", 0), coins(), false, price))
            switchRotate(&piece);
        // Reached only for a paid turn: a refused charge has returned already, and free or
        // tutorial turns never enter this part.
        Q5_BLOCK_Global::addTaskNumBat("day", "use_props_", 1);
    }
    if (ui) ui->updateProp();
    return true;
}

// ---- props, hints ------------------------------------------------------------------------------------

void BlockTrayGame::switchRotate(const Q5_BNormal_BasketItem* keep) {
    BlockTrayHud* ui = hud();
    if (Q5_BNormal_Global::cubeRotating) {
        for (Q5_BNormal_BasketItem* piece : activePieces()) {
            if (piece == keep) continue;
            piece->showRotateLogo(false);
            if (const BlockItem* made = Q5_BLOCK_Check::getBlockById(piece->blockId)) piece->data = made;
            piece->rotateStarNM.reset();
            // Redraws the made shape before pieceTurned() reads the star and fit from the view and
            // writes them to the model.
            piece->init(false);
            pieceTurned(*piece);
        }
    } else {
        const int owned = propCount("rotateCube", 0);
        if (!classic::mayTurnRotateOn(owned, coins(), inTutorial(guideIndex), propPrice("rotateCube"))) {
            offerStore();
            hideFinger();
            return;
        }
        for (Q5_BNormal_BasketItem* piece : activePieces())
            piece->showRotateLogo(piece->data && !piece->data->rotateIsSame);
    }
    Q5_BNormal_Global::cubeRotating = !Q5_BNormal_Global::cubeRotating;
    if (ui) ui->setRotateLook(Q5_BNormal_Global::cubeRotating);
}

void BlockTrayGame::clearProClickCall() {
    BlockTrayHud* ui = hud();
    if (!ui || !ui->checkCanUseMagnet()) return;
    // The magnet is spent only when at least one cell fell. A pass that moves nothing buzzes and
    // leaves both the count and the time stamp alone.
    if (!clearPropFun()) {
        Kovi_Tool::vibrateDouble();
        classic_sound::play("movefail");
        return;
    }
    propCount("magnet", -1);
    ui->reduceLabAnima("btnMagnet", -1);
    // Seconds since the epoch, kept both in the HUD and in the mode's store so that the two hold
    // the same stamp.
    ui->magnetTime =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    block_store::setString(magnetTimeKey(), std::to_string(ui->magnetTime));
    ui->updateProp();
}

// One gravity pass, repeated while it makes lines: fall, clear, then fall again. Returns whether
// anything fell in this pass. The top mask goes up first and comes down only when a pass moves or
// clears nothing, so it stays up across the chain.
bool BlockTrayGame::clearPropFun() {
    BlockTrayHud* ui = hud();
    if (ui) ui->showTopMask(true);
    const classic::GravityPass pass = magnetPass();
    for (const classic::GravityMove& move : pass.moves) {
        eng::GameObject* view = cellViewAt(move.from.n, move.from.m);
        if (!view) continue;
        auto handle = view->handle();
        eng::tweenLocalMoveBy(handle, {0, -cellWidth() * static_cast<float>(move.rows), 0}, 0.2f)
            .setEase(eng::Ease::InExpo);
        // Rows count downwards: a cell in row 3 falling 2 rows ends in row 5 and moves by -2 cell
        // widths. The row is written after the loop is over, so the view lookups in this pass
        // still find cells by their old rows.
        const int newRow = move.from.n + move.rows;
        once(0.016f, [this, handle, newRow] {
            if (auto* moved = handle.get()) viewMovedToRow(*moved, newRow);
        });
    }
    if (!pass.anyFell()) {
        once(0.31f, [this] {
            if (hud()) hud()->showTopMask(false);
        });
        return false;
    }
    // Timed to the 0.2 s fall: the shake and sound come just as the cells land, and the clear
    // check at 0.31 s runs when they are at rest and their rows have been updated.
    once(0.18f, [this] {
        Kovi_Tool::vibrateHeavy();
        if (hud()) hud()->CameraShake();
        classic_sound::play("block_down");
    });
    once(0.31f, [this] {
        if (checkClear(5000)) {
            once(0.3f, [this] { clearPropFun(); });
        } else {
            updateBaskets();
            if (hud()) hud()->showTopMask(false);
        }
    });
    return true;
}

void BlockTrayGame::viewMovedToRow(eng::GameObject& view, int row) {
    if (auto* cell = view.getComponent<Q5_BLOCK_BlockItem>()) cell->n = row;
}

// Relights from scratch: every board cell and the piece itself go back to normal first, then the
// lines this drop would complete are lit. A null piece or an empty cell therefore just puts the
// lights out.
void BlockTrayGame::preShowWoodLight(Q5_BNormal_BasketItem* piece, std::optional<BlockCell> cell) {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap) return;
    for (const auto& child : wrap->children())
        if (child->activeSelf())
            if (auto* view = child->getComponent<Q5_BLOCK_BlockItem>())
                view->setStatus(Q5_BLOCK_BlockItem::normal);
    if (piece) piece->reSetStatus();
    if (!piece || !cell || !piece->data) return;
    const BlockLines lines = Q5_BLOCK_Check::checkClearNumAfterSet(*piece->data, *cell, board());
    for (const BlockLine& line : lines) {
        for (const BlockCell& lit : line) {
            if (Q5_BLOCK_BlockItem* view = litViewAt(lit.n, lit.m))
                view->setStatus(Q5_BLOCK_BlockItem::light);
            for (const auto& child : piece->gameObject().children()) {
                auto* own = child->getComponent<Q5_BLOCK_BlockItem>();
                // The piece's own cells are numbered from its corner, so the landing cell is
                // added: own cell (1, 0) landing at (4, 2) is board cell (5, 2), and lights if
                // that is in a completed line.
                if (own && child->activeSelf() && own->n + cell->n == lit.n && own->m + cell->m == lit.m)
                    own->setStatus(Q5_BLOCK_BlockItem::light);
            }
        }
    }
}

void BlockTrayGame::darkenBoard() {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap) return;
    for (const auto& child : wrap->children()) {
        auto* view = child->getComponent<Q5_BLOCK_BlockItem>();
        if (!view || !child->activeSelf()) continue;
        auto handle = child->handle();
        // Rows darken one after another from row 0: with a delay of 0.05 s, row 4 turns after 0.2
        // s. The handle is tested when the timer fires, as the view may be gone by then.
        once(profile().darkRowDelay * static_cast<float>(view->n), [handle] {
            if (!handle) return;
            if (auto* cell = handle->getComponent<Q5_BLOCK_BlockItem>())
                cell->setStatus(Q5_BLOCK_BlockItem::dark);
        });
    }
}

void BlockTrayGame::showTip(Q5_BNormal_BasketItem& piece) {
    if (!piece.data) return;
    const auto origins = Q5_BLOCK_Check::getCanSetNum(*piece.data, board());
    // The hint appears only when the piece has exactly one place to go; with none or several,
    // nothing is shown.
    if (origins.size() != 1) return;
    if (auto cells = Q5_BLOCK_Check::checkBlockCanSetNM(*piece.data, origins.front(), board()))
        showTipLight(*cells);
}

void BlockTrayGame::showTipLight(const std::vector<BlockCell>& cells) {
    for (const BlockCell& cell : cells) resize(place("tipItem", hintBox_.get(), cell, 1), profile().markSize);
}

void BlockTrayGame::hideTip() {
    hideChildren(hintBox_.get());
}

void BlockTrayGame::flyStar(BlockCell cell) {
    BlockTrayHud* ui = hud();
    if (!ui || !starMayFly(ui->proStarRate)) return;
    eng::GameObject* star = place("blockFlyStar", stageWrap_.get(), cell, 1);
    eng::GameObject* barStar = ui->barStar();
    if (!star || !barStar) return;
    ++flyStarNum;
    star->transform().setAsLastSibling();
    const eng::Vec3 target = stageWrap_->transform().inverseTransformPoint(barStar->transform().position());
    // The flight starts 100 below the cell, because the sequence dips the star by that much first.
    // Time follows distance at 1000 units a second, so 1500 units take 1.5 s.
    const eng::Vec3 from = star->transform().localPosition() + eng::Vec3{0, -100, 0};
    const float t = eng::Vec2::distance({target.x, target.y}, {from.x, from.y}) / 1000.0f;
    auto handle = star->handle();
    eng::sequence()
        .append(eng::tweenScale(handle, 2.0f, 0.3f).setEase(eng::Ease::OutSine))
        .append(eng::tweenScale(handle, 1.6f, 0.2f))
        .appendInterval(0.3f)
        .append(eng::tweenLocalMoveBy(handle, {0, -100, 0}, 0.2f))
        .append(eng::tweenLocalMove(handle, target, t).setEase(eng::Ease::InQuad))
        .join(eng::tweenScale(handle, profile().starKeepsScale ? 1.6f : 1.0f, t))
        .appendCallback([this, handle] {
            if (handle) handle->setActive(false);
            addGoalStar(1);
            // Each star adds its own point on landing, but only the last one in the air schedules
            // the bar update, so a burst of stars refreshes the bar once. The update also restarts
            // the gift count in update().
            --flyStarNum;
            if (flyStarNum <= 0) {
                flyStarNum = 0;
                once(0.5f, [this] {
                    if (hud()) hud()->updateStarPro(true);
                    openGiftHeart = 0;
                });
            }
        })
        .setTarget(handle);
}

void BlockTrayGame::showCombo(int lines) {
    const std::string skin = classic::comboSkin(lines);
    // An empty skin means this number of lines earns no banner.
    if (skin.empty()) return;
    const bool zh =
        (profile().hubComboLanguage ? Q5_BLOCK_i18nMgr::language() : Q5_BNormal_i18nMgr::language()) == "zh";
    eng::GameObject* banner = takeFromPool(zh ? "comboAnima_zh" : "comboAnima_en", &gameObject());
    if (!banner) return;
    banner->transform().setLocalPosition({0, 80, 0});
    banner->transform().setAsLastSibling();
    if (auto* label = banner->find("label"))
        if (auto* text = label->getComponent<eng::Text>())
            text->setText(Q5_BNormal_i18nMgr::getLabel("combo_" + skin, {std::to_string(lines)}));
    auto handle = banner->handle();
    banner->transform().setLocalScale({0.2f, 0.2f, 1});
    eng::sequence()
        .append(eng::tweenScale(handle, 1.15f, 0.25f).setEase(eng::Ease::OutBack))
        .append(eng::tweenScale(handle, 1.0f, 0.15f))
        .appendInterval(0.8f)
        .append(eng::tweenScale(handle, 0.0f, 0.25f).setEase(eng::Ease::InBack))
        .setTarget(handle);
    // The tweens last 0.25 + 0.15 + 0.8 + 0.25 = 1.45 s, so the banner is switched off just after
    // it has shrunk away.
    once(1.5f, [handle] {
        if (handle) handle->setActive(false);
    });
}

void BlockTrayGame::playStageAnima() {
    classic_sound::play("newGame");
    const eng::Vec2 centre = waveCentre();
    for (int r = 0; r < profile().rows; ++r) {
        for (int c = 0; c < profile().cols; ++c) {
            // A wave spreading from waveCentre() at 1100 units a second: a cell 550 away starts
            // after 0.5 s. Each tile is taken from the pool only when its turn comes, not all at
            // the start.
            const float delay = eng::Vec2::distance(cellCentre({r, c}), centre) / 1100.0f;
            once(delay, [this, r, c] {
                eng::GameObject* tile = place("fadeBgItem", fadeBgBox_.get(), {r, c}, 1);
                if (!tile) return;
                // Set after place(), which leaves scale 1 and rotation 0; the tile then
                // straightens from 45 degrees as it grows.
                tile->transform().setLocalRotation(45);
                tile->transform().setLocalScale({0.2f, 0.2f, 1});
                auto handle = tile->handle();
                eng::sequence()
                    .append(eng::tweenScale(handle, 1.1f, 0.18f).setEase(eng::Ease::OutQuad))
                    .join(eng::tweenLocalRotate(handle, 0, 0.18f))
                    .append(eng::tweenScale(handle, 0.0f, 0.25f).setEase(eng::Ease::InQuad))
                    .appendCallback([handle] {
                        if (handle) handle->setActive(false);
                    })
                    .setTarget(handle);
            });
        }
    }
}

// ---- tutorial finger ---------------------------------------------------------------------------------

void BlockTrayGame::hideFinger() {
    if (Q5_BLOCK_FigerAction* hand = finger()) hand->hide();
}

Q5_BLOCK_FigerAction* BlockTrayGame::finger() const {
    eng::GameObject* object = gameObject().find("figer");
    return object ? object->getComponent<Q5_BLOCK_FigerAction>() : nullptr;
}

const Q5_BNormal_GuideMgr* BlockTrayGame::guide() const {
    eng::GameObject* object = gameObject().find("guideMgr");
    return object ? object->getComponent<Q5_BNormal_GuideMgr>() : nullptr;
}

// Without a guide reader there are 0 steps, so tutorialShape() gives null.
int BlockTrayGame::guideSteps() const {
    const Q5_BNormal_GuideMgr* reader = guide();
    return reader ? static_cast<int>(reader->config.size()) : 0;
}

// Null outside the tutorial, without a guide, past the last step, or when the catalogue lacks the
// step's id; callers have to allow for that.
const BlockItem* BlockTrayGame::tutorialShape() const {
    const Q5_BNormal_GuideMgr* reader = guide();
    if (!inTutorial(guideIndex) || !reader || guideIndex >= guideSteps()) return nullptr;
    return Q5_BLOCK_Check::getBlockById(reader->config[static_cast<size_t>(guideIndex)].basketId);
}

void BlockTrayGame::basketMoveGuide() {
    // Parking is suggested only outside the tutorial and while the staging slot is free.
    if (inTutorial(guideIndex) || stagingHeld()) return;
    Q5_BLOCK_FigerAction* hand = finger();
    eng::GameObject* slot = stagingBox_.get();
    if (!hand || !slot) return;
    // Points at the first tray piece that doesn't fit, then stops, so one drag is shown at a time.
    // It relies on isCanSet, so updateBaskets() should have run since the board last changed.
    for (int k = 0; k < classic::kTraySeats; ++k)
        if (Q5_BNormal_BasketItem* piece = pieceInSlot(k); piece && !piece->isCanSet) {
            hand->setAnima("move", &piece->gameObject(), slot);
            return;
        }
}
