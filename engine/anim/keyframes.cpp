/*
 * Turns curve names into KeyCurve values and bends the segment fraction that KeyTrack::sample uses
 * to blend two keys.
 */
#include "engine/anim/keyframes.h"

#include <cmath>

namespace eng {

std::optional<KeyCurve> keyCurveFromName(std::string_view name) {
    if (name == "linear") return KeyCurve::Linear;
    if (name == "step") return KeyCurve::Step;
    if (name == "ease") return KeyCurve::Ease;
    if (name == "easeIn") return KeyCurve::EaseIn;
    if (name == "easeOut") return KeyCurve::EaseOut;
    return std::nullopt;
}

float shapeCurve(KeyCurve curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case KeyCurve::Linear:
            return t;
        case KeyCurve::Step:
            return t >= 1.0f ? 1.0f : 0.0f;
        case KeyCurve::Ease:
            // Half a cosine wave, slow at both ends: 0.25 gives about 0.146 and 0.5 gives 0.5.
            return 0.5f - 0.5f * std::cos(t * kPi);
        case KeyCurve::EaseIn:
            return t * t;
        case KeyCurve::EaseOut:
            // EaseIn mirrored, fast at first: 0.5 gives 0.75.
            return 1.0f - (1.0f - t) * (1.0f - t);
    }
    return t;
}

}  // namespace eng
