/*
 * Gives a cell view its sprite, scale and colour from its code and the level's gem type; initType
 * ends in setStatus, so the code must be set before it.
 */
#include "blockmodes/jewel/target_block_item.h"

#include "blockmodes/jewel/target_global.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"

void Q5_BTarget_BlockItem::initType() {
    if (!isJewel()) {
        sp_normal = sp_wood;
        // Undoes the scale left by a larger jewel when a view is used again.
        transform().setLocalScale({1, 1, 1});
    } else {
        switch (Q5_BTarget_Global::curGemType) {
            case 1:
                sp_normal = sp_red;
                break;
            case 2:
                sp_normal = sp_yellow;
                break;
            case 3:
                sp_normal = sp_purple;
                break;
            default:
                break;
        }
        // The units digit of the code is the side, so code 23 scales the view to 3.
        const float k = static_cast<float>(code % 10);
        transform().setLocalScale({k, k, 1});
    }
    setStatus(normal);
}

void Q5_BTarget_BlockItem::setStatus(int status) {
    if (!isJewel()) {
        Q5_BLOCK_BlockItem::setStatus(status);
        return;
    }
    // The picture may sit on a separate icon object; without one the view's own image is used.
    auto* object = icon.get() ? icon.get() : &gameObject();
    auto* image = object->getComponent<eng::UiImage>();
    if (!image) return;
    image->setSprite(sp_normal);
    // A jewel keeps its picture: the light look adds brightness, the dark one greys it.
    if (status == dark)
        image->color = eng::Color{0.45f, 0.45f, 0.5f, 1};
    else if (status == light)
        image->color = eng::Color{1.15f, 1.15f, 1.15f, 1};
    else
        image->color = eng::Color{1, 1, 1, 1};
}
