#include "app/script_queue.h"

namespace app {

bool ScriptQueue::isInput(ScriptAction action) {
    return action == ScriptAction::Tap || action == ScriptAction::TapAt || action == ScriptAction::Drag ||
           action == ScriptAction::DragAt;
}

const ScriptStep* ScriptQueue::takeInput(int frame) {
    while (nextInput_ < steps_.size()) {
        const ScriptStep& step = steps_[nextInput_];
        if (dueFrame(step) > frame) return nullptr;
        // An await the outputs have not passed yet holds every input after it.
        if (step.action == ScriptAction::Await && nextInput_ >= nextOutput_) return nullptr;
        ++nextInput_;
        if (isInput(step.action)) return &step;
    }
    return nullptr;
}

const ScriptStep* ScriptQueue::peekOutput(int frame) {
    while (nextOutput_ < steps_.size()) {
        const ScriptStep& step = steps_[nextOutput_];
        if (dueFrame(step) > frame) return nullptr;
        if (!isInput(step.action)) return &step;
        // An input the input pass has not run yet (it came due in this frame's step) waits for it.
        if (nextOutput_ >= nextInput_) return nullptr;
        ++nextOutput_;
    }
    return nullptr;
}

void ScriptQueue::popOutput(int frame) {
    if (nextOutput_ >= steps_.size()) return;
    const ScriptStep& step = steps_[nextOutput_++];
    if (step.action == ScriptAction::Await && frame > dueFrame(step)) delay_ += frame - dueFrame(step);
}

bool ScriptQueue::awaitTimedOut(const ScriptStep& step, int frame) const {
    const int wait = step.numbers.empty() ? kDefaultAwaitFrames : static_cast<int>(step.numbers[0]);
    return frame - dueFrame(step) >= wait;
}

}  // namespace app
