#pragma once
// The three sizes layout reads from an object on one axis (0 = width, 1 = height):
//   min        never shrink below
//   preferred  the size it asks for (never below min)
//   flexible   its share of space left over once everyone has their preferred size
// Sources are a LayoutElement (priority layoutPriority), a layout group on the object (its children's
// sizes), a Text (its measured text) and an Image with a sprite (the sprite's design size), all priority 0.
// Per value the highest priority that sets it wins; among equals the largest value.
#include "engine/core/math.h"

namespace eng {

class GameObject;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

LayoutSizes layoutSizesOf(const GameObject& object, int axis);
// True for an object a parent group leaves out: inactive, not a rect object, or ignoreLayout.
bool ignoredByLayout(const GameObject& object);

inline float axisValue(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void setAxisValue(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace eng
