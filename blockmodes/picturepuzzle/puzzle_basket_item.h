#pragma once
// A picture-puzzle piece: its matrix drawn from pooled cells, centred on its origin. It waits in the
// basket at 0.37, rides 160 units above the finger at 0.85 while dragged (lifted off the stage when it lay
// there), and hands the drop to the controller.
#include "blockmodes/picturepuzzle/rules/puzzle_level.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

class Q5_BPuzzle_Game;

class Q5_BPuzzle_BasketItem : public eng::Component,
                              public eng::IBeginDragHandler,
                              public eng::IDragHandler,
                              public eng::IEndDragHandler,
                              public eng::IPointerClickHandler {
  public:
    puzzle::Grid data;
    float width = 74.5f;
    Q5_BPuzzle_Game* stage = nullptr;
    float ox = 0;
    float oy = 0;
    bool moving = false;

    int rows() const { return static_cast<int>(data.size()); }
    int cols() const { return data.empty() ? 0 : static_cast<int>(data.front().size()); }
    // The anchor (centre of matrix position 0, 0) in the piece's frame.
    eng::Vec2 anchor() const;

    void init();
    void recycNd(bool hideSelf);

    void onBeginDrag(eng::PointerEventData& event) override;
    void onDrag(eng::PointerEventData& event) override;
    void onEndDrag(eng::PointerEventData& event) override;
    void onPointerClick(eng::PointerEventData&) override {}

  private:
    void followPointer(const eng::PointerEventData& event);
    bool dragging_ = false;  // this drag began while play was on; only such a drag ends in a drop
};
