/*
 * Combines the enabled canvas groups from an object up to its root: alphas multiply, and either
 * flag stays off once one group clears it.
 */
#include "engine/ui/canvas_group.h"

namespace eng {

GroupState groupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* at = &object; at; at = at->parent()) {
        auto* group = at->getComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        // Tested after merging, so the group that stops the walk still counts itself.
        if (group->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace eng
