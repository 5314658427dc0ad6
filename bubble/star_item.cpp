/*
 * Shows or hides one star and can fly it into place with a light that follows the same path.
 * showStar chooses between hiding, appearing in place and a flight from the manager object's
 * position, and both ways of appearing end in playEffect. The child objects are kept as handles
 * that may be empty, so they are resolved and checked before being used directly.
 */
#include "bubble/star_item.h"

#include "bubble/bubble_module.h"
#include "bubble/game_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "framework/other_tool.h"

namespace bubble {

void Q5_07_MoTaVe_starItem::awake() {
    findOjb();
}

// Fills only the handles that are empty, so repeated calls are harmless and showStar works even
// before awake has run.
void Q5_07_MoTaVe_starItem::findOjb() {
    eng::GameObject& item = gameObject();
    for (auto [slot, name] :
         {std::pair{&star, "star"}, {&lightObj, "lightObj"}, {&effect, "effect"}, {&ske, "ske"}})
        if (!*slot)
            if (eng::GameObject* found = item.find(name)) *slot = found->handle();
}

bool Q5_07_MoTaVe_starItem::shown() const {
    const eng::GameObject* picture = star.get();
    return picture && picture->activeSelf();
}

void Q5_07_MoTaVe_starItem::showStar(bool isShow) {
    findOjb();
    eng::GameObject* picture = star.get();
    if (!picture) return;
    if (!isShow) {
        // The flight has the star as its target, so this stops it too; left running, it would
        // reach its end and play the landing effect for a hidden star.
        eng::killTweensOf(*picture);
        picture->setActive(false);
        if (eng::GameObject* light = lightObj.get()) {
            eng::killTweensOf(*light);
            light->setActive(false);
        }
        if (eng::GameObject* landing = ske.get()) landing->setActive(false);
        return;
    }
    // A repeated call must not restart a flight or replay the effect for a star already on show.
    if (picture->activeSelf()) return;
    picture->setActive(true);
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    if (!manager || manager->isDoGameEnd) {
        // The count-down of a won level: shown in place.
        picture->transform().setLocalPosition({0, 0, 0});
        // The same scale, position and rotation a flight ends with, so the star looks alike
        // whichever way it appeared.
        picture->transform().setLocalScale({0.33f, 0.33f, 1});
        picture->transform().setLocalRotation(0);
        if (eng::GameObject* burst = effect.get()) burst->transform().setLocalPosition({0, 0, 0});
        playEffect();
        return;
    }
    // From the play area's middle, in this item's own space.
    eng::GameObject& item = gameObject();
    // The item's own position is taken off because the star's position is measured from the item:
    // a point at (100, 300) with the item at (40, 250) starts the flight at (60, 50), and zero is
    // the landing place.
    eng::Vec3 at = VoskarSDK_OtherTool::relativeOtherPo(manager->gameObject(), item, {0, 0, 0});
    eng::Vec3 own = item.transform().localPosition();
    flyStar({at.x - own.x, at.y - own.y, 0}, {0, 0, 0});
}

// Each full turn starts the next one when it completes. The handle is checked on every round, so
// the chain ends once the object is gone.
void Q5_07_MoTaVe_starItem::doRotaion(const eng::Handle<eng::GameObject>& object) {
    if (!object) return;
    // Turns for as long as the item lives.
    eng::tweenRotateBy(object, 360, 1).setEase(eng::Ease::Linear).onComplete([object] { doRotaion(object); });
}

void Q5_07_MoTaVe_starItem::flyStar(eng::Vec3 from, eng::Vec3 to, std::function<void()> callback) {
    eng::GameObject* picture = star.get();
    // Without a star picture nothing flies and callback is not called, so do not rely on it for
    // cleanup.
    if (!picture) return;
    eng::GameObject* light = lightObj.get();
    picture->transform().setLocalPosition(from);
    picture->transform().setLocalScale({1, 1, 1});
    picture->transform().setLocalRotation(15);
    // Old tweens must be stopped before the new ones are made, or the new ones would be stopped
    // with them.
    eng::killTweensOf(*picture);
    if (light) {
        eng::killTweensOf(*light);
        light->transform().setLocalPosition(from);
        light->transform().setLocalScale({1, 1, 1});
        light->setActive(true);
        doRotaion(lightObj);
        auto glow = eng::sequence();
        for (float scale : {1.15f, 1.3f, 1.2f, 0.8f})
            glow.append(eng::tweenScale(lightObj, scale, 0.075f).setEase(eng::Ease::Linear));
        glow.append(eng::tweenLocalMove(lightObj, to, 0.4f).setEase(eng::Ease::InSine));
        // The four scale steps fill 0 to 0.3 s and the move runs from 0.3 to 0.7 s. This shrink
        // overlaps the move and ends at 0.5 s, so the light is gone before the star lands.
        glow.insert(0.3f, eng::tweenScale(lightObj, 0.0f, 0.2f).setEase(eng::Ease::Linear));
        glow.setTarget(lightObj);
    }
    const eng::Handle<eng::GameObject> handle = star;
    auto rotate = [&handle](float degrees) {
        return eng::tweenLocalRotate(handle, degrees, 0.075f).setEase(eng::Ease::Linear);
    };
    // The item may be destroyed during the flight, so the completion holds a handle to it and not
    // a plain pointer.
    auto self = handleAs<Q5_07_MoTaVe_starItem>();
    // The inserts use absolute times that match the appended steps: each 0.075 s scale step has a
    // turn beside it, the last turn ends at 0.3 s, and then the move and the shrink run together
    // until 0.7 s. Changing one duration means shifting the later insert times as well.
    auto fly = eng::sequence();
    fly.append(eng::tweenScale(handle, 1.15f, 0.075f).setEase(eng::Ease::Linear))
        .insert(0, rotate(25))
        .append(eng::tweenScale(handle, 1.3f, 0.075f).setEase(eng::Ease::Linear))
        .insert(0.075f, rotate(-10))
        .append(eng::tweenScale(handle, 1.2f, 0.075f))
        .insert(0.15f, rotate(20))
        .insert(0.225f, rotate(0))
        .insert(0.3f, eng::tweenLocalMove(handle, to, 0.4f).setEase(eng::Ease::InSine))
        .insert(0.3f, eng::tweenScale(handle, 0.33f, 0.4f).setEase(eng::Ease::Linear))
        .setTarget(handle)
        .onComplete([self, callback = std::move(callback)] {
            // The landing effect comes before the callback, and the callback runs even when the
            // item no longer exists.
            if (auto* item = self.get()) item->playEffect();
            if (callback) callback();
        });
}

void Q5_07_MoTaVe_starItem::playEffect() {
    bubble_module::play("fly star");
    // The sound plays in any case; the landing animation and the particles are each skipped when
    // their object is absent.
    if (eng::GameObject* landing = ske.get()) {
        landing->setActive(true);
        landing->transform().setLocalScale({0.43f, 0.43f, 1});
        bubble_module::PlayAni(landing->getComponent<eng::SkeletalAnimation>(), "animation", false);
    }
    if (eng::GameObject* burst = effect.get())
        if (auto* particles = burst->getComponent<eng::ParticleEmitter>()) particles->play();
}

}  // namespace bubble
