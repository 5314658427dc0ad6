/*
 * Scales a button down on press and back to full size on release. One class sets the scale at
 * once; the other tweens it, plays a click on press, and does neither while its flag is off.
 */
#include "numbermerge/button_effects.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "numbermerge/merge_sound.h"

void Q5_3_2048_3_BtnAction::onPointerDown(eng::PointerEventData&) {
    gameObject().transform().setLocalScale({scaleNum, scaleNum, 1});
}

void Q5_3_2048_3_BtnAction::onPointerUp(eng::PointerEventData&) {
    gameObject().transform().setLocalScale({1, 1, 1});
}

void Q5_3_2048_BtnAction::onPointerDown(eng::PointerEventData&) {
    if (!canClick) return;
    merge_sound::playClick();
    eng::tweenScale(gameObject().handle(), scaleNum, 0.1f);
}

void Q5_3_2048_BtnAction::onPointerUp(eng::PointerEventData&) {
    if (!canClick) return;
    eng::tweenScale(gameObject().handle(), 1.0f, 0.1f);
}
