#pragma once
// Motion along a path that starts where the object is when the tween plays and runs through the given
// points at constant speed (distance along the path follows the eased progress).
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace eng {

enum class PathType {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

namespace detail {

class PathTweener final : public Tweener {
  public:
    PathTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points,
                PathType type, int resolution);

    void capture(bool relative) override;
    void apply(float eased, int passesDone) override;

    // The polyline the path was flattened to (start point first); filled by capture().
    const std::vector<Vec3>& polyline() const { return polyline_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Point at a fraction of the length; fractions outside 0..1 run on along the end segments.
    Vec3 pointAt(float fraction) const;

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Vec3> points_;
    PathType type_;
    int resolution_;
    std::vector<Vec3> polyline_;
    std::vector<float> lengths_;  // distance from the start to each polyline point
};

// Uniform Catmull-Rom point between p1 and p2.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace detail
}  // namespace eng
