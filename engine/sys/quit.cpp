#include "engine/sys/quit.h"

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

}  // namespace eng
