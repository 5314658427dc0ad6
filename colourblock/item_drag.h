#pragma once
// The pointer on a waiting piece: pressed picks it up, dragging carries it one unit above the finger at the
// board's size (and aims the ghost), released places it on the ghost, puts it in the hold slot or sends it
// home.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

class Q5_H_BlockColor_ColorItemDrag : public eng::Component,
                                      public eng::IPointerDownHandler,
                                      public eng::IInitializePotentialDragHandler,
                                      public eng::IDragHandler,
                                      public eng::IPointerUpHandler {
  public:
    eng::Vec3 offset{0, 1, 0};

    void onPointerDown(eng::PointerEventData& data) override;
    void onInitializePotentialDrag(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;

  private:
    eng::Vec3 pointerWorld(const eng::PointerEventData& data) const;
    bool held_ = false;
};
