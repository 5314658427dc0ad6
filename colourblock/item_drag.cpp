/*
 * Turns pointer events on a piece into calls on the game manager. A press calls pickUp and sets
 * held_, which lets drags and the release through; drags move the object and pass the pointer to
 * hoverAt; the release asks the manager to take the piece and flies it home if refused. An open
 * panel blocks all three.
 */
#include "colourblock/item_drag.h"

#include "colourblock/colour_parts.h"
#include "colourblock/colour_sound.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/camera.h"
#include "engine/ui/pointer_event.h"

void Q5_H_BlockColor_ColorItemDrag::awake() {
    if (auto* piece = getComponent<Q5_H_BlockColor_BorderParentController>())
        borderColorController = piece->handleAs<Q5_H_BlockColor_BorderParentController>();
}

// Uses the depth stored at the press, so onPointerDown must have run first. Without a main camera
// it gives the origin.
eng::Vec3 Q5_H_BlockColor_ColorItemDrag::pointerWorld(const eng::PointerEventData& data) const {
    eng::Camera* camera = eng::Camera::main(world());
    if (!camera) return {};
    eng::Vec3 p = camera->screenToWorldPoint({data.position.x, data.position.y, targetScreenPoint.z});
    return {p.x, p.y, 0};
}

void Q5_H_BlockColor_ColorItemDrag::onPointerDown(eng::PointerEventData& data) {
    auto* manager = Q5_H_BlockColor_GameManager::Instance;
    auto* piece = borderColorController.get();
    if (!manager || !piece || manager->IsOpenPanel || !manager->ready()) return;
    held_ = true;
    if (eng::Camera* camera = eng::Camera::main(world()))
        targetScreenPoint = camera->worldToScreenPoint(transform().position());
    manager->pickUp(*piece);
    // Lifts the piece to the finger at once, without waiting for a first movement.
    onDrag(data);
}

void Q5_H_BlockColor_ColorItemDrag::onInitializePotentialDrag(eng::PointerEventData& data) {
    data.useDragThreshold = false;  // the piece follows the finger from the first move
}

void Q5_H_BlockColor_ColorItemDrag::onDrag(eng::PointerEventData& data) {
    auto* manager = Q5_H_BlockColor_GameManager::Instance;
    if (!held_ || !manager || manager->IsOpenPanel) return;
    const eng::Vec3 pointer = pointerWorld(data);
    // A piece caught while flying home would otherwise be pulled back by its tweens.
    eng::killTweensOf(gameObject());
    transform().setPosition({pointer.x + offset.x, pointer.y + offset.y, -2});
    transform().setLocalScale({colour_views::kDragScale, colour_views::kDragScale, 1});
    // The aim uses the bare pointer, not the raised position of the piece.
    manager->hoverAt(pointer);
}

void Q5_H_BlockColor_ColorItemDrag::onPointerUp(eng::PointerEventData& data) {
    auto* manager = Q5_H_BlockColor_GameManager::Instance;
    if (!held_ || !manager || !borderColorController) return;
    if (manager->IsOpenPanel) return;
    held_ = false;
    // Aims once more, as the pointer may have moved since the last drag event.
    manager->hoverAt(pointerWorld(data));
    if (!manager->release()) ResetObj();
}

void Q5_H_BlockColor_ColorItemDrag::ResetObj() {
    auto* piece = borderColorController.get();
    if (!piece) return;
    piece->ResetChildSpriteLayer();
    eng::tweenLocalMove(gameObject().handle(), piece->oriPos, 0.15f);
    eng::tweenScale(gameObject().handle(), piece->oriScale, 0.15f);
    if (auto* sound = Q5_H_BlockColor_MusicManager::Instance) sound->AudioPlay(block_return);
}
