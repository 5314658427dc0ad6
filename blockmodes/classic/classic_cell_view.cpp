/*
 * Swaps a cell's sprite between its three looks, and on enabling puts the cell back to unit scale,
 * no rotation and the normal look, so a reused view does not keep those from its last animation.
 */
#include "blockmodes/classic/classic_cell_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"

void ClassicCellView::setStatus(Status status) {
    auto* image = gameObject().getComponent<eng::UiImage>();
    if (!image) return;
    image->setSprite(status == Status::Light ? sp_light : status == Status::Dark ? sp_dark : sp_normal);
}

eng::GameObject* ClassicCellView::star() const {
    for (const auto& child : gameObject().children())
        if (child->name() == "blockStar" && child->activeSelf()) return child.get();
    return nullptr;
}

void ClassicCellView::onEnable() {
    gameObject().transform().setLocalScale({1, 1, 1});
    gameObject().transform().setLocalRotation(0);
    setStatus(Status::Normal);
}
