#pragma once
// An operation that finishes later (a load, a request, a held scene switch). Routines can await it;
// callers can poll it. Shared state so the producer and any number of waiters can hold it.
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class AsyncOp {
  public:
    AsyncOp() : state_(std::make_shared<State>()) {}

    bool isDone() const { return state_->done; }
    float progress() const { return state_->done ? 1.0f : state_->progress; }

    // Producer side.
    void setProgress(float value) const { state_->progress = value; }
    void finish() const {
        if (state_->done) return;
        state_->done = true;
        state_->progress = 1.0f;
        auto callbacks = std::move(state_->onDone);
        state_->onDone.clear();
        for (auto& callback : callbacks) callback();
    }
    // Runs at once when already done.
    void onDone(std::function<void()> callback) const {
        if (state_->done)
            callback();
        else
            state_->onDone.push_back(std::move(callback));
    }

  private:
    struct State {
        bool done = false;
        float progress = 0.0f;
        std::vector<std::function<void()>> onDone;
    };
    std::shared_ptr<State> state_;
};

}  // namespace eng
