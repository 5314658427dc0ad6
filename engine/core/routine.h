#pragma once
// Routines: C++20 coroutines that wait on small things (seconds, a frame, a condition, an operation,
// another routine). The world resumes them once per frame in its routine phase.
//
//   eng::Routine Panel::fadeOut() { co_await eng::waitSeconds(0.3f); close(); }
//   startRoutine(fadeOut());
//
// Write routines as member functions or free functions taking arguments by value: a coroutine lambda's
// captures die with the lambda object.
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/async.h"

namespace eng {

enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, Until, Operation, Child };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;     // Seconds / RealtimeSeconds: the duration asked for
    double resumeAt = -1;  // filled in by the scheduler when the wait begins
    std::function<bool()> until;
    AsyncOp operation;
    std::coroutine_handle<> child;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership (the scheduler keeps the frame from then on).
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child; the parent resumes when it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> parent) {
        parent.promise().wait = WaitRequest{};
        parent.promise().wait.kind = WaitKind::Child;
        parent.promise().wait.child = release();
    }
    void await_resume() const noexcept {}

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that records its wait request in the awaiting routine.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        routine.promise().wait = std::move(request);
    }
    void await_resume() const noexcept {}
};

inline WaitRequest makeWait(WaitKind kind) {
    WaitRequest request;
    request.kind = kind;
    return request;
}
inline WaitAwaiter nextFrame() {
    return {makeWait(WaitKind::NextFrame)};
}
// Scaled game time (a time scale of 0 holds the routine).
inline WaitAwaiter waitSeconds(float seconds) {
    WaitRequest request = makeWait(WaitKind::Seconds);
    request.seconds = seconds;
    return {std::move(request)};
}
inline WaitAwaiter waitSecondsRealtime(float seconds) {
    WaitRequest request = makeWait(WaitKind::RealtimeSeconds);
    request.seconds = seconds;
    return {std::move(request)};
}
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
    WaitRequest request = makeWait(WaitKind::Until);
    request.until = std::move(condition);
    return {std::move(request)};
}
inline WaitAwaiter waitWhile(std::function<bool()> condition) {
    return waitUntil([condition = std::move(condition)] { return !condition(); });
}
inline WaitAwaiter waitFor(AsyncOp operation) {
    WaitRequest request = makeWait(WaitKind::Operation);
    request.operation = std::move(operation);
    return {std::move(request)};
}

}  // namespace eng
