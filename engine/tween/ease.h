#pragma once
// Easing curves: map a tween's linear progress t in 0..1 to the eased progress. The built-in curves follow
// Robert Penner's equations; every built-in curve gives exactly 0 at t = 0 and exactly 1 at t = 1.
#include <functional>

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that names none: OutQuad. Sequences default
// to Linear so that their children's own eases show through unchanged.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr Ease kDefaultSequenceEase = Ease::Linear;
// Penner's overshoot for the Back curves (about 10 % past the end).
constexpr float kBackOvershoot = 1.70158f;

// A custom curve; it is not clamped, so it may overshoot or end away from 1 on purpose.
using EaseCurve = std::function<float(float)>;

// Eased progress of t (clamped to 0..1) on a built-in curve; overshoot only affects the Back curves.
float evaluateEase(Ease ease, float t, float overshoot = kBackOvershoot);

// The name of a curve ("OutQuad"); parseEase reads it back (false when unknown, out unchanged).
const char* easeName(Ease ease);
bool parseEase(const char* name, Ease& out);

}  // namespace eng
