/*
 * Forwards one pointer-down as clicks to the other objects a raycast finds at the same position,
 * passing the same event data along.
 */
#include "framework/ui_click_permeate.h"

#include "engine/ui/execute_events.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/raycast.h"

void VoskarSDK_UIClickPermeate::onPointerDown(eng::PointerEventData& data) {
    std::vector<eng::RaycastResult> hits = eng::raycastAll(world(), data.position);
    if (hits.empty()) return;
    eng::GameObject* top = data.currentRaycast.gameObject;
    int sent = 0;
    for (const eng::RaycastResult& hit : hits) {
        if (!hit.gameObject || hit.gameObject == top) continue;
        eng::executeHierarchy<eng::IPointerClickHandler>(hit.gameObject, data,
                                                         &eng::IPointerClickHandler::onPointerClick);
        ++sent;
        // The count covers hits tried, whether or not a handler took the click; a permeateNum of 0
        // or less sets no limit.
        if (!isPermeateAll && permeateNum > 0 && sent >= permeateNum) break;
    }
}
