/*
 * Shows one wood and translates between its five-number record, its picture and the box the rules
 * work on. `itemData` has to be filled before `init` runs, because the picture is chosen from it.
 * Dragging changes nothing here but the highlight; the movement itself is left to the controller.
 */
#include "blockmodes/savewood/savewood_block_item.h"

#include "blockmodes/savewood/savewood_game.h"
#include "blockmodes/savewood/savewood_global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"

void Q5_BSaveWood_BlockItem::start() {
    // Woods cloned by the controller arrive with `Game` set, so the search is for the others.
    if (!Game)
        if (eng::GameObject* canvas = world().find("Canvas"))
            Game = canvas->getComponent<Q5_BSaveWood_Game>();
}

void Q5_BSaveWood_BlockItem::init() {
    heng = {{2, sf_heng_2}, {3, sf_heng_3}};
    su = {{2, sf_su_2}, {3, sf_su_3}};
    setLight(false);
    if (itemData.size() != 5) return;
    std::string sprite = sf_hero;
    if (!isHero()) {
        const auto& table = isHeng() ? heng : su;
        const auto found = table.find(itemData[4]);
        // A length without a picture, such as 4, gives an empty sprite name.
        sprite = found == table.end() ? std::string() : found->second;
    }
    if (eng::GameObject* picture = img.get())
        if (auto* image = picture->getComponent<eng::UiImage>()) image->setSprite(sprite);
}

void Q5_BSaveWood_BlockItem::setLight(bool on) {
    if (eng::GameObject* light = effect.get()) light->setActive(on);
}

savewood::WoodRecord Q5_BSaveWood_BlockItem::record() const {
    if (itemData.size() != 5) return {};
    return {itemData[0], itemData[1], itemData[2] == 1 ? savewood::Axis::Heng : savewood::Axis::Su,
            itemData[3] == 1, itemData[4]};
}

savewood::WoodBox Q5_BSaveWood_BlockItem::box() const {
    savewood::WoodBox box = savewood::restBox(record());
    // The size comes from the record, but the centre is where the wood is now, even in mid-drag or
    // mid-slide.
    const eng::Vec3 at = gameObject().transform().localPosition();
    box.centre = {at.x, at.y};
    box.active = gameObject().activeSelf();
    box.recorded = {ox, oy};
    return box;
}

void Q5_BSaveWood_BlockItem::onBeginDrag(eng::PointerEventData&) {
    if (Q5_BSaveWood_Global::isPause) return;
    setLight(true);
    if (Game) Game->hideFinger();
}

void Q5_BSaveWood_BlockItem::onDrag(eng::PointerEventData& data) {
    if (Game) Game->woodMove(*this, data);
}

void Q5_BSaveWood_BlockItem::onEndDrag(eng::PointerEventData& data) {
    if (Game) Game->woodMoveEnd(*this, data);
}
