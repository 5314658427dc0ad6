#pragma once
// A fading ribbon behind a moving UI object (registered as "Trail"): the object's path over the last `time`
// seconds is drawn as joined strips, `startWidth` wide and `startColor` at the object, narrowing to
// `endWidth` and fading to `endColor` at the oldest point. With a sprite, a row of that sprite is stamped
// along the path instead (a sequence of sprites). Points are taken in lateUpdate, after tweens have moved
// the object, at least minVertexDistance apart. The path is kept in world space, so moving or
// re-parenting the object leaves the trail where it was drawn.
#include <string>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

class Trail : public Graphic {
  public:
    Trail() { raycastTarget = false; }

    float time = 0.5f;  // seconds a point lives
    float startWidth = 20;
    float endWidth = 0;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 2;  // world units
    bool emitting = true;
    std::string sprite;  // empty: a solid ribbon

    // Forgets the path (before moving the object somewhere else without a streak).
    void clear() { points_.clear(); }
    size_t pointCount() const { return points_.size(); }
    // Point i (0 = oldest) as world position and age in seconds.
    Vec2 pointPosition(size_t i) const { return points_[i].position; }
    float pointAge(size_t i) const;
    // 0 at the head, 1 at the end of life.
    float widthAt(float ageFraction) const { return lerpF(startWidth, endWidth, clamp01(ageFraction)); }
    Color colorAt(float ageFraction) const { return Color::lerp(startColor, endColor, clamp01(ageFraction)); }

    void draw(DrawContext& context) override;

  protected:
    void onEnable() override { clear(); }
    void lateUpdate() override;

  private:
    struct Point {
        Vec2 position;
        double born = 0;
    };
    double now() const;
    void drawStrip(DrawContext& context, const TextureRef& texture, Vec2 from, Vec2 to, float widthPixels,
                   Color tint);

    std::vector<Point> points_;
};

}  // namespace eng
