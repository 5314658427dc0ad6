/*
 * Reads tutorial steps from JSON and plays them one at a time. begin stores the script and hooks
 * and shows step 0; show finds the target, sets up the mask and calls the hooks; act moves on when
 * the reported action matches the step's ending. step_ is -1 while nothing runs, and serial_
 * changes with each step shown, which silences button listeners left from earlier steps.
 * lateUpdate keeps the hole in place over a moving target. The last step and skip both end in
 * finish.
 */
#include "framework/kit/tutorial_runner.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace kit {

namespace {

// One step from JSON; the first bad field is named in `fault`.
std::optional<TutorialStep> parseStep(const nlohmann::json& json, std::string& fault) {
    if (!json.is_object()) {
        fault = "is not an object";
        return std::nullopt;
    }
    TutorialStep step;
    // A missing key counts as success and leaves the step's default; only a value of the wrong
    // type fails.
    auto text = [&](const char* key, std::string& out) {
        if (!json.contains(key)) return true;
        if (!json[key].is_string()) {
            fault = eng::cat("\"", key, "\" is not a text");
            return false;
        }
        out = json[key].get<std::string>();
        return true;
    };
    // The chain stops at the first failure, so fault names one field, and the caller can log it
    // directly.
    if (!text("target", step.target) || !text("dragTo", step.dragTo) || !text("text", step.textKey) ||
        !text("endsOn", step.endsOn))
        return std::nullopt;
    if (json.contains("hole")) {
        const auto& hole = json["hole"];
        if (hole == false) {
            step.hole = false;
        } else if (hole == "rect" || hole == "circle") {
            step.hole = true;
            step.holeShape = hole == "circle" ? eng::HoleShape::Circle : eng::HoleShape::Rect;
        } else {
            fault = "\"hole\" is not \"rect\", \"circle\" or false";
            return std::nullopt;
        }
    }
    if (json.contains("padding")) {
        if (!json["padding"].is_number()) {
            fault = "\"padding\" is not a number";
            return std::nullopt;
        }
        step.holePadding = json["padding"].get<float>();
    }
    if (json.contains("finger")) {
        const auto& finger = json["finger"];
        if (finger == "tap")
            step.finger = FingerGesture::Tap;
        else if (finger == "drag")
            step.finger = FingerGesture::Drag;
        else if (finger == "none")
            step.finger = FingerGesture::None;
        else {
            fault = "\"finger\" is not \"tap\", \"drag\" or \"none\"";
            return std::nullopt;
        }
    }
    if (json.contains("offset")) {
        const auto& offset = json["offset"];
        if (!offset.is_array() || offset.size() != 2 || !offset[0].is_number() || !offset[1].is_number()) {
            fault = "\"offset\" is not [x, y]";
            return std::nullopt;
        }
        step.fingerOffset = {offset[0].get<float>(), offset[1].get<float>()};
    }
    auto number = [&](const char* key, float& out) {
        if (!json.contains(key)) return true;
        if (!json[key].is_number()) {
            fault = eng::cat("\"", key, "\" is not a number");
            return false;
        }
        out = json[key].get<float>();
        return true;
    };
    // Hands the two numbers to a callback because the pairs end up in different places: an
    // optional centre, a size, or two separate floats.
    auto pair = [&](const char* key, auto&& use) {
        if (!json.contains(key)) return true;
        const auto& value = json[key];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            fault = eng::cat("\"", key, "\" is not a pair of numbers");
            return false;
        }
        use(value[0].get<float>(), value[1].get<float>());
        return true;
    };
    if (!number("feather", step.holeFeather) || !number("radius", step.holeRadius) ||
        !pair("at",
              [&](float x, float y) {
                  step.holeCenter = eng::Vec2{x, y};
              }) ||
        !pair("size",
              [&](float x, float y) {
                  step.holeSize = {x, y};
              }) ||
        !pair("shrink", [&](float scale, float seconds) {
            step.holeShrinkFrom = scale;
            step.holeShrinkTime = seconds;
        }))
        return std::nullopt;
    if (step.holeFeather < 0 || step.holeRadius < 0 || step.holeShrinkTime < 0) {
        fault = "has a negative feather, radius or shrink time";
        return std::nullopt;
    }
    // Leaving the key out keeps the default "tap"; only an explicit empty text gets here.
    if (step.endsOn.empty()) {
        fault = "\"endsOn\" is empty";
        return std::nullopt;
    }
    return step;
}

}  // namespace

// All or nothing: one bad step refuses the whole script. An empty steps list is accepted, and a
// missing flag stays empty, so finish stores nothing for it.
std::optional<TutorialScript> parseTutorialScript(const nlohmann::json& json, std::string_view source) {
    if (!json.is_object() || !json.contains("steps") || !json["steps"].is_array()) {
        eng::logWarn("tutorial ", source, ": not an object with a \"steps\" list; no tutorial");
        return std::nullopt;
    }
    TutorialScript script;
    if (json.contains("flag")) {
        if (!json["flag"].is_string()) {
            eng::logWarn("tutorial ", source, ": \"flag\" is not a text; no tutorial");
            return std::nullopt;
        }
        script.flag = json["flag"].get<std::string>();
    }
    for (std::size_t k = 0; k < json["steps"].size(); ++k) {
        std::string fault;
        auto step = parseStep(json["steps"][k], fault);
        if (!step) {
            eng::logWarn("tutorial ", source, ": step ", k, " ", fault, "; no tutorial");
            return std::nullopt;
        }
        script.steps.push_back(std::move(*step));
    }
    return script;
}

void TutorialRunner::begin(TutorialScript script, TutorialHooks hooks, eng::GameObject& root) {
    // Runs before hooks_ is replaced, so a tutorial still running has its finger and text hidden
    // through its own hooks.
    clearStep();
    script_ = std::move(script);
    hooks_ = std::move(hooks);
    root_ = root.handle();
    if (script_.steps.empty()) {
        // Without this, finish would call the new hide hooks for a step they never showed. An
        // empty script still stores its flag and reports finished.
        step_ = -1;
        finish();
        return;
    }
    show(0);
}

// Looks in order for the live object, the path under the root, then the path in the whole world.
// Null means the handle is dead and the path is empty or leads nowhere.
eng::GameObject* TutorialRunner::resolve(const std::string& path,
                                         const eng::Handle<eng::GameObject>& object) const {
    if (eng::GameObject* live = object.get()) return live;
    if (path.empty()) return nullptr;
    eng::GameObject* root = root_.get();
    eng::GameObject* found = root ? root->find(path) : nullptr;
    return found ? found : world().find(path);
}

void TutorialRunner::makeMask() {
    eng::GameObject* root = root_.get();
    if (!root) return;
    eng::GameObject* object = world().createObject("tutorialMask", root);
    eng::Transform& t = object->transform();
    t.makeRect();
    // Anchors from 0 to 1 with zero offsets stretch the mask over the root. placeHole relies on
    // this when it uses root-local centres unchanged.
    t.setAnchors({0, 0}, {1, 1});
    t.setOffsets({0, 0}, {0, 0});
    mask_ = object->addComponent<eng::HoleMask>()->handleAs<eng::HoleMask>();
}

void TutorialRunner::show(int index) {
    // Must come before step_ changes: clearStep uses the old value to decide whether there is a
    // finger and text to hide.
    clearStep();
    step_ = index;
    ++serial_;
    const TutorialStep& step = script_.steps[static_cast<std::size_t>(index)];
    eng::GameObject* target = resolve(step.target, step.targetObject);
    // Only a path that leads nowhere is logged; a dead object handle without a path passes
    // silently.
    if (!target && !step.target.empty())
        eng::logWarn("tutorial step ", index, ": no target ", step.target,
                     "; the step shows no hole or finger");
    // With neither a target nor a set centre the mask stays inactive, so the screen is not dimmed
    // with nowhere to press.
    const bool hole = step.hole && (target || step.holeCenter);
    if (hole && !mask_) makeMask();
    if (eng::HoleMask* mask = mask_.get()) {
        mask->gameObject().setActive(hole);
        // Objects added under the root since the mask was made would otherwise come after it in
        // child order.
        mask->gameObject().transform().setAsLastSibling();
        mask->shape = step.holeShape;
        mask->feather = step.holeFeather;
        if (hole) placeHole(step, target);
    }
    // The drag end can be null when neither its handle nor its path resolves, so the hook has to
    // handle that.
    if (target && step.finger != FingerGesture::None && hooks_.showFinger)
        hooks_.showFinger(
            step, *target,
            step.finger == FingerGesture::Drag ? resolve(step.dragTo, step.dragToObject) : nullptr);
    if (hooks_.showText) hooks_.showText(step.textKey);
    if (step.endsOn == "tap" && target) {
        if (auto* button = target->getComponent<eng::Button>()) {
            // Listeners are not removed when a step ends, so each remembers its own serial. If
            // steps 0 and 2 share a button, a press during step 2 runs both listeners, but the one
            // from step 0 sees an old serial and does nothing. The handle covers a runner that is
            // already gone.
            const int serial = serial_;
            auto self = handleAs<TutorialRunner>();
            button->addListener([self, serial] {
                if (TutorialRunner* runner = self.get(); runner && runner->serial_ == serial)
                    runner->act("tap");
            });
        }
    }
    if (hooks_.stepStarted) hooks_.stepStarted(index);
}

// False when idle or when the step waits for another action, and then nothing changes. With 3
// steps, a match on step 1 shows step 2, and a match on step 2 finishes.
bool TutorialRunner::act(std::string_view action) {
    if (step_ < 0 || script_.steps[static_cast<std::size_t>(step_)].endsOn != action) return false;
    if (step_ + 1 < steps()) {
        show(step_ + 1);
    } else {
        finish();
    }
    return true;
}

void TutorialRunner::skip() {
    if (step_ < 0) return;
    finish();
}

void TutorialRunner::finish() {
    // Needs step_ still set, or the finger and text would stay up. The remaining hooks run with
    // step_ at -1, so they see running() as false, and the flag is handed over before finished is
    // called.
    clearStep();
    step_ = -1;
    ++serial_;
    if (hooks_.storeFlag && !script_.flag.empty()) hooks_.storeFlag(script_.flag);
    if (hooks_.finished) hooks_.finished();
}

void TutorialRunner::placeHole(const TutorialStep& step, eng::GameObject* target) {
    eng::HoleMask* mask = mask_.get();
    if (!mask) return;
    // A centre given through setHole wins over the script's own centre, and either one wins over
    // the target's bounds.
    if (movedCenter_ || step.holeCenter) {
        // The root's space and the mask's are the same: the mask fills the root.
        eng::Vec2 center = movedCenter_ ? *movedCenter_ : *step.holeCenter;
        float radius = movedCenter_ ? movedRadius_ : step.holeRadius;
        mask->holeCenter = center;
        // A circle's size is its diameter both ways: radius 80 gives 160 by 160.
        mask->holeSize =
            step.holeShape == eng::HoleShape::Circle ? eng::Vec2{2 * radius, 2 * radius} : step.holeSize;
    } else if (target) {
        mask->setHoleAround(*target, step.holePadding);
    }
    // The scale moves linearly to 1. From 3 over 0.5 s, at 0.25 s t is 0.5 and the scale is 3 + (1
    // - 3) * 0.5 = 2.
    if (step.holeShrinkTime > 0 && shrinkClock_ < step.holeShrinkTime) {
        float t = shrinkClock_ / step.holeShrinkTime;
        float scale = step.holeShrinkFrom + (1 - step.holeShrinkFrom) * t;
        mask->holeSize = mask->holeSize * scale;
    }
}

void TutorialRunner::setHole(eng::Vec2 center, float radius) {
    if (step_ < 0) return;
    // Kept until clearStep, so later lateUpdate calls hold this centre instead of going back to
    // the target.
    movedCenter_ = center;
    movedRadius_ = radius;
    placeHole(script_.steps[static_cast<std::size_t>(step_)], nullptr);
}

void TutorialRunner::clearStep() {
    shrinkClock_ = 0;
    movedCenter_.reset();
    if (eng::HoleMask* mask = mask_.get()) mask->gameObject().setActive(false);
    // An idle runner skips the hide hooks, so the first show after begin does not call them.
    if (step_ >= 0) {
        if (hooks_.hideFinger) hooks_.hideFinger();
        if (hooks_.showText) hooks_.showText("");
    }
}

void TutorialRunner::lateUpdate() {
    // Targets move (a piece sliding into its tray): the hole follows.
    if (step_ < 0) return;
    const TutorialStep& step = script_.steps[static_cast<std::size_t>(step_)];
    eng::HoleMask* mask = mask_.get();
    if (!step.hole || !mask) return;
    // show placed the hole with the clock at 0, so it starts at holeShrinkFrom and opens from here
    // on.
    shrinkClock_ += world().time().unscaledDeltaTime;
    placeHole(step, resolve(step.target, step.targetObject));
}

void TutorialRunner::onDestroy() {
    // The mask hangs under the root, which need not be the runner's own object, so it has to be
    // destroyed explicitly or the overlay could outlive the runner.
    if (eng::HoleMask* mask = mask_.get()) world().destroy(&mask->gameObject());
}

}  // namespace kit
