#pragma once
// Pointer input waiting for the next Input phase: from SDL (the mouse as pointer 0, touches as 1 and up)
// or fed by tests and scripts at screen pixels or at reference coordinates (720 wide, y up).
#include <vector>

#include "engine/ui/pointer_input.h"

union SDL_Event;

namespace eng {

class Renderer;

class InputQueue {
  public:
    void push(const PointerInput& input) { pending_.push_back(input); }
    void pointerDown(Vec2 screen, int pointerId = 0) { push({PointerInput::Kind::Down, pointerId, screen}); }
    void pointerMove(Vec2 screen, int pointerId = 0) { push({PointerInput::Kind::Move, pointerId, screen}); }
    void pointerUp(Vec2 screen, int pointerId = 0) { push({PointerInput::Kind::Up, pointerId, screen}); }
    void pointerDownReference(Vec2 reference, int pointerId = 0);
    void pointerMoveReference(Vec2 reference, int pointerId = 0);
    void pointerUpReference(Vec2 reference, int pointerId = 0);

    // Translates SDL mouse and finger events (others are ignored; returns whether it was one of them).
    // Window positions go through the renderer's letter-box mapping when one is given.
    bool handleSdlEvent(const SDL_Event& event, const Renderer* renderer);

    std::vector<PointerInput> take();
    bool empty() const { return pending_.empty(); }

  private:
    std::vector<PointerInput> pending_;
};

}  // namespace eng
