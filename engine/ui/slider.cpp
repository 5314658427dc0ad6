/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and the handle. Pointer
 * presses and drags are turned into a fraction of the track, then pass through
 * setNormalizedValue() to setValue(), the one place that notifies listeners. awake() writes the
 * value directly, so no listener hears the initial one.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"

namespace eng {

void Slider::awake() {
    value_ = clampValue(initialValue);
    updateVisuals();
}

float Slider::clampValue(float value) const {
    // Sorted first because std::clamp needs low <= high; a slider may have minValue above
    // maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

// Also works for a descending range: from 10 to 0, the value 2 gives -8 / -10 = 0.8.
float Slider::normalizedValue() const {
    if (std::fabs(maxValue - minValue) < 1e-6f) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float normalized) {
    setValue(lerpF(minValue, maxValue, clamp01(normalized)));
}

void Slider::setValue(float value, bool notify) {
    float clamped = clampValue(value);
    // An unchanged value stops here, so dragging within one whole-number step notifies nobody.
    if (clamped == value_) return;
    value_ = clamped;
    updateVisuals();
    if (!notify) return;
    Handle<Component> self = handle();
    // Iterates over a copy, since a listener may add or clear listeners. The handle check ends the
    // loop if a listener destroyed this slider, before value_ is read again.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) {
        (void)id;
        if (listener) listener(value_);
        if (!self) return;
    }
}

int Slider::addListener(std::function<void(float)> listener) {
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

// At 0.3 the fill spans 0 to 0.3 along the axis, or 0.7 to 1 when reversed. The handle's two
// anchors meet at 0.3 or 0.7; across the axis both stay stretched from 0 to 1.
void Slider::updateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vec2& v, float value) { (axis ? v.y : v.x) = value; };
    if (GameObject* fill = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        if (reversed)
            setAxis(lo, 1 - n);
        else
            setAxis(hi, n);
        fill->transform().setAnchors(lo, hi);
    }
    if (GameObject* knob = handleRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        float at = reversed ? 1 - n : n;
        setAxis(lo, at);
        setAxis(hi, at);
        knob->transform().setAnchors(lo, hi);
    }
}

// Anchors are relative to the parent, so the pointer is measured in that same parent's rect and
// the handle lands under it. For a track starting at x = -50 and 200 wide, local x 10 gives 60 /
// 200 = 0.3.
void Slider::setFromPointer(Vec2 screenPoint) {
    // The track is the handle's parent (else the fill's, else the slider itself).
    GameObject* track = &gameObject();
    if (GameObject* knob = handleRect.get(); knob && knob->parent())
        track = knob->parent();
    else if (GameObject* fill = fillRect.get(); fill && fill->parent())
        track = fill->parent();
    Canvas* canvas = canvasOf(*track);
    if (!canvas) return;
    Affine screenToLocal = (canvas->worldToScreen() * track->transform().localToWorld()).inverse();
    Vec2 local = screenToLocal.apply(screenPoint);
    Rect r = track->transform().rect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float length = vertical ? r.h : r.w;
    if (length <= 0) return;
    float n = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::onPointerDown(PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (isInteractable()) setFromPointer(data.position);
}

void Slider::onDrag(PointerEventData& data) {
    if (isInteractable()) setFromPointer(data.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace eng
