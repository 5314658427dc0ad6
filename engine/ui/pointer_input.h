#pragma once
// One raw pointer happening, in screen pixels (origin bottom-left, y up). Pointer 0 is the mouse,
// touches are 1 and up.
#include "engine/core/math.h"

namespace eng {

struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    int pointerId = 0;
    Vec2 position;
};

}  // namespace eng
