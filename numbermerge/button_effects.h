#pragma once
// Press effects of the number-merge buttons: the board's jumps to 0.9 and back at once, silently; the
// panels' tweens over 0.1 s and clicks through the registry in charge.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

class Q5_3_2048_3_BtnAction : public eng::Component,
                              public eng::IPointerDownHandler,
                              public eng::IPointerUpHandler {
  public:
    float scaleNum = 0.9f;
    void onPointerDown(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;
};

class Q5_3_2048_BtnAction : public eng::Component,
                            public eng::IPointerDownHandler,
                            public eng::IPointerUpHandler {
  public:
    float scaleNum = 0.9f;
    bool canClick = true;
    void onPointerDown(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;
};
