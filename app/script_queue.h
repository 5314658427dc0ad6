#pragma once
// The order a parsed script runs in. Inputs run before a frame's step, outputs after it; an await is an
// output that holds both until it is met, and when it is met late every later step moves by the delay, so
// a script can wait for a screen instead of guessing how many frames it takes to appear.
#include <cstddef>
#include <vector>

#include "app/script.h"

namespace app {

class ScriptQueue {
  public:
    ScriptQueue() = default;
    explicit ScriptQueue(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

    // The frame a step runs at: its own frame plus the delays of the awaits before it.
    int dueFrame(const ScriptStep& step) const { return step.frame + delay_; }

    // The next input step due by `frame` (taken off the queue), or null. Never passes a pending await.
    const ScriptStep* takeInput(int frame);
    // The next output step due by `frame`, awaits included, left on the queue; null when none is due.
    const ScriptStep* peekOutput(int frame);
    // Takes the step peekOutput gave. For an await, `frame` is when it ended: later steps move by the delay.
    void popOutput(int frame);

    // An await's wait has run out by `frame`.
    bool awaitTimedOut(const ScriptStep& step, int frame) const;
    bool done() const { return nextInput_ >= steps_.size() && nextOutput_ >= steps_.size(); }

  private:
    static bool isInput(ScriptAction action);

    std::vector<ScriptStep> steps_;
    size_t nextInput_ = 0;
    size_t nextOutput_ = 0;
    int delay_ = 0;
};

}  // namespace app
