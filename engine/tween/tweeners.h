#pragma once
// Property writers behind the tween shortcuts: a value from a start to an end through getter and setter,
// and a blend writer that adds its change to whatever else moves the same property.
#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace eng {

// The value types a tween can drive.
template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, int> || std::same_as<V, Vec2> ||
    std::same_as<V, Vec3> || std::same_as<V, Color>;

namespace detail {

// Linear blend that extrapolates past t = 1 (incremental loops and overshooting eases rely on it).
inline float tweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int tweenLerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
inline Vec2 tweenLerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 tweenLerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color tweenLerp(const Color& a, const Color& b, float t) {
    return Color::lerp(a, b, t);
}

inline float tweenAdd(float a, float b) {
    return a + b;
}
inline int tweenAdd(int a, int b) {
    return a + b;
}
inline Vec2 tweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 tweenAdd(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color tweenAdd(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <TweenValue V>
class PropertyTweener final : public Tweener {
  public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;
    // Adjusts the captured ends (a rotation picks its shortest way round here).
    using EndsHook = std::function<void(V& from, V& to)>;

    PropertyTweener(Getter getter, Setter setter, V end, EndsHook endsHook = {})
        : get_(std::move(getter)), set_(std::move(setter)), end_(end), endsHook_(std::move(endsHook)) {}

    void capture(bool relative) override {
        from_ = get_();
        to_ = relative ? tweenAdd(from_, end_) : end_;
        if (endsHook_) endsHook_(from_, to_);
    }
    void apply(float eased, int passesDone) override {
        set_(tweenLerp(from_, to_, eased + static_cast<float>(passesDone)));
    }

  private:
    Getter get_;
    Setter set_;
    V end_{}, from_{}, to_{};
    EndsHook endsHook_;
};

// Adds `by` over the tween by writing only its own change each frame, so two blend moves (or a blend
// move and a plain one) on the same object add up instead of fighting.
template <class V>
requires std::same_as<V, float> || std::same_as<V, Vec3>
class BlendTweener final : public Tweener {
  public:
    BlendTweener(std::function<V()> getter, std::function<void(V)> setter, V by)
        : get_(std::move(getter)), set_(std::move(setter)), by_(by) {}

    void capture(bool) override { applied_ = V{}; }
    void apply(float eased, int passesDone) override {
        V wanted = by_ * (eased + static_cast<float>(passesDone));
        set_(get_() + (wanted - applied_));
        applied_ = wanted;
    }

  private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V by_{}, applied_{};
};

}  // namespace detail
}  // namespace eng
