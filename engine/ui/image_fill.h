#pragma once
// Geometry of filled images, in the image's unit square (u right, v up).
//   Horizontal  origin 0 = left, 1 = right
//   Vertical    origin 0 = bottom, 1 = top
//   Radial360   origin 0 = bottom, 1 = right, 2 = top, 3 = left; sweeps from the origin, clockwise or not
#include "engine/core/math.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

// The visible part of the unit square for a linear fill (empty for amount 0).
Rect linearFillRect(const FillSpec& fill);
// Whether the point uv lies in the visible part (any method).
bool fillContains(const FillSpec& fill, Vec2 uv);

}  // namespace eng
