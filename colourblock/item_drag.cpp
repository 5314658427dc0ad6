#include "colourblock/item_drag.h"

#include "colourblock/colour_parts.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/camera.h"
#include "engine/ui/pointer_event.h"

eng::Vec3 Q5_H_BlockColor_ColorItemDrag::pointerWorld(const eng::PointerEventData& data) const {
    eng::Camera* camera = eng::Camera::main(world());
    if (!camera) return {};
    const float depth = -camera->transform().position().z;
    eng::Vec3 p = camera->screenToWorldPoint({data.position.x, data.position.y, depth});
    return {p.x, p.y, 0};
}

void Q5_H_BlockColor_ColorItemDrag::onPointerDown(eng::PointerEventData& data) {
    auto* manager = Q5_H_BlockColor_GameManager::Instance;
    auto* piece = getComponent<Q5_H_BlockColor_BorderParentController>();
    if (!manager || !piece || manager->IsOpenPanel || !manager->ready()) return;
    held_ = true;
    manager->pickUp(*piece);
    onDrag(data);
}

void Q5_H_BlockColor_ColorItemDrag::onInitializePotentialDrag(eng::PointerEventData& data) {
    data.useDragThreshold = false;  // the piece follows the finger from the first move
}

void Q5_H_BlockColor_ColorItemDrag::onDrag(eng::PointerEventData& data) {
    auto* manager = Q5_H_BlockColor_GameManager::Instance;
    if (!held_ || !manager || manager->IsOpenPanel) return;
    const eng::Vec3 pointer = pointerWorld(data);
    eng::killTweensOf(gameObject());
    transform().setPosition({pointer.x + offset.x, pointer.y + offset.y, -2});
    transform().setLocalScale({colour_views::kDragScale, colour_views::kDragScale, 1});
    manager->hoverAt(pointer);
}

void Q5_H_BlockColor_ColorItemDrag::onPointerUp(eng::PointerEventData& data) {
    auto* manager = Q5_H_BlockColor_GameManager::Instance;
    auto* piece = getComponent<Q5_H_BlockColor_BorderParentController>();
    if (!held_ || !manager || !piece) return;
    if (manager->IsOpenPanel) return;
    held_ = false;
    manager->hoverAt(pointerWorld(data));
    manager->release(*piece);
}
