/*
 * Runs the listener lists from a copy, so a listener added during a pass is first called in the
 * next one, and one removed during a pass can still get its call in that pass.
 */
#include "framework/mono_mgr.h"

void MonoControllerBase::removeLast(List& list, const VoskarSDK_Action<>& fun) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->sameAs(fun)) {
            // std::next(it).base() is the forward iterator to the same element as the reverse
            // iterator.
            list.erase(std::next(it).base());
            return;
        }
    }
}

void MonoControllerBase::callAll(List& list) {
    if (list.empty()) return;
    const List snapshot = list;
    bool anyGone = false;
    for (const auto& fun : snapshot) {
        if (fun.alive())
            fun();
        else
            anyGone = true;
    }
    if (anyGone) std::erase_if(list, [](const VoskarSDK_Action<>& fun) { return !fun.alive(); });
}
