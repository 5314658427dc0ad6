#pragma once
// Lets a touch on one UI element also reach the elements beneath it: on pointer-down, every other element
// under the pointer (front to back, the top one skipped) gets a click, all of them or the first
// permeateNum when isPermeateAll is off.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class VoskarSDK_UIClickPermeate : public eng::Component, public eng::IPointerDownHandler {
  public:
    bool isPermeateAll = true;
    int permeateNum = 1;
    void onPointerDown(eng::PointerEventData& data) override;
};
