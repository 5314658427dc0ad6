/*
 * Runs a finger guide as scripts on the tutorial runner and stores its flag when it ends. setGuide
 * shows the guide's line of text and starts either the passes over three tiles or a single step on
 * a prop button. The runner calls back into pointAt and hideFinger, while taps come in through
 * act, where "tile" and "used" are the words that end a step. overGuide destroys the game object,
 * so callbacks that may come later hold handles and test them.
 */
#include "tilematch/screens/game_guide.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "framework/kit/tutorial_runner.h"
#include "tilematch/shell/guide_flags.h"

void ZaPi_GameGuideManager::awake() {
    instance = this;
}

void ZaPi_GameGuideManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

kit::TutorialRunner* ZaPi_GameGuideManager::runner() {
    return gameObject().getOrAddComponent<kit::TutorialRunner>();
}

// At most one line is visible: RECALL shows resetDes, REFRESH shows freshDes, and NONE hides all
// four.
void ZaPi_GameGuideManager::showDescription(ZaPi_ENUM_GuideType type) {
    if (auto* des = operateDes.get()) des->setActive(type == ZaPi_ENUM_GuideType::OPERATE);
    if (auto* des = resetDes.get()) des->setActive(type == ZaPi_ENUM_GuideType::RECALL);
    if (auto* des = hintDes.get()) des->setActive(type == ZaPi_ENUM_GuideType::HINT);
    if (auto* des = freshDes.get()) des->setActive(type == ZaPi_ENUM_GuideType::REFRESH);
}

namespace {

// The finger hooks do nothing once the guide is gone. `finished` may be empty, as it is for the
// prop guides.
kit::TutorialHooks fingerHooks(eng::Handle<ZaPi_GameGuideManager> guide, std::function<void()> finished) {
    kit::TutorialHooks hooks;
    hooks.showFinger = [guide](const kit::TutorialStep&, eng::GameObject& target, eng::GameObject*) {
        if (auto* live = guide.get()) live->pointAt(target);
    };
    hooks.hideFinger = [guide] {
        if (auto* live = guide.get()) live->hideFinger();
    };
    hooks.finished = std::move(finished);
    return hooks;
}

}  // namespace

void ZaPi_GameGuideManager::setGuide(ZaPi_ENUM_GuideType type) {
    guideType = type;
    showDescription(type);
    gameObject().transform().setLocalScale({1, 1, 1});
    if (type == ZaPi_ENUM_GuideType::OPERATE) {
        // Counts the passes begun, so a guide set again starts its three passes afresh.
        xiaochuNum = 0;
        nextPass();
        return;
    }
    eng::GameObject* button = ZaPi_GuideHooks::propButton ? ZaPi_GuideHooks::propButton(type) : nullptr;
    if (!button) {
        // No button to light: the line shows and the guide ends when the prop is used.
        eng::logWarn("tile match guide: no prop button for guide ", static_cast<int>(type), "; shown unlit");
        return;
    }
    kit::TutorialScript script;
    script.steps.push_back({.targetObject = button->handle(),
                            .hole = true,
                            .holeShape = eng::HoleShape::Circle,
                            .holePadding = 12,
                            .finger = kit::FingerGesture::Tap,
                            .endsOn = "used"});
    // No finished hook here: a prop guide ends through act("used"), which also works when no
    // button was lit and no script runs.
    runner()->begin(std::move(script), fingerHooks(handleAs<ZaPi_GameGuideManager>(), {}), gameObject());
}

// One pass of the basic move: three equal free tiles lit one after another.
void ZaPi_GameGuideManager::nextPass() {
    const auto tiles =
        ZaPi_GuideHooks::operateTiles ? ZaPi_GuideHooks::operateTiles() : std::vector<eng::GameObject*>{};
    if (tiles.size() < 3) {
        eng::logWarn("tile match guide: the board holds no three equal free tiles; the guide ends");
        overGuide(ZaPi_ENUM_GuideType::OPERATE);
        return;
    }
    // Counted at the start of a pass: after the third one it stands at 3, the test against
    // kOperatePasses fails and the guide ends.
    ++xiaochuNum;
    kit::TutorialScript script;
    // One step per tile in the order given; a "tile" report ends the current step and moves the
    // light to the next.
    for (eng::GameObject* tile : tiles)
        script.steps.push_back({.targetObject = tile->handle(),
                                .hole = true,
                                .holeShape = eng::HoleShape::Rect,
                                .holePadding = 6,
                                .finger = kit::FingerGesture::Tap,
                                .endsOn = "tile"});
    auto self = handleAs<ZaPi_GameGuideManager>();
    runner()->begin(std::move(script),
                    fingerHooks(self,
                                [self] {
                                    auto* guide = self.get();
                                    if (!guide) return;
                                    // The next pass waits for the triple to leave the bar and the board to
                                    // settle.
                                    guide->invoke(
                                        [self] {
                                            // Looked up again because the guide may have been
                                            // destroyed during the 0.8 second wait.
                                            auto* g = self.get();
                                            if (!g) return;
                                            if (g->xiaochuNum < kOperatePasses)
                                                g->nextPass();
                                            else
                                                g->overGuide(ZaPi_ENUM_GuideType::OPERATE);
                                        },
                                        0.8f);
                                }),
                    gameObject());
}

// The finger rests on what the step lights and follows it (the board's layers may still be sliding in),
// above the dimming, tapping in a loop.
void ZaPi_GameGuideManager::pointAt(eng::GameObject& target) {
    // Stored before the finger is checked, so litTarget answers even when there is no finger
    // object.
    fingerTarget_ = target.handle();
    eng::GameObject* hand = finger.get();
    if (!hand) return;
    hand->setActive(true);
    // Above the dimming: the line that says why, then the finger.
    for (auto* des : {operateDes.get(), resetDes.get(), hintDes.get(), freshDes.get()})
        if (des && des->activeSelf()) des->transform().setAsLastSibling();
    hand->transform().setAsLastSibling();
    // The tapping loop of the step before has no end of its own. It is stopped and the scale put
    // back to 1, so that the new loop swings between 1 and 0.85.
    eng::killTweensOf(*hand);
    hand->transform().setPosition(target.transform().position());
    hand->transform().setLocalScale({1, 1, 1});
    eng::tweenScale(finger, 0.85f, 0.35f).setLoops(-1, eng::LoopType::Yoyo);
}

void ZaPi_GameGuideManager::hideFinger() {
    // Clearing the target also stops the following in lateUpdate and makes litTarget return null
    // between passes.
    fingerTarget_ = {};
    if (auto* hand = finger.get()) hand->setActive(false);
}

void ZaPi_GameGuideManager::lateUpdate() {
    eng::GameObject* target = fingerTarget_.get();
    eng::GameObject* hand = finger.get();
    if (target && hand && hand->activeSelf()) hand->transform().setPosition(target->transform().position());
}

void ZaPi_GameGuideManager::act(const std::string& what) {
    // Uses getComponent, not runner(), so that a report does not create a runner for an unlit
    // guide. The runner hears of it first, since overGuide below destroys the object it sits on.
    if (auto* run = gameObject().getComponent<kit::TutorialRunner>()) run->act(what);
    // A prop used during the basic move does not end that guide; its passes do.
    if (what == "used" && guideType != ZaPi_ENUM_GuideType::OPERATE) overGuide(guideType);
}

void ZaPi_GameGuideManager::overGuide(ZaPi_ENUM_GuideType type) {
    // The flag is stored before the object goes, with the type passed in.
    ZaPi_GuideFlags::markDone(type);
    world().destroy(&gameObject());
}
