/*
 * Gestures are expanded up front into a deque of frames, each a list of pointer inputs; runFrame()
 * passes the front list to the input queue and drops it. Positions are worked out when a gesture
 * is requested, so an object that moves afterwards is not followed. Frame numbers count from the
 * next runFrame(), so gestures added together overlap instead of running one after another.
 */
#include "engine/ui/input_script.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_queue.h"

namespace eng {

std::optional<Vec2> screenCenterOf(const GameObject& object) {
    const Transform& t = object.transform();
    if (Canvas* canvas = canvasOf(object)) {
        Vec2 corners[4];
        t.worldCorners(corners);
        // The midpoint of two opposite corners is the centre whatever the pivot or rotation.
        Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        return canvas->worldToScreen().apply(centre);
    }
    Camera* camera = Camera::main(object.world());
    if (!camera) return std::nullopt;
    return camera->worldToScreenPoint(t.position()).xy();
}

// Extends the deque with empty frames up to the index, then appends, so inputs already planned for
// that frame go first.
void InputScript::at(size_t frame, PointerInput input) {
    while (frames_.size() <= frame) frames_.emplace_back();
    frames_[frame].push_back(input);
}

void InputScript::tapScreen(Vec2 screen, int pointerId) {
    at(0, {PointerInput::Kind::Down, pointerId, screen});
    at(1, {PointerInput::Kind::Up, pointerId, screen});
}

bool InputScript::tapObject(const GameObject& object, int pointerId) {
    auto centre = screenCenterOf(object);
    if (!centre) {
        logWarn("ui: cannot tap ", object.path(), ": it is not seen by any camera or canvas");
        return false;
    }
    tapScreen(*centre, pointerId);
    return true;
}

bool InputScript::tap(std::string_view path, int pointerId) {
    GameObject* object = world_.find(path);
    if (!object) {
        logWarn("ui: cannot tap ", path, ": no such object");
        return false;
    }
    return tapObject(*object, pointerId);
}

void InputScript::dragScreen(Vec2 from, Vec2 to, int frames, int pointerId) {
    // At least one step, so a Move reaches the target before the release. With frames 4 from x 0
    // to 100, moves land at 25, 50, 75 and 100 in frames 1 to 4, and Up follows in frame 5.
    frames = std::max(frames, 1);
    at(0, {PointerInput::Kind::Down, pointerId, from});
    for (int i = 1; i <= frames; ++i) {
        at(i, {PointerInput::Kind::Move, pointerId, Vec2::lerp(from, to, static_cast<float>(i) / frames)});
    }
    at(frames + 1, {PointerInput::Kind::Up, pointerId, to});
}

bool InputScript::drag(std::string_view fromPath, std::string_view toPath, int frames, int pointerId) {
    GameObject* from = world_.find(fromPath);
    GameObject* to = world_.find(toPath);
    auto start = from ? screenCenterOf(*from) : std::nullopt;
    auto end = to ? screenCenterOf(*to) : std::nullopt;
    if (!start || !end) {
        logWarn("ui: cannot drag from ", fromPath, " to ", toPath, ": an end is missing or off screen");
        return false;
    }
    dragScreen(*start, *end, frames, pointerId);
    return true;
}

void InputScript::runFrame() {
    if (frames_.empty()) return;
    for (const PointerInput& input : frames_.front()) queue_.push(input);
    frames_.pop_front();
}

}  // namespace eng
