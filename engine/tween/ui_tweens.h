#pragma once
// Tweens of UI widget properties, written against the accessors a widget offers rather than against the
// widget classes, so any component with the matching pair works:
//   color()/setColor(Color)                       tweenColor, tweenFade (colour alpha)
//   alpha()/setAlpha(float)                       tweenFade (a fade group; wins over color when both exist)
//   fillAmount()/setFillAmount(float)             tweenFillAmount
//   normalizedPosition()/setNormalizedPosition(Vec2)  tweenScrollPosition, ...Horizontal, ...Vertical
// Each tween is bound to the widget through its handle and ends when the widget is destroyed.
// Alpha and fill are written clamped to 0..1, so a fade "to -1" is invisible halfway through.
#include <algorithm>
#include <concepts>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/tween/property_tweens.h"

namespace eng {

template <class T>
concept HasColor = requires(T& widget, Color c) {
    { widget.color() } -> std::convertible_to<Color>;
    widget.setColor(c);
};
template <class T>
concept HasAlpha = requires(T& widget, float a) {
    { widget.alpha() } -> std::convertible_to<float>;
    widget.setAlpha(a);
};
template <class T>
concept HasFillAmount = requires(T& widget, float f) {
    { widget.fillAmount() } -> std::convertible_to<float>;
    widget.setFillAmount(f);
};
template <class T>
concept HasNormalizedPosition = requires(T& widget, Vec2 p) {
    { widget.normalizedPosition() } -> std::convertible_to<Vec2>;
    widget.setNormalizedPosition(p);
};

namespace detail {
template <class T, class V, class Get, class Set>
Tween widgetTween(const Handle<T>& widget, V to, float duration, Get get, Set set) {
    // The raw pointer is safe: the core checks the bound widget is alive before every read or write.
    T* raw = widget.get();
    return tweenTo([raw, get] { return get(*raw); }, [raw, set](V v) { set(*raw, v); }, to, duration)
        .setTarget(widget);
}
}  // namespace detail

template <HasColor T>
Tween tweenColor(const Handle<T>& widget, Color to, float duration) {
    return detail::widgetTween(
        widget, to, duration, [](T& w) { return Color(w.color()); },
        [](T& w, Color c) { w.setColor(c.withAlpha(clamp01(c.a))); });
}

template <class T>
requires HasAlpha<T> || HasColor<T> Tween tweenFade(const Handle<T>& widget, float alpha, float duration) {
    if constexpr (HasAlpha<T>) {
        return detail::widgetTween(
            widget, alpha, duration, [](T& w) { return static_cast<float>(w.alpha()); },
            [](T& w, float a) { w.setAlpha(clamp01(a)); });
    } else {
        return detail::widgetTween(
            widget, alpha, duration, [](T& w) { return Color(w.color()).a; },
            [](T& w, float a) { w.setColor(Color(w.color()).withAlpha(clamp01(a))); });
    }
}

template <HasFillAmount T>
Tween tweenFillAmount(const Handle<T>& widget, float to, float duration) {
    return detail::widgetTween(
        widget, clamp01(to), duration, [](T& w) { return static_cast<float>(w.fillAmount()); },
        [](T& w, float f) { w.setFillAmount(clamp01(f)); });
}

template <HasNormalizedPosition T>
Tween tweenScrollPosition(const Handle<T>& widget, Vec2 to, float duration) {
    return detail::widgetTween(
        widget, to, duration, [](T& w) { return Vec2(w.normalizedPosition()); },
        [](T& w, Vec2 p) { w.setNormalizedPosition(p); });
}
template <HasNormalizedPosition T>
Tween tweenScrollHorizontal(const Handle<T>& widget, float x, float duration) {
    return detail::widgetTween(
        widget, x, duration, [](T& w) { return Vec2(w.normalizedPosition()).x; },
        [](T& w, float v) {
            w.setNormalizedPosition({v, Vec2(w.normalizedPosition()).y});
        });
}
template <HasNormalizedPosition T>
Tween tweenScrollVertical(const Handle<T>& widget, float y, float duration) {
    return detail::widgetTween(
        widget, y, duration, [](T& w) { return Vec2(w.normalizedPosition()).y; },
        [](T& w, float v) {
            w.setNormalizedPosition({Vec2(w.normalizedPosition()).x, v});
        });
}

}  // namespace eng
