#pragma once
// The board's pointer handler: press and drag aim a column (the preview follows), release fires.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class Q5_3_2048_3_TouchListen : public eng::Component,
                                public eng::IPointerDownHandler,
                                public eng::IPointerUpHandler,
                                public eng::IDragHandler {
  public:
    int colCount = -1;
    int permeateNum = 1;
    void onPointerDown(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
};
