#pragma once
// Mouse wheel for scroll views: the event system has no wheel event, so the program hands SDL wheel
// motion here with the mouse position; the nearest ScrollRect above what is under the pointer scrolls.
#include "engine/core/math.h"

namespace eng {

class World;

// True when a scroll view took it. screenPoint: screen pixels, y up; wheelDelta: SDL's steps.
bool sendScrollWheel(World& world, Vec2 screenPoint, Vec2 wheelDelta);

}  // namespace eng
