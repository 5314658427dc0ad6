#pragma once
// Turns pointer input into handler calls (event_handlers.h):
//   down   pointer-down to the nearest down handler above the hit (else the click handler takes the
//          press); the nearest drag handler is remembered and gets onInitializePotentialDrag; selection
//          moves to the nearest select handler
//   move   enter/exit as the hovered chain changes; once pressed and moved past the drag threshold
//          (dragThreshold reference pixels, scaled with the screen width) begin-drag, then drag; a drag
//          cancels the click (the press gets its pointer-up at once if it is not the dragged object)
//   up     pointer-up to the press, click when the press is still eligible and the click handler under the
//          pointer is the pressed object, drop and end-drag when dragging; a lifted touch also exits
// With multiTouch off only the first pressed pointer counts until it is released.
#include <map>

#include "engine/core/handle.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/pointer_input.h"

namespace eng {

class World;

class EventSystem {
  public:
    explicit EventSystem(World& world) : world_(world) {}

    bool multiTouch = true;
    float dragThreshold = 10;  // reference pixels
    double doubleClickSeconds = 0.3;

    void process(const PointerInput& input);
    // Once per frame: pointers resting over objects that moved get enter/exit, and over-handlers run.
    void update();

    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object);
    // True when the pointer currently rests over a UI graphic.
    bool isPointerOverUi(int pointerId = 0) const;
    const PointerEventData* pointer(int pointerId) const;
    float dragThresholdPixels() const;

  private:
    void press(PointerEventData& data);
    void move(PointerEventData& data, Vec2 position);
    // forget: a lifted touch's state is dropped (data is invalid afterwards).
    void release(PointerEventData& data, bool allowClick, bool forget = true);
    void hover(PointerEventData& data, GameObject* target);
    void raycast(PointerEventData& data);

    World& world_;
    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
    int activePointer_ = -1;  // single-touch mode: the pointer that holds the press
};

}  // namespace eng
