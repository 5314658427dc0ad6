#pragma once
// Board tiles placed by hand for the cover and solver tests.
#include "tilematch/rules/layout.h"

namespace zapi::testing {

inline BoardTile tileAt(int layer, float x, float y) {
    BoardTile t;
    t.layer = layer;
    t.x = x;
    t.y = y;
    return t;
}

}  // namespace zapi::testing
