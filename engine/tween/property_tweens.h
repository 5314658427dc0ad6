#pragma once
// Tweens of any value through a getter and a setter, and of a bare value handed to a callback.
//
//   eng::tweenTo([this] { return shown_; }, [this](float v) { setShown(v); }, 20.0f, 1.0f)
//       .setEase(eng::Ease::Linear).setTarget(handleAs<StarBox>());
//
// Bind such a tween to its owner with setTarget when the getter or setter reaches into an object.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/tween/tweeners.h"

namespace eng {

// From the getter's value when the tween starts to `to` (an int tween rounds to the nearest whole number).
template <TweenValue V, class Getter, class Setter>
requires std::is_invocable_r_v<V, Getter> && std::is_invocable_v<Setter, V> Tween tweenTo(Getter getter,
                                                                                          Setter setter, V to,
                                                                                          float duration) {
    auto tweener = std::make_unique<detail::PropertyTweener<V>>(std::move(getter), std::move(setter), to);
    return detail::startTween(std::move(tweener), duration);
}

// From `from` to `to`, each step's value handed to onValue (a number roll on a label).
template <TweenValue V, class OnValue>
requires std::is_invocable_v<OnValue, V> Tween tweenValue(V from, V to, float duration, OnValue onValue) {
    return tweenTo([from] { return from; }, std::move(onValue), to, duration);
}

}  // namespace eng
