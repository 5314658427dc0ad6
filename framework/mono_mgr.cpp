#include "framework/mono_mgr.h"

void MonoControllerBase::removeLast(List& list, const VoskarSDK_Action<>& fun) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->sameAs(fun)) {
            list.erase(std::next(it).base());
            return;
        }
    }
}

void MonoControllerBase::callAll(const List& list) {
    if (list.empty()) return;
    const List snapshot = list;
    for (const auto& fun : snapshot) fun();
}
