#include "colourblock/colour_parts.h"

#include <string>

#include "colourblock/colour_views.h"
#include "engine/core/game_object.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/kit/rules/flight_plan.h"

void Q5_H_BlockColor_ColorItemControler::Init(int x, int y, colourblock::ColorItemType type) {
    mX = x;
    mY = y;
    mType = type;
    if (type == colourblock::ColorItemType::Empty) mColor = colourblock::ItemColor::Empty;
    gameObject().setName(std::to_string(x) + ":" + std::to_string(y));
}

void Q5_H_BlockColor_ColorItemControler::InitBorderGhost(int x, int y, bool transparent,
                                                         colourblock::ColorItemType type, int index,
                                                         colourblock::ItemColor color) {
    Init(x, y, index == 0 ? colourblock::ColorItemType::Empty : type);
    MSpriteIndex = index;
    mColor = index == 0 ? colourblock::ItemColor::Empty : color;
    isTra = transparent;
}

const char* Q5_H_BlockColor_ColorItemControler::RandomAnima() {
    static constexpr const char* kExplosions[] = {"explosion_1", "explosion_2", "explosion_3"};
    return kExplosions[kit::cosmeticRandom().range(0, 3)];
}

const char* Q5_H_BlockColor_ColorItemControler::ClearSelf() {
    isClear = true;
    return RandomAnima();
}

void Q5_H_BlockColor_BorderSelectItemController::InitSelectItem(int spriteIndex,
                                                                colourblock::ColorItemType type,
                                                                colourblock::ItemColor color) {
    const bool hole = spriteIndex == 0;
    mType = hole ? colourblock::ColorItemType::Empty : type;
    mColor = hole ? colourblock::ItemColor::Empty : color;
    MSpriteIndex = spriteIndex;
    SetColorAndSprite(mColor, MSpriteIndex);
}

void Q5_H_BlockColor_BorderSelectItemController::SetColorAndSprite(colourblock::ItemColor color, int index) {
    eng::GameObject* square = gameObject().find("Square");
    auto* sprite = square ? square->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    std::string name = index == 0 ? std::string() : colour_views::jointSprite(color, index);
    square->setActive(!name.empty());
    if (!name.empty()) sprite->sprite = std::move(name);
}

void Q5_H_BlockColor_BorderParentController::takeChildSprites() {
    childSpriteArray.clear();
    for (auto* sprite : gameObject().getComponentsInChildren<eng::SpriteRenderer>(true))
        if (sprite->gameObject().name() == "Square")
            childSpriteArray.push_back(sprite->gameObject().handle());
    oriChildLayer = 0;
    if (!childSpriteArray.empty())
        if (auto* first = childSpriteArray.front()->getComponent<eng::SpriteRenderer>())
            oriChildLayer = first->sortingOrder;
}

void Q5_H_BlockColor_BorderParentController::SetChildSpriteLayer(int layer) {
    for (const auto& object : childSpriteArray)
        if (object)
            if (auto* sprite = object->getComponent<eng::SpriteRenderer>()) sprite->sortingOrder = layer;
}

void Q5_H_BlockColor_BorderParentController::ResetChildSpriteLayer() {
    SetChildSpriteLayer(oriChildLayer);
}
