/*
 * Drains a fill picture while the parent's button and shine effect are off, then hides itself and
 * turns both on again; each enabling starts with a full cover.
 */
#include "hub/q5_block_video_btn_mask.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_image.h"

void Q5_BLOCK_VideoBtnMask::onEnable() {
    fill_ = 1;
    if (auto* image = pro.get()) image->fill.amount = 1;
    setParentEnabled(false);
}

void Q5_BLOCK_VideoBtnMask::setParentEnabled(bool enabled) {
    auto* parent = gameObject().parent();
    if (!parent) return;
    if (auto* shine = parent->getComponent<eng::ShineEffect>()) shine->setEnabled(enabled);
    if (auto* button = parent->getComponent<eng::Button>()) button->interactable = enabled;
}

void Q5_BLOCK_VideoBtnMask::update() {
    dt += world().time().deltaTime;
    constexpr float kTick = 1.0f / 60.0f;
    // With time = 4 one tick takes 1/240 of the fill, and a frame of 1/30 second covers about two
    // ticks.
    float step = 1.0f / (time * 60.0f);
    while (dt > static_cast<float>(heart) * kTick && fill_ > 0) {
        ++heart;
        fill_ -= step;
    }
    if (auto* image = pro.get()) image->fill.amount = std::max(0.0f, fill_);
    if (fill_ <= 0) {
        gameObject().setActive(false);
        setParentEnabled(true);
    }
}
