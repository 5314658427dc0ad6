#pragma once
// Key-framed values sampled by time. A key's curve shapes the segment that starts at it, so a "step"
// key holds its value until the next key and an "ease" key eases into the next one.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class KeyCurve { Linear, Step, Ease, EaseIn, EaseOut };

// Empty for unknown names.
std::optional<KeyCurve> keyCurveFromName(std::string_view name);
// Maps the segment fraction t (0..1) through the curve.
float shapeCurve(KeyCurve curve, float t);

template <class V>
struct Keyframe {
    float time = 0;
    V value{};
    KeyCurve curve = KeyCurve::Linear;
};

template <class V>
V lerpValue(const V& from, const V& to, float t) {
    return from + (to - from) * t;
}

// Keys sorted by time. Before the first key the first value holds, after the last the last.
template <class V>
struct KeyTrack {
    std::vector<Keyframe<V>> keys;

    bool empty() const { return keys.empty(); }
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    V sample(float time) const {
        if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        size_t next = 1;
        while (keys[next].time < time) ++next;
        const Keyframe<V>& from = keys[next - 1];
        const Keyframe<V>& to = keys[next];
        float span = to.time - from.time;
        float t = span > 0 ? (time - from.time) / span : 1.0f;
        return lerpValue(from.value, to.value, shapeCurve(from.curve, t));
    }
};

}  // namespace eng
