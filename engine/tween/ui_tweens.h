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

// Widgets that keep these values as plain members (color, alpha, fill.amount) work too.
template <class T>
concept HasColorField = !HasColor<T> && requires(T & widget) {
    { widget.color } -> std::convertible_to<Color>;
};
template <class T>
concept HasAlphaField = !HasAlpha<T> && requires(T & widget) {
    { widget.alpha } -> std::convertible_to<float>;
};
template <class T>
concept HasFillField = !HasFillAmount<T> && requires(T & widget) {
    { widget.fill.amount } -> std::convertible_to<float>;
};
template <class T>
concept ColorWidget = HasColor<T> || HasColorField<T>;
template <class T>
concept AlphaWidget = HasAlpha<T> || HasAlphaField<T>;
template <class T>
concept FillWidget = HasFillAmount<T> || HasFillField<T>;

namespace detail {
template <class T, class V, class Get, class Set>
Tween widgetTween(const Handle<T>& widget, V to, float duration, Get get, Set set) {
    // The raw pointer is safe: the core checks the bound widget is alive before every read or write.
    T* raw = widget.get();
    return tweenTo([raw, get] { return get(*raw); }, [raw, set](V v) { set(*raw, v); }, to, duration)
        .setTarget(widget);
}

template <ColorWidget T>
Color readColor(T& w) {
    if constexpr (HasColor<T>)
        return Color(w.color());
    else
        return Color(w.color);
}
template <ColorWidget T>
void writeColor(T& w, Color c) {
    if constexpr (HasColor<T>)
        w.setColor(c);
    else
        w.color = c;
}
template <AlphaWidget T>
float readAlpha(T& w) {
    if constexpr (HasAlpha<T>)
        return static_cast<float>(w.alpha());
    else
        return static_cast<float>(w.alpha);
}
template <AlphaWidget T>
void writeAlpha(T& w, float a) {
    if constexpr (HasAlpha<T>)
        w.setAlpha(a);
    else
        w.alpha = a;
}
template <FillWidget T>
float readFill(T& w) {
    if constexpr (HasFillAmount<T>)
        return static_cast<float>(w.fillAmount());
    else
        return static_cast<float>(w.fill.amount);
}
template <FillWidget T>
void writeFill(T& w, float f) {
    if constexpr (HasFillAmount<T>)
        w.setFillAmount(f);
    else
        w.fill.amount = f;
}
}  // namespace detail

template <ColorWidget T>
Tween tweenColor(const Handle<T>& widget, Color to, float duration) {
    return detail::widgetTween(
        widget, to, duration, [](T& w) { return detail::readColor(w); },
        [](T& w, Color c) { detail::writeColor(w, c.withAlpha(clamp01(c.a))); });
}

template <class T>
requires AlphaWidget<T> || ColorWidget<T> Tween tweenFade(const Handle<T>& widget, float alpha,
                                                          float duration) {
    if constexpr (AlphaWidget<T>) {
        return detail::widgetTween(
            widget, alpha, duration, [](T& w) { return detail::readAlpha(w); },
            [](T& w, float a) { detail::writeAlpha(w, clamp01(a)); });
    } else {
        return detail::widgetTween(
            widget, alpha, duration, [](T& w) { return detail::readColor(w).a; },
            [](T& w, float a) { detail::writeColor(w, detail::readColor(w).withAlpha(clamp01(a))); });
    }
}

template <FillWidget T>
Tween tweenFillAmount(const Handle<T>& widget, float to, float duration) {
    return detail::widgetTween(
        widget, clamp01(to), duration, [](T& w) { return detail::readFill(w); },
        [](T& w, float f) { detail::writeFill(w, clamp01(f)); });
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
