#pragma once
// Scripted pointer gestures spread over frames, for tests and the program's scripted runs: each frame's
// share is handed to the input queue at the start of that frame's Input phase.
//   tap    press at the centre of the object's rect on screen, release in the next frame
//   drag   press on the first object, move in `frames` steps to the second, release a frame later
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/pointer_input.h"

namespace eng {

class GameObject;
class InputQueue;
class World;

// Where the centre of an object is on screen: its rect for UI objects (through its canvas), its position
// through the main camera for world objects. Empty when there is no way to see it.
std::optional<Vec2> screenCenterOf(const GameObject& object);

class InputScript {
  public:
    InputScript(World& world, InputQueue& queue) : world_(world), queue_(queue) {}

    // False (logged) when the path finds nothing or the object is not on screen.
    bool tap(std::string_view path, int pointerId = 0);
    bool tapObject(const GameObject& object, int pointerId = 0);
    void tapScreen(Vec2 screen, int pointerId = 0);
    bool drag(std::string_view fromPath, std::string_view toPath, int frames, int pointerId = 0);
    void dragScreen(Vec2 from, Vec2 to, int frames, int pointerId = 0);

    bool busy() const { return !frames_.empty(); }
    // Moves this frame's share into the queue (the runtime calls it in the Input phase).
    void runFrame();

  private:
    void at(size_t frame, PointerInput input);

    World& world_;
    InputQueue& queue_;
    std::deque<std::vector<PointerInput>> frames_;
};

}  // namespace eng
