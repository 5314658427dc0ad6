/*
 * Moves a pointer object over other objects and switches a block's look. setAnima either plays a
 * looping animation at one object or slides from one object to another, and the slide starts
 * itself again through setAnima until hide stops it or an object is gone. Q5_BLOCK_BlockItem picks
 * a sprite by status and returns to its normal look and pose on each enable.
 */
#include "hub/q5_block_figer_action.h"

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "framework/other_tool.h"

// The instance id limits a kill to this pointer's own loop.
std::string Q5_BLOCK_FigerAction::tweenId() const {
    return "figer" + std::to_string(gameObject().instanceId());
}

void Q5_BLOCK_FigerAction::setAnima(const std::string& type, eng::GameObject* form, eng::GameObject* to,
                                    bool lockY, eng::Vec2 offset) {
    transform().setAsLastSibling();
    gameObject().setActive(true);
    // Without a form object the pointer is only shown, on top of its siblings, where it last was.
    if (!form) return;
    eng::Vec3 p = VoskarSDK_OtherTool::relativeOtherPo(*form, gameObject(), {0, 0, 0});
    auto* ske = anima.get();
    if (type == "touch") {
        transform().setLocalPosition({p.x + 10 + offset.x, p.y + 5 + offset.y, 0});
        if (ske) ske->setAnimation(0, "dianji", true);
        return;
    }
    if (type != "move" || !to) return;
    eng::Vec3 q = VoskarSDK_OtherTool::relativeOtherPo(*to, gameObject(), {0, 0, 0});
    // lockY starts the slide at the target's height. From (100, 40) to (300, 90) it starts at
    // (100, 90), so with no offset the move is level.
    transform().setLocalPosition({p.x, lockY ? q.y : p.y, 0});
    if (ske) ske->setAnimation(0, "anxia", false);
    eng::killTweens(tweenId());
    auto h = gameObject().handle();
    eng::Handle<Q5_BLOCK_FigerAction> self = handleAs<Q5_BLOCK_FigerAction>();
    auto formH = form->handle();
    auto toH = to->handle();
    // One round takes 2.4 s: a 0.3 s press, a 0.8 s slide, 0.3 s after the release, then 1 s
    // parked far off at 9999 before the next.
    eng::sequence()
        .setId(tweenId())
        .setTarget(h)
        .appendInterval(0.3f)
        .append(eng::tweenLocalMove(h, {q.x + offset.x, q.y + offset.y, 0}, 0.8f))
        .appendCallback([self] {
            if (auto* f = self.get(); f && f->anima.get()) f->anima.get()->setAnimation(0, "songkai", false);
        })
        .appendInterval(0.3f)
        .append(eng::tweenLocalMove(h, {9999, 9999, 0}, 0.0f))
        .appendInterval(1.0f)
        .appendCallback([self, type, formH, toH, lockY, offset] {
            auto* f = self.get();
            // Calling setAnima again, instead of looping the tween, measures both positions
            // afresh, so the next round follows objects that have moved.
            if (f && formH.get() && toH.get()) f->setAnima(type, formH.get(), toH.get(), lockY, offset);
        });
}

void Q5_BLOCK_FigerAction::hide() {
    eng::killTweens(tweenId());
    gameObject().setActive(false);
}

void Q5_BLOCK_BlockItem::setStatus(int status) {
    auto* object = icon.get() ? icon.get() : &gameObject();
    auto* image = object->getComponent<eng::UiImage>();
    if (!image) return;
    // A status that is neither dark nor light falls back to the normal sprite.
    image->setSprite(status == dark ? sp_dark : status == light ? sp_light : sp_normal);
}

void Q5_BLOCK_BlockItem::onEnable() {
    // Clears the sprite, scale and rotation left from earlier use, so an item that is switched off
    // and on again starts plain.
    setStatus(normal);
    transform().setLocalScale({1, 1, 1});
    transform().setLocalRotation(0);
}

void Q5_BLOCK_BlockItem::onDisable() {
    // The first child does not come back by itself on the next enable; it has to be activated
    // again.
    if (auto* first = gameObject().child(0)) first->setActive(false);
}
