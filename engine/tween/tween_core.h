#pragma once
// The state behind a tween or a sequence. Game code holds Tween / Sequence handles (tween.h); the manager
// and the handles share this core. One timeline drives both kinds: a delay, then `loops` passes of
// `duration` seconds; a tween writes its property through a Tweener, a sequence moves its children.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/ease.h"

namespace eng {

enum class LoopType {
    Restart,      // every pass runs from the start value again
    Yoyo,         // every second pass runs backwards
    Incremental,  // every pass continues from where the last one ended (tweens only; sequences restart)
};

namespace detail {

// Writes one property. capture() reads the start value when the tween first plays (after its delay);
// apply() writes the value at an eased progress. passesDone counts finished passes of an incremental loop.
class Tweener {
  public:
    virtual ~Tweener() = default;
    virtual void capture(bool relative) = 0;
    virtual void apply(float eased, int passesDone) = 0;
};

// The object or component a tween belongs to: its lifetime ends the tween, and kill-by-target finds it.
struct TargetLink {
    std::weak_ptr<GameObject> object;
    std::weak_ptr<Component> component;
    // Raw pointers beside the weak ones: a liveness test is then an expiry check, with no atomic
    // reference counting per tween per frame. Read only while the weak pointer has not expired.
    GameObject* objectRaw = nullptr;
    Component* componentRaw = nullptr;
    bool bound = false;

    bool alive() const;
    // The live object the target is (or sits on); nullptr when unbound or gone.
    GameObject* owner() const;
    bool is(const Component* candidate) const;
};

class TweenCore;
using CorePtr = std::shared_ptr<TweenCore>;

struct SequenceStep {
    double at = 0;
    CorePtr tween;                   // a child tween or sequence, or
    std::function<void()> callback;  // a call at time `at`
};

class TweenCore {
  public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // ---- settings ----
    double delay = 0;
    double duration = 0;  // one pass
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kBackOvershoot;
    EaseCurve customEase;
    bool relative = false;
    bool unscaledTime = false;
    bool autoKill = true;
    float timeScale = 1;
    std::string stringId;
    int intId = 0;
    bool hasIntId = false;
    TargetLink target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    std::unique_ptr<Tweener> tweener;  // null for sequences
    bool isSequence = false;
    std::vector<SequenceStep> steps;
    double lastStepAt = 0;  // where join() places the next child

    // ---- state ----
    double position = 0;  // seconds into the timeline, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // owned by a sequence; the manager no longer steps it
    AsyncOp done;

    // Delay plus every pass; kForever for endless loops.
    double fullLength() const;
    // Moves the timeline to `newPosition` and writes the values there. Callbacks fire only when asked
    // (never while a sequence rewinds its children).
    void moveTo(double newPosition, bool fireCallbacks);
    // Jumps to the end (the end of the current pass for endless loops) and fires the completion.
    void finishNow();
    // Back to the start values; the delay runs again when includeDelay.
    void rewind(bool includeDelay);
    // Marks the core dead: finishes its operation and calls onKill once.
    void kill();
    float easedProgress(float t) const;

  private:
    void begin(bool fireCallbacks);
    // Writes the value of one pass at progress 0..1 of that pass.
    void render(int pass, double progress, bool fireCallbacks);
    void renderSequence(int pass, double progress, bool fireCallbacks);
    // Moves the children to sequence time `to`, forwards (with callbacks) or backwards (without).
    void stepChildren(double to, bool fireCallbacks);
    void killQuietly();
    void rewindChildren();
    void markComplete(bool fireCallbacks);

    double sequenceTime_ = -1;  // -1 before the first pass so callbacks at 0 fire
    int sequencePass_ = 0;
    bool stepsSorted_ = false;
};

}  // namespace detail
}  // namespace eng
