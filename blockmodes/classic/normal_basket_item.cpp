/*
 * Draws a tray piece from pooled cells and turns pointer events into calls on the stage, the
 * controller that applies the rules. A drag runs through onBeginDrag, onDrag and onEndDrag, linked
 * by moving, and ends in the stage's dragEndCall; a tap runs through onPointerClick to rotateDone,
 * guarded by turning_. data and stage have to be set before init, which rebuilds the cells. The
 * piece object is reused as well: recycNd(true) hides it and onDisable clears its star and flags.
 */
#include "blockmodes/classic/normal_basket_item.h"

#include <string>

#include "blockmodes/classic/block_tray_stage.h"
#include "blockmodes/classic/classic_mode_profile.h"
#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/classic_tray.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "hub/q5_block_figer_action.h"
#include "hub/rules/block_check.h"
#include "hub/rules/block_shuffle.h"

void Q5_BNormal_BasketItem::init(bool star) {
    if (!data || !stage) return;
    recycNd(false);
    const float w = stage->profile().pieceCellWidth;
    const int rows = data->height();
    const int cols = data->width();
    std::vector<Q5_BLOCK_BlockItem*> views;
    for (const BlockOffset& cell : data->cells()) {
        eng::GameObject* view = Q5_BNormal_Game::takeFromPool("blockItem", &gameObject());
        if (!view) continue;
        auto* cellView = view->getComponent<Q5_BLOCK_BlockItem>();
        // Cells are centred on the piece's origin with row 0 on top: for a 2 x 2 shape and w =
        // 74.5, column 0 lies at x = -37.25 and column 1 at 37.25, row 0 at y = 37.25 and row 1 at
        // -37.25.
        view->transform().setLocalPosition(
            {w * cell.j + w / 2 - w * cols / 2, w * rows / 2 - w * cell.i - w / 2, 0});
        view->transform().setLocalScale({1, 1, 1});
        if (cellView) {
            cellView->n = cell.i;
            cellView->m = cell.j;
            cellView->sp_normal = stage->profile().pieceSprite.empty()
                                      ? Q5_BNormal_Game::spriteForShape(*data)
                                      : stage->profile().pieceSprite;
            cellView->setStatus(Q5_BLOCK_BlockItem::normal);
            views.push_back(cellView);
        }
    }
    std::vector<Q5_BLOCK_BlockItem*> candidates;
    // A star already given keeps its cell, the turned one if there is one; without it, star = true
    // picks a random cell. Redrawing after a turn with init(false) therefore keeps the star.
    const auto wanted = rotateStarNM ? rotateStarNM : starNM;
    for (Q5_BLOCK_BlockItem* view : views) {
        if (wanted) {
            if (view->n == wanted->n && view->m == wanted->m) candidates.push_back(view);
        } else if (star) {
            candidates.push_back(view);
        }
    }
    if (!candidates.empty()) {
        blockShuffle(candidates);
        Q5_BLOCK_BlockItem* chosen = candidates.front();
        stage->putStarOn(chosen->gameObject());
        if (star) {
            starNM = BlockCell{chosen->n, chosen->m};
            ++Q5_BNormal_Global::stageStarNum;
        }
    }
    if (auto* logo = gameObject().find("rotateLogo")) logo->transform().setAsLastSibling();
    // backSeat returns the piece to this x, so init expects the piece to be in its seat already.
    ox = gameObject().transform().localPosition().x;
    gameObject().transform().setSizeDelta({333.33334f, 333.33334f});
}

void Q5_BNormal_BasketItem::recycNd(bool clearSelf) {
    for (const auto& child : gameObject().children())
        if (child->name() == "blockItem") child->setActive(false);
    if (!clearSelf) return;
    // staging still tells here whether the staging slot is being given up, so it is reset at the
    // very end.
    if (staging && stage) stage->showStagingHint(true);
    gameObject().setActive(false);
    gameObject().transform().setParent(stage ? &stage->poolRoot().transform() : nullptr, false);
    isSingle = false;
    staging = false;
}

void Q5_BNormal_BasketItem::reSetStatus() {
    for (const auto& child : gameObject().children()) {
        if (child->name() != "blockItem" || !child->activeSelf()) continue;
        if (auto* view = child->getComponent<Q5_BLOCK_BlockItem>())
            view->setStatus(isCanSet ? Q5_BLOCK_BlockItem::normal : Q5_BLOCK_BlockItem::dark);
    }
}

void Q5_BNormal_BasketItem::showRotateLogo(bool show) {
    if (auto* logo = gameObject().find("rotateLogo")) logo->setActive(show);
}

eng::Vec2 Q5_BNormal_BasketItem::centreIn(const eng::GameObject& frame) const {
    const eng::Vec3 world = gameObject().transform().position();
    const eng::Vec3 local = frame.transform().inverseTransformPoint(world);
    return {local.x, local.y};
}

void Q5_BNormal_BasketItem::backSeat() {
    auto self = gameObject().handle();
    eng::tweenScale(self, restingScale(), 0.3f);
    if (!stage) return;
    // A tray piece released over the free staging slot is parked there. One that is staged
    // already, the single cube, or a piece that finds the slot held goes back to where it rested.
    if (stage->stagingHeld() || staging || isSingle) {
        classic_sound::play("movefail");
    } else {
        stage->setStagingLit(false);
        if (stage->isOverStaging(*this)) {
            staging = true;
            stage->parkPiece(*this);
            classic_sound::play("blockwrong");
            stage->showStagingHint(false);
        } else {
            staging = false;
            classic_sound::play("movefail");
            stage->showStagingHint(true);
        }
    }
    eng::tweenLocalMove(self, staging ? eng::Vec3{0, 0, 0} : eng::Vec3{ox, 0, 0}, 0.3f);
}

void Q5_BNormal_BasketItem::onBeginDrag(eng::PointerEventData&) {
    if (!stage || stage->trayPaused() || turning_) return;
    moving = true;
    eng::killTweensOf(gameObject());
    gameObject().transform().setLocalScale(eng::Vec3{1, 1, 1} * (isSingle ? kDragScale / 0.76f : kDragScale));
    gameObject().transform().setAsLastSibling();
    if (auto* parent = gameObject().parent()) {
        if (staging && parent->parent())
            parent->parent()->transform().setAsLastSibling();
        else
            parent->transform().setAsLastSibling();
    }
    showRotateLogo(false);
    stage->showTip(*this);
    stage->hideFinger();
}

void Q5_BNormal_BasketItem::followPointer(const eng::PointerEventData& event) {
    eng::GameObject* parent = gameObject().parent();
    eng::Canvas* canvas = eng::canvasOf(gameObject());
    if (!parent || !canvas) return;
    const eng::Vec2 world = canvas->rootCanvas()->worldToScreen().inverse().apply(event.position);
    eng::Vec3 local = parent->transform().inverseTransformPoint({world.x, world.y, 0});
    const float parentScale = parent->transform().lossyScale().y;
    const float canvasScale = canvas->rootCanvas()->gameObject().transform().lossyScale().y;
    // The lift is 160 canvas units, converted to the parent's: with a canvas scale of 1 and a
    // parent scale of 0.5 the local lift is 320.
    local.y += kLiftAboveFinger * (parentScale > 0 ? canvasScale / parentScale : 1.0f);
    gameObject().transform().setLocalPosition(local);
}

void Q5_BNormal_BasketItem::onDrag(eng::PointerEventData& event) {
    if (!moving || !stage) return;
    // A pause in mid-drag sends the piece back; clearing moving makes the remaining drag events
    // and the release do nothing.
    if (stage->trayPaused()) {
        backSeat();
        stage->clearShadow();
        moving = false;
        return;
    }
    followPointer(event);
    stage->checkWoodToStage(*this);
    stage->checkInStaging(*this);
    showRotateLogo(false);
}

void Q5_BNormal_BasketItem::onEndDrag(eng::PointerEventData&) {
    if (!moving || !stage) return;
    moving = false;
    stage->dragEndCall(*this);
    stage->hideTip();
}

void Q5_BNormal_BasketItem::onPointerClick(eng::PointerEventData&) {
    if (!Q5_BNormal_Global::cubeRotating || !data || data->rotateIsSame || turning_ || moving) return;
    if (stage && stage->trayPaused()) return;
    // Stays set for the 0.1 s of the turn, so neither a second tap nor a drag can start on a
    // half-turned piece.
    turning_ = true;
    showRotateLogo(false);
    classic_sound::play("btn");
    auto self = gameObject().handle();
    eng::tweenLocalRotate(self, -90, 0.1f).setEase(eng::Ease::InOutSine).onComplete([this, self] {
        if (self) rotateDone();
    });
}

void Q5_BNormal_BasketItem::rotateDone() {
    turning_ = false;
    // The star is turned with the height of the shape before the turn, so this has to come before
    // data moves on to the next shape. The rotation goes back to 0 because the next shape is drawn
    // turned already.
    if (const auto star = currentStar()) rotateStarNM = classic::rotateStarCell(*star, data->height());
    gameObject().transform().setLocalRotation(0);
    if (const BlockItem* next = Q5_BLOCK_Check::getSameTypeNext(*data)) data = next;
    init(false);
    if (stage) stage->pieceTurned(*this);
    showRotateLogo(true);
}

void Q5_BNormal_BasketItem::update() {
    if (moving && stage) stage->openGiftHeart = 0;
}

void Q5_BNormal_BasketItem::onDisable() {
    starNM.reset();
    rotateStarNM.reset();
    moving = false;
    turning_ = false;
}

float Q5_BNormal_BasketItem::restingScale() const {
    if (isSingle) return kSingleScale;
    return stage ? stage->profile().trayScale : kTrayScale;
}
