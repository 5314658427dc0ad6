/*
 * Connects a tutorial script to the hub's finger and to the caller's way of storing the flag.
 * show() packs both into hooks and hands them to the runner on the owner; drag() and tap() build
 * the steps, and finish() ends the run through that same runner.
 */
#include "hub/hub_tutorial.h"

#include "engine/core/game_object.h"
#include "hub/q5_block_figer_action.h"

namespace hub_tutorial {

kit::TutorialRunner* runnerOf(eng::GameObject& owner) {
    return owner.getOrAddComponent<kit::TutorialRunner>();
}

void show(eng::GameObject& owner, kit::TutorialScript script, Q5_BLOCK_FigerAction* hand,
          std::function<void(const std::string& flag)> storeFlag) {
    kit::TutorialRunner* runner = runnerOf(owner);
    if (!runner) return;
    // The hooks outlive this call, so they hold a handle and look the finger up each time; with no
    // finger, or one already destroyed, they do nothing.
    eng::Handle<Q5_BLOCK_FigerAction> finger = hand ? hand->handleAs<Q5_BLOCK_FigerAction>() : nullptr;
    kit::TutorialHooks hooks;
    hooks.showFinger = [finger](const kit::TutorialStep& step, eng::GameObject& target, eng::GameObject* to) {
        Q5_BLOCK_FigerAction* live = finger.get();
        if (!live) return;
        // A drag step without a second object passes the target as both ends, so the "move" loop
        // gets a valid end point.
        if (step.finger == kit::FingerGesture::Drag)
            live->setAnima("move", &target, to ? to : &target, step.fingerLockY, step.fingerOffset);
        else
            live->setAnima("touch", &target, nullptr, false, step.fingerOffset);
    };
    hooks.hideFinger = [finger] {
        if (Q5_BLOCK_FigerAction* live = finger.get()) live->hide();
    };
    hooks.storeFlag = std::move(storeFlag);
    runner->begin(std::move(script), std::move(hooks), owner);
}

kit::TutorialStep drag(eng::GameObject& from, eng::GameObject& to, std::string endsOn, eng::Vec2 offset,
                       bool lockY) {
    return {.targetObject = from.handle(),
            .dragToObject = to.handle(),
            .finger = kit::FingerGesture::Drag,
            .fingerOffset = offset,
            .fingerLockY = lockY,
            .endsOn = std::move(endsOn)};
}

kit::TutorialStep tap(eng::GameObject& target, std::string endsOn) {
    return {.targetObject = target.handle(), .finger = kit::FingerGesture::Tap, .endsOn = std::move(endsOn)};
}

void finish(eng::GameObject& owner, const std::string& flag,
            const std::function<void(const std::string& flag)>& storeFlag) {
    // Looks the runner up without adding one, since ending a tutorial that was not started needs
    // no runner.
    auto* runner = owner.getComponent<kit::TutorialRunner>();
    if (runner && runner->running()) {
        // The runner stores the flag through the hook given to show(); returning here keeps
        // storeFlag from storing it a second time.
        runner->skip();
        return;
    }
    if (storeFlag) storeFlag(flag);
}

}  // namespace hub_tutorial
