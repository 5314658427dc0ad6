/*
 * Moves a value along a path at even speed for evenly rising progress. capture() must run before
 * apply(): it reads the start value, flattens the path into a polyline and stores the running
 * length at each vertex. apply() then has pointAt() turn progress into a distance along those
 * lengths and passes the point to the setter.
 */
#include "engine/tween/path_tweener.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng::detail {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

PathTweener::PathTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                         std::vector<Vec3> points, PathType type, int resolution)
    : get_(std::move(getter)),
      set_(std::move(setter)),
      points_(std::move(points)),
      type_(type),
      resolution_(resolution) {
    // At least one step is needed, since the sampling divides by this number.
    if (resolution_ < 1) {
        logWarn("path tween resolution ", resolution_, " is below 1; using 10");
        resolution_ = 10;
    }
}

void PathTweener::capture(bool relative) {
    Vec3 start = get_();
    std::vector<Vec3> way{start};
    // Relative points are offsets from the start, not from the preceding point. points_ itself
    // stays unchanged, so a later capture can begin elsewhere.
    for (Vec3 p : points_) way.push_back(relative ? start + p : p);

    polyline_.clear();
    if (type_ == PathType::Linear || way.size() < 3) {
        polyline_ = way;
    } else {
        // The ends repeat so the curve starts and stops exactly on the first and last points.
        polyline_.push_back(way.front());
        // Samples start at step 1 because the previous segment already added its end. Three points
        // at resolution 10 give 1 + 2 * 10 = 21 vertices.
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            Vec3 p0 = way[i == 0 ? 0 : i - 1], p1 = way[i], p2 = way[i + 1];
            Vec3 p3 = way[std::min(i + 2, way.size() - 1)];
            for (int s = 1; s <= resolution_; ++s)
                polyline_.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / resolution_));
        }
    }
    lengths_.assign(polyline_.size(), 0.0f);
    for (size_t i = 1; i < polyline_.size(); ++i)
        lengths_[i] = lengths_[i - 1] + Vec3::distance(polyline_[i - 1], polyline_[i]);
}

Vec3 PathTweener::pointAt(float fraction) const {
    if (polyline_.empty()) return {};
    // With no length to travel, the point stays at the front until progress reaches 1.
    if (polyline_.size() == 1 || length() <= 0) return fraction < 1 ? polyline_.front() : polyline_.back();
    // With lengths 0, 3, 7, a fraction of 0.5 is distance 3.5: the second segment, (3.5 - 3) / 4 =
    // 0.125 of the way along.
    float distance = fraction * length();
    // Segment whose end lies at or beyond the distance; the first and last segments extend outwards.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, distance);
    size_t end = static_cast<size_t>(it - lengths_.begin());
    size_t begin = end - 1;
    // Skip zero-length segments (repeated points) so the division below is safe.
    while (begin > 0 && lengths_[end] - lengths_[begin] <= 0) --begin;
    float span = lengths_[end] - lengths_[begin];
    if (span <= 0) return polyline_[end];
    return Vec3::lerp(polyline_[begin], polyline_[end], (distance - lengths_[begin]) / span);
}

void PathTweener::apply(float eased, int passesDone) {
    // Each finished pass shifts the path by its start-to-end vector, so the next continues where
    // the last ended.
    Vec3 offset =
        passesDone > 0 ? (polyline_.back() - polyline_.front()) * static_cast<float>(passesDone) : Vec3{};
    set_(pointAt(eased) + offset);
}

}  // namespace eng::detail
