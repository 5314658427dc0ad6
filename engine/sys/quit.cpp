/*
 * Keeps the quit request in one atomic flag, shared by game code and the signal handler.
 */
#include "engine/sys/quit.h"

#include <signal.h>

#include <atomic>

namespace eng {
namespace {

// Atomic (lock-free) so a signal handler may set it.
std::atomic<bool> quitFlag{false};

}  // namespace

void requestQuit() {
    quitFlag.store(true);
}
bool quitRequested() {
    return quitFlag.load();
}
void clearQuitRequest() {
    quitFlag.store(false);
}

void installQuitSignals() {
    static_assert(std::atomic<bool>::is_always_lock_free);
    struct sigaction action {};
    action.sa_handler = [](int) { quitFlag.store(true); };
    sigemptyset(&action.sa_mask);
    // Lets interruptible system calls such as read resume after the handler instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace eng
