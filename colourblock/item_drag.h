#pragma once
// The pointer on a waiting piece: pressed picks it up, dragging carries it one unit above the finger at the
// board's size (and aims the ghost), released places it on the ghost, puts it in the hold slot or sends it
// home.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

class Q5_H_BlockColor_BorderParentController;

class Q5_H_BlockColor_ColorItemDrag : public eng::Component,
                                      public eng::IPointerDownHandler,
                                      public eng::IInitializePotentialDragHandler,
                                      public eng::IDragHandler,
                                      public eng::IPointerUpHandler {
  public:
    // The piece's screen place when it was picked up: its depth turns the pointer into world space.
    eng::Vec3 targetScreenPoint;
    eng::Vec3 offset{0, 1, 0};
    eng::Handle<Q5_H_BlockColor_BorderParentController> borderColorController;  // the piece on this object
    std::string block_return = "Q5_H_BlockColor/AudioClip/block_return";

    void onPointerDown(eng::PointerEventData& data) override;
    void onInitializePotentialDrag(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;
    // The piece flies home: its resting place, scale and drawing order, with "block_return".
    void ResetObj();

  protected:
    void awake() override;

  private:
    eng::Vec3 pointerWorld(const eng::PointerEventData& data) const;
    bool held_ = false;
};
