/*
 * Plays canned motion on UI objects. Q5_BLOCK_TweenAction picks its effect by actionType and
 * spreads the choice over awake, onEnable, start and update, according to when the effect has to
 * begin or whether it needs a step per update. Its tween sequences name the animated object as
 * target, and some also carry an id by which an earlier loop is stopped before a new one starts.
 * Beside it stand a score pop-up, a listener that counts nested hide requests, and Bezier helpers
 * that sample a curve into points and move an object along them.
 */
#include "hub/q5_block_effects.h"

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/event_center.h"
#include "framework/other_tool.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_global.h"

using AT = Q5_BLOCK_ActionType;

namespace {
// Gives the readable prefix of a tween id. Types without a case share "tween"; the instance id
// added by ownTweenName keeps objects apart.
const char* nameOf(AT type) {
    switch (type) {
        case AT::mileKuan:
            return "mileKuan";
        case AT::hintBlock:
            return "hintBlock";
        case AT::rotateLight:
            return "rotateLight";
        case AT::errorMaskLight:
            return "errorMaskLight";
        default:
            return "tween";
    }
}
}  // namespace

// For a hintBlock on instance 42 this gives "hintBlock-tween42". The id must come out the same on
// later calls, since it is used both to start a loop and to kill it.
std::string Q5_BLOCK_TweenAction::ownTweenName() const {
    return std::string(nameOf(actionType)) + "-tween" + std::to_string(gameObject().instanceId());
}

// Returns the canvas group and makes sure cang refers to it, adding the component when there is
// none. Code that hands cang to a tween calls this first, or the handle could still be empty.
eng::CanvasGroup* Q5_BLOCK_TweenAction::group() {
    if (auto* g = cang.get()) return g;
    auto* made = gameObject().getOrAddComponent<eng::CanvasGroup>();
    cang = made->handleAs<eng::CanvasGroup>();
    return made;
}

void Q5_BLOCK_TweenAction::awake() {
    auto h = gameObject().handle();
    // Started in awake, so the blink from 1 to 0 and back, 1.6 s a round, is set up once and not
    // again on a later enable.
    if (actionType == AT::errorMaskLight) {
        group()->alpha = 1;
        eng::killTweens(ownTweenName());
        eng::sequence()
            .setId(ownTweenName())
            .setTarget(h)
            .append(eng::tweenFade(cang, 0, 0.8f))
            .append(eng::tweenFade(cang, 1, 0.8f))
            .setLoops(-1);
    } else if (actionType == AT::levelUpAnima) {
        // The language hook, when set, takes precedence over the hub's language and picks the
        // banner's animation.
        std::string lang = language ? language() : Q5_BLOCK_i18nMgr::language();
        if (auto* ske = gameObject().getComponent<eng::SkeletalAnimation>())
            ske->setAnimation(0, lang == "zh" ? "animation_gxgg" : "animation_gcgg_1", false);
        VoskarSDKTimer::Once(
            0.3f, [] { hub_services::playEffect("best_score"); }, &gameObject());
    } else if (actionType == AT::delayLoopSkeleton) {
        playSkeletonAnima();
    }
}

// Plays the animation once and sets a timer that calls this method again, so the chain goes on as
// long as the component exists. The random share keeps several such objects from playing in step:
// with the default delay of 2 and a random value of 0.5, the next play comes after 3 s.
void Q5_BLOCK_TweenAction::playSkeletonAnima() {
    if (auto* ske = skeletonAnima.get()) ske->setAnimation(0, animaName, false);
    eng::Handle<Q5_BLOCK_TweenAction> self = handleAs<Q5_BLOCK_TweenAction>();
    VoskarSDKTimer::Once(
        animaPlayDelay + 2 * eng::random().value(),
        [self] {
            if (auto* a = self.get()) a->playSkeletonAnima();
        },
        &gameObject());
}

void Q5_BLOCK_TweenAction::onEnable() {
    auto h = gameObject().handle();
    switch (actionType) {
        case AT::homeBtn:
            // onEnable can run many times in an object's life; without this, a second pulse would
            // run on top of the first.
            eng::killTweensOf(gameObject());
            eng::sequence()
                .setTarget(h)
                .append(eng::tweenScale(h, 1.05f, 0.6f))
                .append(eng::tweenScale(h, 1.0f, 0.6f))
                .append(eng::tweenScale(h, 1.05f, 0.6f))
                .append(eng::tweenScale(h, 1.0f, 0.6f))
                .setEase(eng::Ease::OutSine)
                .setDelay(1.0f)
                .setLoops(-1);
            break;
        case AT::videoBtn: {
            // The pulse is relative to the present scale, so a button placed at 0.8 swings between
            // 0.8 and 0.84.
            auto s = transform().localScale();
            eng::sequence()
                .setTarget(h)
                .append(eng::tweenScale(h, s * 1.05f, 0.8f))
                .append(eng::tweenScale(h, s, 0.8f))
                .setLoops(-1);
            break;
        }
        case AT::mileKuan: {
            auto* g = gameObject().getOrAddComponent<eng::CanvasGroup>();
            g->alpha = 1;
            // The id is the same for every object of this type, so enabling one stops the loop
            // running on another.
            eng::killTweens("mileKuan-tween");
            auto gh = g->handleAs<eng::CanvasGroup>();
            eng::sequence()
                .setId("mileKuan-tween")
                .setTarget(h)
                .appendCallback([h, gh] {
                    // The tweens leave the object enlarged to 1.2 and transparent, so a pass
                    // begins by putting size and alpha back.
                    if (auto* o = h.get()) o->transform().setLocalScale({0.9f, 0.9f, 0.9f});
                    if (auto* c = gh.get()) c->alpha = 1;
                })
                .append(eng::tweenScale(h, 1.2f, 0.8f))
                .join(eng::tweenFade(gh, 0, 0.8f))
                .appendInterval(0.5f)
                .setLoops(-1);
            break;
        }
        // A single flash: 0.3 s growing from 0.7 to 1.4 with alpha rising to about 0.2, then 0.5 s
        // shrinking to nothing. The object then switches itself off, so activating it again
        // replays the flash.
        case AT::fadeBgItem: {
            auto* g = group();
            g->alpha = 0;
            transform().setLocalScale({0.7f, 0.7f, 0.7f});
            eng::sequence()
                .setTarget(h)
                .append(eng::tweenFade(cang, 50.0f / 255.0f, 0.3f))
                .join(eng::tweenScale(h, 1.4f, 0.3f))
                .append(eng::tweenFade(cang, 0, 0.5f))
                .join(eng::tweenScale(h, 0.0f, 0.5f))
                .onComplete([h] {
                    if (auto* o = h.get()) o->setActive(false);
                });
            break;
        }
        case AT::hintBlock:
        case AT::rotateLight: {
            group()->alpha = 1;
            eng::killTweens(ownTweenName());
            // The hint only dims to 0.8, while rotateLight drops to 0.4 for a much stronger blink.
            float low = actionType == AT::hintBlock ? 0.8f : 0.4f;
            eng::sequence()
                .setId(ownTweenName())
                .setTarget(h)
                .append(eng::tweenFade(cang, low, 0.8f))
                .append(eng::tweenFade(cang, 1, 0.8f))
                .setLoops(-1);
            break;
        }
        case AT::topMask:
            transform().setAsLastSibling();
            break;
        case AT::clearPartic:
            group()->alpha = 1;
            // Resets the starting speed on each enable, which overrides a value set on the field;
            // update does the moving.
            particSpeedY = 3;
            break;
        case AT::saveWoodOutDoor: {
            // One id covers the sequences of all children, so a single kill stops the whole row.
            std::string id = std::to_string(gameObject().instanceId());
            eng::killTweens(id);
            size_t n = gameObject().children().size();
            for (size_t i = 0; i < n; ++i) {
                auto* child = gameObject().child(i);
                auto* g = child->getOrAddComponent<eng::CanvasGroup>();
                g->alpha = 0;
                auto gh = g->handleAs<eng::CanvasGroup>();
                // The children light up one after another. The waits before and after the 1 s fade
                // always sum to n * 0.2 s, so the loops have equal length and keep their order.
                // With 3 children, child 1 waits 0.2 s, fades for 1 s and waits 0.4 s, 1.6 s in
                // all.
                eng::sequence()
                    .setId(id)
                    .setTarget(child->handle())
                    .appendInterval(static_cast<float>(i) * 0.2f)
                    .append(eng::tweenFade(gh, 1, 0.5f))
                    .append(eng::tweenFade(gh, 0, 0.5f))
                    .appendInterval(static_cast<float>(n - i) * 0.2f)
                    .setLoops(-1);
            }
            break;
        }
        default:
            break;
    }
}

// Grows a ring from nothing to double size while it fades out, over and over. The delay sits in
// the outer sequence, so it is waited once and not on each pass.
void Q5_BLOCK_TweenAction::bombLoop(float delay) {
    auto h = gameObject().handle();
    transform().setLocalScale({0, 0, 0});
    // Called for its effect on cang, which the next line copies for the callbacks and tweens.
    group();
    auto gh = cang;
    eng::sequence().setTarget(h).appendInterval(delay).append(
        eng::sequence()
            .appendCallback([h, gh] {
                if (auto* o = h.get()) o->transform().setLocalScale({0, 0, 0});
                if (auto* c = gh.get()) c->alpha = 1;
            })
            .append(eng::tweenScale(h, 2.0f, 1.2f))
            .join(eng::tweenFade(gh, 0, 1.2f))
            .setLoops(-1));
}

void Q5_BLOCK_TweenAction::start() {
    auto h = gameObject().handle();
    switch (actionType) {
        case AT::uiDelayY: {
            auto* canvas = world().find("Canvas");
            if (!canvas) break;
            // Shifts the object on screens taller than the 1280 design height, by a tenth of the
            // surplus times delayY. A canvas 1480 high with delayY 3 moves it up by 60; a surplus
            // of 50 or less moves nothing.
            float extra = canvas->transform().rect().h - 1280.0f;
            if (extra > 50) {
                auto p = transform().localPosition();
                transform().setLocalPosition({p.x, p.y + extra / 10.0f * static_cast<float>(delayY), p.z});
            }
            break;
        }
        case AT::videoBtnShake: {
            // Five turns of 0.1 s end at angle 0, so the button rests upright for the 2 s pause
            // before the next shake.
            auto seq = eng::sequence().setTarget(h);
            for (float angle : {15.0f, -15.0f, 15.0f, -15.0f, 0.0f})
                seq.append(eng::tweenLocalRotate(h, angle, 0.1f));
            seq.appendInterval(2.0f).setLoops(-1);
            break;
        }
        case AT::bombCircle1:
            bombLoop(0);
            break;
        case AT::bombCircle2:
            // 0.6 s is half of the 1.2 s pass, so a bombCircle2 started together with a
            // bombCircle1 runs midway between its rings.
            bombLoop(0.6f);
            break;
        default:
            break;
    }
}

void Q5_BLOCK_TweenAction::update() {
    if (actionType == AT::lightRotate) {
        // Copies one shared angle, so objects of this type turn in unison; overLightRotate below
        // adds to its own angle instead.
        transform().setLocalRotation(Q5_BLOCK_Global::rotateNum);
    } else if (actionType == AT::overLightRotate) {
        transform().setLocalRotation(transform().localRotation() + 0.5f);
    } else if (actionType == AT::clearPartic) {
        auto p = transform().localPosition();
        // The object rises, speeds up and shrinks by 2% per update. From scale 1 the first step
        // moves it 0.6 and lifts the speed from 3 to 3.1; the gain shrinks with the scale. It
        // takes about 228 updates to reach 0.01, where the object switches off.
        transform().setLocalPosition({p.x, p.y + particSpeedY * 0.2f, p.z});
        particSpeedY += transform().localScale().x * 0.1f;
        transform().setLocalScale(transform().localScale() * 0.98f);
        if (transform().localScale().x <= 0.01f) gameObject().setActive(false);
    }
}

// ---- combo text ----

void Q5_BLOCK_ComboText::show(int num, eng::GameObject* nd) {
    auto* text = comboText.get();
    if (!text) return;
    text->setText(std::string("+").append(std::to_string(num)));
    auto h = text->gameObject().handle();
    // A new score may arrive while the last pop-up still plays, so its tweens are stopped and
    // scale and alpha are reset before the next sequence starts.
    eng::killTweensOf(text->gameObject());
    text->transform().setLocalScale({0, 0, 0});
    if (auto* g = comboCang.get()) {
        eng::killTweensOf(*g);
        g->alpha = 1;
    }
    // With no nd the text stays where it last was.
    if (nd)
        text->transform().setLocalPosition(
            VoskarSDK_OtherTool::relativeOtherPo(*nd, text->gameObject(), {0, 0, 0}));
    // 0.2 s to grow, five 0.1 s wobbles and a 0.8 s hold put the fade 1.5 s after the call.
    auto seq = eng::sequence().setTarget(h).append(eng::tweenScale(h, 1.1f, 0.2f));
    for (float s : {1.0f, 1.1f, 1.0f, 1.1f, 1.0f}) seq.append(eng::tweenScale(h, s, 0.1f));
    seq.appendInterval(0.8f);
    // A target of -1 takes the alpha past zero partway through the half second, so the text is
    // gone before the tween ends.
    if (comboCang.get()) seq.append(eng::tweenFade(comboCang, -1, 0.5f));
}

// ---- particle hiding ----

void Q5_BLOCK_ParticalHideOnUI::awake() {
    action = VoskarSDK_Action<bool>::bind(this, &Q5_BLOCK_ParticalHideOnUI::showPartic);
    // Registered from awake until onDestroy, not per enable: showPartic deactivates this object,
    // and it must still receive the later show event. The bound action is kept in a member because
    // removal has to name it again.
    VoskarSDK_EventCenter::GetInstance().AddEventListener<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, action);
    listening_ = true;
}

void Q5_BLOCK_ParticalHideOnUI::onDestroy() {
    if (listening_)
        VoskarSDK_EventCenter::GetInstance().RemoveEventListener<bool>(Q5_BLOCK_DiaBase::kHideParticEvent,
                                                                       action);
    listening_ = false;
}

// false is a hide request and true takes one back. With two dialogs the depth goes 1, 2, 1, 0: the
// object is hidden at the first step and shown at the last.
void Q5_BLOCK_ParticalHideOnUI::showPartic(bool show) {
    if (!show) {
        if (hideDepth++ > 0) return;  // already hidden by an outer dialog
        if (gameObject().activeSelf()) {
            gameObject().setActive(false);
            // Remembers that this hide switched the object off. One that was already inactive is
            // left inactive when the depth returns to 0.
            showed = true;
        } else {
            showed = false;
        }
        return;
    }
    // A show without an earlier hide is ignored, which keeps the depth from going negative and
    // swallowing the next hide.
    if (hideDepth == 0) return;
    if (--hideDepth > 0) return;
    if (showed) gameObject().setActive(true);
}

// ---- Bezier ----

eng::Vec3 Q5_BLOCK_Bezier::Bezier2(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, float t) {
    // The weights sum to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 mixes 0.25, 0.5 and 0.25.
    // The curve is pulled towards p1 but does not in general pass through it.
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

eng::Vec3 Q5_BLOCK_Bezier::Bezier3(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t) {
    // The cubic form has two control points; at t = 0.5 the weights are 0.125, 0.375, 0.375 and
    // 0.125.
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<eng::Vec3> Q5_BLOCK_Bezier::Bezier2Path(eng::Vec3 startPos, eng::Vec3 controlPos,
                                                    eng::Vec3 endPos) {
    std::vector<eng::Vec3> points;
    // With the default 100 points, t runs from 0.01 to 1, so the list ends on endPos and leaves
    // out startPos, where DoAnim has already put the object. A count below 1 gives an empty list.
    int count = static_cast<int>(_pointCount);
    for (int i = 0; i < count; ++i)
        points.push_back(
            Bezier2(startPos, controlPos, endPos, static_cast<float>(i + 1) / static_cast<float>(count)));
    return points;
}

void Q5_BLOCK_Bezier::DoAnim(eng::GameObject& goal, float time, eng::Vec3 startPos, eng::Vec3 controlPos,
                             eng::Vec3 endPos, std::function<void()> call) {
    // The three points are in the local space of goal's parent, as both the placement and the path
    // tween use local positions.
    goal.transform().setLocalPosition(startPos);
    auto tween = eng::tweenLocalPath(goal.handle(), Bezier2Path(startPos, controlPos, endPos), time)
                     .setEase(eng::Ease::InSine);
    if (call) tween.onComplete(std::move(call));
}
