/*
 * Draws a piece from pooled cells and turns pointer events into moves of the whole piece. A drag
 * runs from onBeginDrag through onDrag to onEndDrag, which leaves fitting, shadows and seating to
 * the stage controller. The moving flag keeps the piece out of the basket's layout, while
 * dragging_ decides whether the release counts as a drop.
 */
#include "blockmodes/picturepuzzle/puzzle_basket_item.h"

#include "blockmodes/picturepuzzle/puzzle_game.h"
#include "blockmodes/picturepuzzle/puzzle_global.h"
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"

eng::Vec2 Q5_BPuzzle_BasketItem::anchor() const {
    return puzzle::pieceAnchor(rows(), cols(), width);
}

// data, width and stage must be set before the call; with an empty matrix or no stage nothing is
// drawn.
void Q5_BPuzzle_BasketItem::init() {
    if (data.empty() || !stage) return;
    // Old cells are hidden first, so a reused piece does not keep showing its former shape.
    recycNd(false);
    for (int i = 0; i < rows(); ++i) {
        for (int j = 0; j < static_cast<int>(data[i].size()); ++j) {
            if (data[i][j] <= 0) continue;
            eng::GameObject* cell = stage->takeFromPool("blockItem", &gameObject());
            if (!cell) continue;
            const eng::Vec2 at = puzzle::pieceCellPosition(i, j, rows(), cols(), width);
            cell->transform().setLocalPosition({at.x, at.y, 0});
            // Drawn at whole pixels on the stage and while dragged.
            Q5_BPuzzle_Game::sizeAtRest(cell->transform(), width);
        }
    }
    if (eng::GameObject* marker = gameObject().find("anchorNd")) {
        const eng::Vec2 a = anchor();
        marker->transform().setLocalPosition({a.x, a.y, 0});
    }
    ox = gameObject().transform().localPosition().x;
    // The rectangle is the same for every shape, and sortBasket spaces the basket slots by its
    // width.
    gameObject().transform().setSizeDelta({puzzle::kPieceRect, puzzle::kPieceRect});
}

void Q5_BPuzzle_BasketItem::recycNd(bool hideSelf) {
    for (const auto& child : gameObject().children())
        if (child->name() == "blockItem") child->setActive(false);
    if (hideSelf) gameObject().setActive(false);
}

void Q5_BPuzzle_BasketItem::onBeginDrag(eng::PointerEventData&) {
    if (Q5_BPuzzle_Global::isPause || !stage) return;
    dragging_ = true;
    moving = true;
    eng::killTweensOf(gameObject());
    // The controller's sort sequence is found by its id; left running, it would pull the piece
    // back to its slot during the drag.
    eng::killTweens(stage->tweenIdOf(*this));
    gameObject().transform().setAsLastSibling();
    if (gameObject().parent() && gameObject().parent()->name() == "blocks") stage->liftFromStage(*this);
    gameObject().transform().setLocalScale({puzzle::kDragScale, puzzle::kDragScale, 1});
    stage->raiseBasket();
    stage->hideFinger();
}

void Q5_BPuzzle_BasketItem::followPointer(const eng::PointerEventData& event) {
    eng::GameObject* parent = gameObject().parent();
    eng::Canvas* canvas = eng::canvasOf(gameObject());
    if (!parent || !canvas) return;
    const eng::Vec2 world = canvas->rootCanvas()->worldToScreen().inverse().apply(event.position);
    eng::Vec3 local = parent->transform().inverseTransformPoint({world.x, world.y, 0});
    const float parentScale = parent->transform().lossyScale().y;
    const float canvasScale = canvas->rootCanvas()->gameObject().transform().lossyScale().y;
    // The lift is in canvas units and must be turned into the parent's: under a parent at half the
    // canvas scale, 160 units become 320 local ones.
    local.y += puzzle::kLiftAboveFinger * (parentScale > 0 ? canvasScale / parentScale : 1.0f);
    gameObject().transform().setLocalPosition(local);
}

void Q5_BPuzzle_BasketItem::onDrag(eng::PointerEventData& event) {
    if (!moving || !stage) return;
    // This event still moves the piece, and later ones return above. dragging_ stays true, so the
    // release still reaches dragEndCall and the piece is not left hanging.
    if (Q5_BPuzzle_Global::isPause) moving = false;
    followPointer(event);
    stage->checkWoodToStage(*this);
    gameObject().transform().setLocalScale({puzzle::kDragScale, puzzle::kDragScale, 1});
}

void Q5_BPuzzle_BasketItem::onEndDrag(eng::PointerEventData&) {
    if (!stage || !dragging_) return;
    dragging_ = false;
    moving = false;
    stage->dragEndCall(*this);
}
