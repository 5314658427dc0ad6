/*
 * Turns SDL mouse and finger events, or points in reference coordinates, into pointer inputs in
 * one pending list. SDL positions go from window coordinates through the optional renderer mapping
 * and then a vertical flip, while reference positions are converted by Screen. Inputs keep their
 * arrival order until take() hands over the whole batch.
 */
#include "engine/ui/input_queue.h"

#include <SDL.h>

#include "engine/gfx/renderer.h"
#include "engine/sys/screen.h"

namespace eng {

namespace {
// SDL counts y down from the top, screen positions count it up from the bottom. On a 1280 high
// screen, an area y of 100 becomes 1180.
Vec2 windowToScreen(Vec2 window, const Renderer* renderer) {
    Vec2 area = renderer ? renderer->windowToScreenArea(window) : window;
    return {area.x, static_cast<float>(Screen::height()) - area.y};
}

// SDL reports finger positions as fractions of the window, so they are scaled by the window size,
// or by the screen size when the window id finds no window.
Vec2 fingerToWindow(const SDL_TouchFingerEvent& finger) {
    int w = Screen::width(), h = Screen::height();
    if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) SDL_GetWindowSize(window, &w, &h);
    return {finger.x * w, finger.y * h};
}
}  // namespace

void InputQueue::pointerDownReference(Vec2 reference, int pointerId) {
    pointerDown(Screen::referenceToScreen(reference), pointerId);
}

void InputQueue::pointerMoveReference(Vec2 reference, int pointerId) {
    pointerMove(Screen::referenceToScreen(reference), pointerId);
}

void InputQueue::pointerUpReference(Vec2 reference, int pointerId) {
    pointerUp(Screen::referenceToScreen(reference), pointerId);
}

bool InputQueue::handleSdlEvent(const SDL_Event& event, const Renderer* renderer) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as emulated mouse events; the finger events already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            Vec2 at = windowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                     renderer);
            push({event.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Down : PointerInput::Kind::Up, 0,
                  at});
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            pointerMove(windowToScreen(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, renderer));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            PointerInput::Kind kind = event.type == SDL_FINGERDOWN ? PointerInput::Kind::Down
                                      : event.type == SDL_FINGERUP ? PointerInput::Kind::Up
                                                                   : PointerInput::Kind::Move;
            // Adding 1 keeps touches clear of the mouse's id 0; the mask bounds ids to 1 through
            // 65536.
            int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xffff);
            push({kind, id, windowToScreen(fingerToWindow(event.tfinger), renderer)});
            return true;
        }
        default:
            return false;
    }
}

std::vector<PointerInput> InputQueue::take() {
    std::vector<PointerInput> out;
    // Swapping empties pending_, so an input is delivered in one batch and later pushes start the
    // next.
    out.swap(pending_);
    return out;
}

}  // namespace eng
