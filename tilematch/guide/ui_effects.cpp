/*
 * Runs the small screen effects on tweens, skeleton events and delayed calls. The button pulse and
 * the skeletal highlight drive each other: the end of the highlight starts a pulse, and the pulse
 * schedules the next highlight. Listeners on a skeleton hold a pointer to their component, so the
 * components that add one also remove it in onDestroy. The define function at the end must run
 * before templates can name these components.
 */
#include "tilematch/guide/ui_effects.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/template_fields.h"
#include "framework/kit/rules/flight_plan.h"

namespace {

// A higher speed shortens the time: 1 second at speed 2 gives 0.5. Zero or a negative speed leaves
// the time unchanged, which avoids a division by zero.
float perSpeed(float seconds, float speed) {
    return speed > 0 ? seconds / speed : seconds;
}

// Without a skeleton a burst still ends, after this long.
constexpr float kBurstWithoutSkeleton = 0.5f;

}  // namespace

// ---------------------------------------------------------------- ZaPi_ActionNode

void ZaPi_ActionNode::setActionType() {
    // SCALE, the default type, raises the flag but starts no tween.
    isDoAni = true;
    if (type == ZaPi_ENUM_AniType::SHAKE)
        shake();
    else if (type == ZaPi_ENUM_AniType::FADE)
        fade();
}

// Fades the whole object through a CanvasGroup, added when absent, down to 0.3 and back to 1. At
// speed 1 a round takes 2 seconds, and it loops until killed.
void ZaPi_ActionNode::fade() {
    auto* group = gameObject().getOrAddComponent<eng::CanvasGroup>();
    auto handle = group->handleAs<eng::CanvasGroup>();
    const float half = perSpeed(1, speed);
    sequence = eng::sequence();
    sequence.append(eng::tweenFade(handle, 0.3f, half)).append(eng::tweenFade(handle, 1, half));
    sequence.setLoops(-1).setTarget(gameObject().handle());
}

void ZaPi_ActionNode::shake() {
    // The range divides the swing, so a larger range shakes less: range 2 gives 15 either way,
    // range 1 gives 30. Zero counts as 1.
    const float swing = 30 / (range != 0 ? range : 1);
    const float step = perSpeed(0.1f, speed);
    auto self = gameObject().handle();
    sequence = eng::sequence();
    sequence.append(eng::tweenLocalRotate(self, swing, step))
        .append(eng::tweenLocalRotate(self, -swing, step))
        .append(eng::tweenLocalRotate(self, 0, step));
    // Four loops of three 0.1-second steps last 1.2 seconds at speed 1; then the node rests one
    // second and shakes again. The rest is a delayed call outside the sequence, so restartPending_
    // is what lets KillAni cancel it. If the object is inactive when the rest ends, the shaking
    // does not resume by itself.
    sequence.setLoops(4).setTarget(self).onComplete([this] {
        if (!isDoAni) return;
        restartPending_ = true;
        invoke(
            [this] {
                if (!restartPending_) return;
                restartPending_ = false;
                if (isDoAni && gameObject().activeInHierarchy()) shake();
            },
            1);
    });
}

// Both flags go down before the kill, so a delayed restart that fires later finds them cleared and
// does nothing.
void ZaPi_ActionNode::KillAni() {
    if (!isDoAni) return;
    restartPending_ = false;
    isDoAni = false;
    sequence.kill();
}

// ---------------------------------------------------------------- ZaPi_btnAni

void ZaPi_btnAni::start() {
    // Every completed animation on this skeleton leads to a pulse, which is how the idle cycle
    // keeps going after the first highlight.
    if (auto* skeleton = ske.get())
        listener_ = skeleton->state().addCompleteListener([this](eng::TrackEntry&) { pulse(); });
    if (isPlayAwake) StartBtnAni();
}

void ZaPi_btnAni::StartBtnAni() {
    auto* skeleton = ske.get();
    if (!skeleton) {
        pulse();  // no highlight to wait for: the idle cycle runs on its own
        return;
    }
    skeleton->transform().setLocalScale({scalX, scalY, 1});
    skeleton->clearTracks();
    // Played without looping, so that its completion reaches the listener added in start.
    skeleton->setAnimation(0, "animation", false);
}

void ZaPi_btnAni::pulse() {
    auto self = gameObject().handle();
    // Drops a pulse still running, so that two never scale the button at once.
    eng::killTweensOf(gameObject());
    auto beat = eng::sequence();
    beat.append(eng::tweenScale(self, 1.1f, 0.5f)).append(eng::tweenScale(self, 1, 0.5f));
    beat.setLoops(2).setTarget(self);
    // The two beats take 2 seconds in all, less than the shortest wait of 2.7, so the button is
    // back at scale 1 before the next highlight. The random part lets buttons that started
    // together drift apart.
    const float wait = kit::cosmeticRandom().rangeF(2.7f, 3.0f);
    invoke(
        [this] {
            if (auto* skeleton = ske.get()) {
                skeleton->clearTracks();
                skeleton->setAnimation(0, "animation", false);
            } else {
                pulse();
            }
        },
        wait);
}

void ZaPi_btnAni::onDestroy() {
    eng::killTweensOf(gameObject());
    // The skeleton is held by handle and may outlive this component; without the removal its next
    // completion would call into a destroyed object.
    if (auto* skeleton = ske.get(); skeleton && listener_) skeleton->state().removeListener(listener_);
}

// ---------------------------------------------------------------- ZaPi_DoAniIntervalTime

void ZaPi_DoAniIntervalTime::awake() {
    if (auto* own = gameObject().getComponent<eng::SkeletalAnimation>())
        ske = own->handleAs<eng::SkeletalAnimation>();
    GetNextIntervalTime();
}

void ZaPi_DoAniIntervalTime::GetNextIntervalTime() {
    // The limits are sorted first, so a template may give them in either order.
    const float low = std::min(minInterval, maxInterval), high = std::max(minInterval, maxInterval);
    endTime = kit::cosmeticRandom().rangeF(low, high);
}

void ZaPi_DoAniIntervalTime::update() {
    const float d = world().time().deltaTime;
    // Fires on the frame that reaches the end: with endTime 0.5, time 0.45 and a frame of 0.1 it
    // plays now. The 0.05 left over is dropped, as time restarts from zero.
    if (endTime > time + d) {
        time += d;
        return;
    }
    time = 0;
    if (auto* skeleton = ske.get()) {
        skeleton->clearTracks();
        skeleton->setAnimation(0, aniName, false);
    }
    GetNextIntervalTime();
}

// ---------------------------------------------------------------- ZaPi_ClickSke

void ZaPi_ClickSke::awake() {
    // The end of the animation hides the object, which also marks it as free for ShowClickSke to
    // reuse.
    if (auto* skeleton = ske.get())
        listener_ = skeleton->state().addCompleteListener(
            [this](eng::TrackEntry&) { gameObject().setActive(false); });
}

void ZaPi_ClickSke::DoAni() {
    gameObject().setActive(true);
    if (auto* skeleton = ske.get()) {
        skeleton->clearTracks();
        skeleton->setAnimation(0, "animation", false);
    } else {
        invoke([this] { gameObject().setActive(false); }, kBurstWithoutSkeleton);
    }
    if (auto* particles = effet.get()) {
        // A reused burst may still hold particles from its last run, so they are cleared before
        // playing.
        particles->stopAndClear();
        particles->play();
    }
}

void ZaPi_ClickSke::onDestroy() {
    if (auto* skeleton = ske.get(); skeleton && listener_) skeleton->state().removeListener(listener_);
}

// ---------------------------------------------------------------- ZaPi_SetBgOpacita

void ZaPi_SetBgOpacita::awake() {
    // Sets only the alpha and keeps the colour; an object without a graphic is left alone.
    if (auto* graphic = gameObject().getComponent<eng::Graphic>()) graphic->color.a = 0.7f;
}

// ---------------------------------------------------------------- registration

void ZaPi_DefineUiEffects() {
    using eng::ui_fields::member;
    // The template key "aniType" fills the member named type, by enum name.
    eng::defineComponent<ZaPi_ActionNode>("ZaPi_ActionNode")
        .field("intervalTime", &ZaPi_ActionNode::intervalTime)
        .field("speed", &ZaPi_ActionNode::speed)
        .field("playTimes", &ZaPi_ActionNode::playTimes)
        .field("range", &ZaPi_ActionNode::range)
        .field("aniType", [](ZaPi_ActionNode& node, const nlohmann::json& v, eng::TemplateContext& ctx) {
            eng::ui_fields::decodeEnum(v, node.type, ctx,
                                       {{"SCALE", ZaPi_ENUM_AniType::SCALE},
                                        {"FADE", ZaPi_ENUM_AniType::FADE},
                                        {"SHAKE", ZaPi_ENUM_AniType::SHAKE}});
        });
    eng::defineComponent<ZaPi_btnAni>("ZaPi_btnAni")
        .field("scalX", &ZaPi_btnAni::scalX)
        .field("scalY", &ZaPi_btnAni::scalY)
        .field("ske", &ZaPi_btnAni::ske)
        .field("isPlayAwake", &ZaPi_btnAni::isPlayAwake);
    eng::defineComponent<ZaPi_DoAniIntervalTime>("ZaPi_DoAniIntervalTime")
        .field("minInterval", &ZaPi_DoAniIntervalTime::minInterval)
        .field("maxInterval", &ZaPi_DoAniIntervalTime::maxInterval)
        .field("aniName", &ZaPi_DoAniIntervalTime::aniName);
    eng::defineComponent<ZaPi_ClickSke>("ZaPi_ClickSke")
        .field("effet", &ZaPi_ClickSke::effet)
        .field("ske", &ZaPi_ClickSke::ske);
    eng::defineComponent<ZaPi_SetBgOpacita>("ZaPi_SetBgOpacita");
    eng::defineComponent<ZaPi_Button>("ZaPi_Button");
}
