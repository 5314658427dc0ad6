#pragma once
// A dimming overlay with a clear hole, for tutorials: the rect is covered with `color` except the hole
// (a rect or a circle), and touches hit the overlay everywhere but the hole, so only the highlighted
// control behind it can be pressed. With `feather` the dim fades in over that many units outside the hole,
// so the cut-out has a soft edge; touches still pass only through the hole itself.
#include "engine/ui/graphic.h"

namespace eng {

enum class HoleShape { Rect, Circle };

class HoleMask : public Graphic {
  public:
    HoleMask() { color = {0, 0, 0, 0.6f}; }

    HoleShape shape = HoleShape::Rect;
    Vec2 holeCenter;          // local space of this object
    Vec2 holeSize{100, 100};  // circle: diameter = holeSize.x
    float feather = 0;        // width of the soft edge, in local units

    // A circular hole of `radius` at `center` (local space), set from code.
    void setCircle(Vec2 center, float radius);

    // Puts the hole over target's rect (padding grows it on each side).
    void setHoleAround(const GameObject& target, float padding = 0);
    bool insideHole(Vec2 local) const;

    void draw(DrawContext& context) override;
    bool raycastHit(Vec2 screenPoint, const Affine& worldToScreen) const override;
};

}  // namespace eng
