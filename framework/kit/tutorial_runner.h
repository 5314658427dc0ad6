#pragma once
// Tutorials as data: steps that point at an object (by path under the runner's root, or a live object a game
// hands over), optionally dim the screen but for a hole around it (`eng::HoleMask`: circle or rect, with
// padding, touches pass only through the hole), show the finger (a tap on the target or a drag from it to
// another object), show a text by label key, and end on one action: "tap" (the target pressed) or any name
// the game reports with `act`. The last step's end, or a skip, stores the tutorial's flag through the game's
// hook, so each game keeps its own stored format.
//
//   kit::TutorialScript script{.flag = "myGame_guide", .steps = {{.target = "Canvas/btnPlay", .hole = true,
//                              .holeShape = eng::HoleShape::Circle, .holePadding = 20,
//                              .finger = kit::FingerGesture::Tap, .textKey = "guide_play", .endsOn =
//                              "tap"}}};
//   runner->begin(std::move(script), hooks, *canvas);
//   ...
//   runner->act("placed");  // when the game's own action happens
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/hole_mask.h"

namespace kit {

enum class FingerGesture { None, Tap, Drag };

struct TutorialStep {
    std::string target{};                         // path under the root; empty with targetObject
    eng::Handle<eng::GameObject> targetObject{};  // a live object, for targets made at run time
    std::string dragTo{};                         // a drag's end, by path (empty: dragToObject or the target)
    eng::Handle<eng::GameObject> dragToObject{};
    bool hole = false;  // dim everything but a hole around the target
    eng::HoleShape holeShape = eng::HoleShape::Rect;
    float holePadding = 0;
    float holeFeather = 0;  // soft edge of the cut-out, in units
    // A hole placed from code instead of around the target: its centre in the root's local space and, for a
    // circle, its radius (a rect takes holeSize). The target, when there is one, still gets the finger and
    // the tap.
    std::optional<eng::Vec2> holeCenter{};
    float holeRadius = 0;
    eng::Vec2 holeSize{};
    // The hole opens from this scale of its size to the full size over holeShrinkTime seconds (1: at once).
    float holeShrinkFrom = 1;
    float holeShrinkTime = 0;
    FingerGesture finger = FingerGesture::None;
    eng::Vec2 fingerOffset{};  // added to the finger's end
    bool fingerLockY = false;
    std::string textKey{};  // a label shown with the step; empty: none
    std::string endsOn = "tap";
};

struct TutorialScript {
    std::string flag{};  // stored when the last step ends or the tutorial is skipped
    std::vector<TutorialStep> steps{};
};

// {"flag": "...", "steps": [{"target": "Canvas/x", "hole": "circle"|"rect"|false, "padding": 10,
//   "finger": "tap"|"drag"|"none", "dragTo": "...", "offset": [x, y], "text": "key", "endsOn": "tap",
//   "feather": 16, "at": [x, y], "radius": 80, "size": [w, h], "shrink": [scale, seconds]}]}.
// A bad field logs one line naming `source` and the step; the script is refused.
std::optional<TutorialScript> parseTutorialScript(const nlohmann::json& json, std::string_view source);

// What a game lends the runner. Every hook may be empty.
struct TutorialHooks {
    std::function<void(const TutorialStep& step, eng::GameObject& target, eng::GameObject* dragTo)>
        showFinger{};
    std::function<void()> hideFinger{};
    std::function<void(const std::string& textKey)> showText{};  // "" hides it
    std::function<void(const std::string& flag)> storeFlag{};
    std::function<void(int step)> stepStarted{};
    std::function<void()> finished{};  // after the last step or a skip
};

class TutorialRunner : public eng::Component {
  public:
    // Starts the first step; `root` holds the mask and is where target paths start.
    void begin(TutorialScript script, TutorialHooks hooks, eng::GameObject& root);
    // The game's action: ends the current step when it is the one it waits for (true then).
    bool act(std::string_view action);
    // Ends the tutorial now and stores its flag.
    void skip();

    bool running() const { return step_ >= 0; }
    int step() const { return step_; }
    int steps() const { return static_cast<int>(script_.steps.size()); }
    // Moves the current step's hole from code (root-local centre; a circle's radius, a rect keeps its size),
    // as a game does when what it points at is not an object of its own.
    void setHole(eng::Vec2 center, float radius);
    // The dimming overlay, made under the root for the first step with a hole.
    eng::HoleMask* mask() const { return mask_.get(); }

  protected:
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void show(int index);
    void makeMask();
    void finish();
    void clearStep();
    void placeHole(const TutorialStep& step, eng::GameObject* target);
    eng::GameObject* resolve(const std::string& path, const eng::Handle<eng::GameObject>& object) const;

    TutorialScript script_;
    TutorialHooks hooks_;
    eng::Handle<eng::GameObject> root_;
    eng::Handle<eng::HoleMask> mask_;
    int step_ = -1;
    int serial_ = 0;         // tells a tap listener of an ended step from the current one
    float shrinkClock_ = 0;  // seconds since the current step's hole began to open
    std::optional<eng::Vec2> movedCenter_;
    float movedRadius_ = 0;
};

}  // namespace kit
