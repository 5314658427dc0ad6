/*
 * Finds the scroll view for a wheel turn by climbing from the front raycast hit through its
 * parents; inactive or disabled views are passed over, so an enabled one further up can take it.
 */
#include "engine/ui/scroll_wheel.h"

#include "engine/core/world.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_rect.h"

namespace eng {

bool sendScrollWheel(World& world, Vec2 screenPoint, Vec2 wheelDelta) {
    auto hits = raycastAll(world, screenPoint);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (GameObject* at = hits.front().gameObject; at; at = at->parent()) {
        auto* view = at->getComponent<ScrollRect>();
        if (view && view->isActiveAndEnabled()) {
            view->scroll(wheelDelta);
            return true;
        }
    }
    return false;
}

}  // namespace eng
