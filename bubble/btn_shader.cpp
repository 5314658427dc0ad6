/*
 * Empties a filled image from 1 to 0 at an even rate over kCountDown seconds and then deactivates
 * its object. The slider handle is filled by awake, or by ShowTimeDown when awake has not run yet.
 */
#include "bubble/btn_shader.h"

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"

namespace bubble {

void Q5_07_MoTaVe_btnShader::awake() {
    if (!slider)
        if (auto* own = gameObject().getComponent<eng::UiImage>()) slider = own->handleAs<eng::UiImage>();
}

void Q5_07_MoTaVe_btnShader::ShowTimeDown() {
    // The overlay rests hidden, so it may never have woken.
    if (!slider) awake();
    auto* image = slider.get();
    if (!image) return;
    gameObject().setActive(true);
    // A call during a running count starts it afresh; the old tween would otherwise keep writing
    // the fill and hide the shade too early.
    eng::killTweensOf(gameObject());
    image->fill.amount = 1;
    auto shade = slider;
    eng::tweenValue(1.0f, 0.0f, kCountDown,
                    [shade](float v) {
                        if (auto* s = shade.get()) s->fill.amount = v;
                    })
        .setEase(eng::Ease::Linear)
        .setTarget(gameObject().handle())
        .onComplete(eng::bindTo(*this, [this] { HideTimeDown(); }));
}

void Q5_07_MoTaVe_btnShader::HideTimeDown() {
    gameObject().setActive(false);
}

}  // namespace bubble
