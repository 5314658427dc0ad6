/*
 * Moves a content object under a viewport by drag, wheel, glide and spring. Movement is measured
 * by updateBounds in the viewport's local space, checked by calculateOffset for gaps at the edges,
 * and written by setContentAnchoredPosition, which measures again; setNormalizedAxis writes the
 * local position instead. The pointer handlers place the content while dragging_ is set.
 * lateUpdate runs the spring and the glide, turns drag movement into velocity_, and tells the
 * value listeners when something differs from the prev values it stored last.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_sizes.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_motion.h"

namespace eng {

namespace {

// Needs at least one point, since the first seeds the bounds.
Rect boundsOfPoints(const Vec2* points, int count) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float minOn(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float sizeOn(const Rect& r, int axis) {
    return axis == 0 ? r.w : r.h;
}

// The four listener lists share one counter, so an id is unique across them and removeListener
// needs no hint of the list. Ids start at 1 and are not reused.
template <class Listener>
int addTo(std::vector<std::pair<int, Listener>>& list, int& lastId, Listener listener) {
    list.emplace_back(++lastId, std::move(listener));
    return lastId;
}

}  // namespace

Transform* ScrollRect::viewTransform() const {
    if (GameObject* view = viewport.get()) return &view->transform();
    return &transform();
}

// Null when content is unset or gone; callers test for it before moving anything.
Transform* ScrollRect::contentTransform() const {
    GameObject* object = content.get();
    return object ? &object->transform() : nullptr;
}

void ScrollRect::awake() {
    if (clipViewport) viewTransform()->gameObject().getOrAddComponent<RectMask>();
}

// Ends a drag without calling the end-drag listeners: with dragging_ cleared, a later onEndDrag
// returns at once.
void ScrollRect::onDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

Rect ScrollRect::viewBounds() const {
    return viewTransform()->rect();
}

Rect ScrollRect::contentBounds() const {
    Transform* c = contentTransform();
    if (!c) return {};
    // Content space to world to viewport space. All four corners are taken because a rotated
    // content's rect is no longer upright in the view, and two opposite corners would not bound
    // it.
    Affine toView = viewTransform()->worldToLocal() * c->localToWorld();
    Rect r = c->rect();
    Vec2 corners[4] = {toView.apply({r.x, r.y}), toView.apply({r.x, r.y + r.h}),
                       toView.apply({r.x + r.w, r.y + r.h}), toView.apply({r.x + r.w, r.y})};
    return boundsOfPoints(corners, 4);
}

void ScrollRect::updateBounds() {
    viewBounds_ = viewBounds();
    Transform* c = contentTransform();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // Content smaller than the view counts as view-sized, grown around its pivot, so it rests at its
    // pivot side instead of drifting between the edges.
    Rect raw = contentBounds();
    Vec2 size{raw.w, raw.h}, centre = raw.center();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = sizeOn(viewBounds_, axis) - axisValue(size, axis);
        if (excess <= 0) continue;
        // For a view 100 high and content 60 high with pivot y 1, the excess is 40 and the centre
        // drops by 20, so the top edge stays put and the growth goes below. A pivot of 0.5 leaves
        // the centre alone.
        setAxisValue(centre, axis, axisValue(centre, axis) - excess * (axisValue(c->pivot(), axis) - 0.5f));
        setAxisValue(size, axis, sizeOn(viewBounds_, axis));
    }
    contentBounds_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Works on the bounds of the last updateBounds, so delta has to be counted from where the content
// was then. With a view from 0 to 100 and content from 20 to 320, minOffset is -20 and the content
// must go 20 left. The 0.001 tolerance keeps rounding from looking like a gap.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
    Vec2 viewLo = viewBounds_.min(), viewHi = viewBounds_.max();
    if (horizontal) {
        float minOffset = viewLo.x - lo.x, maxOffset = viewHi.x - hi.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewLo.y - lo.y, maxOffset = viewHi.y - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that is switched off keeps its present value, whatever the caller asks. Bounds are
// measured again after a move, so later reads in the same frame match the new position.
void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    Transform* c = contentTransform();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->setAnchoredPosition(position);
    updateBounds();
}

// Runs before measuring, as a pending layout change could still alter the content's size.
void ScrollRect::rebuildContentLayout() {
    if (Transform* c = contentTransform()) LayoutRebuilder::rebuildIfDirty(*c);
}

bool ScrollRect::localCursor(Vec2 screenPoint, Vec2& local) const {
    Transform* view = viewTransform();
    Canvas* canvas = canvasOf(view->gameObject());
    if (!canvas) return false;
    Affine full = canvas->worldToScreen() * view->localToWorld();
    // A zero determinant, as from a scale of 0, has no inverse; the caller then ignores the event.
    if (std::fabs(full.a * full.d - full.b * full.c) < 1e-12f) return false;
    local = full.inverse().apply(screenPoint);
    return true;
}

void ScrollRect::notifyDrag(std::vector<std::pair<int, DragListener>>& listeners, PointerEventData& data) {
    Handle<Component> self = handle();
    // Iterates over a copy because a listener may add or remove listeners. One removed during the
    // pass is therefore still called in it. The self test stops the pass once a listener has
    // destroyed this component.
    auto copy = listeners;
    for (auto& [id, listener] : copy) {
        (void)id;
        if (listener) listener(data);
        if (!self) return;
    }
}

// A press alone halts a glide, even if no drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !contentTransform()) return;
    updateBounds();
    if (!localCursor(data.position, pointerStartCursor_)) return;
    // Content and cursor starts are saved as a pair; onDrag works from them rather than from the
    // last event, so rounding does not build up over a long drag.
    contentStartPosition_ = contentTransform()->anchoredPosition();
    dragging_ = true;
    notifyDrag(beginDragListeners_, data);
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled() || !contentTransform()) return;
    Vec2 cursor;
    if (!localCursor(data.position, cursor)) return;
    updateBounds();
    Vec2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
    // The bounds describe the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    Vec2 offset = calculateOffset(position - contentTransform()->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // position already sits at the edge here. Taking off the resisted part of the offset puts
        // the content back past the edge, but by less than the pointer went.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.w);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.h);
    }
    setContentAnchoredPosition(position);
    notifyDrag(dragListeners_, data);
}

// velocity_ is left as lateUpdate built it, which is what makes the content glide on.
void ScrollRect::onEndDrag(PointerEventData& data) {
    if (!dragging_) return;
    dragging_ = false;
    notifyDrag(endDragListeners_, data);
}

void ScrollRect::scroll(Vec2 wheelDelta) {
    if (!isActiveAndEnabled() || !contentTransform()) return;
    rebuildContentLayout();
    updateBounds();
    // Wheel up shows what is above, so the content moves down.
    Vec2 delta{wheelDelta.x, -wheelDelta.y};
    if (vertical && !horizontal) {
        // On a one-axis view the stronger wheel direction drives that axis: a wheel of (3, 1) on a
        // vertical view becomes a delta of (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (dragging_) return;
    Vec2 current = contentTransform()->anchoredPosition();
    Vec2 position = current + delta * scrollSensitivity;
    // Only Clamped stops at the edge here; Elastic may go past it and is drawn back by lateUpdate.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - current);
    scrolling_ = true;
    setContentAnchoredPosition(position);
}

void ScrollRect::lateUpdate() {
    Transform* c = contentTransform();
    if (!c) return;
    rebuildContentLayout();
    updateBounds();
    float dt = world().time().unscaledDeltaTime;
    // With no delta this is how far the content lies out of bounds right now.
    Vec2 offset = calculateOffset({});
    if (dt > 0) {
        // A view at rest inside its bounds skips the motion step; a dragged one is placed by
        // onDrag alone.
        if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
            Vec2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float speed = axisValue(velocity_, axis);
                float at = axisValue(position, axis);
                if (movementType == MovementType::Elastic && axisValue(offset, axis) != 0) {
                    // After a wheel step the spring is three times slower. scrolling_ is cleared
                    // at the end of this method, so this holds for one frame.
                    float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                    at = smoothDamp(at, at + axisValue(offset, axis), speed, smoothTime, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                } else if (inertia) {
                    // The power makes the slowdown independent of frame rate: at a rate of 0.25,
                    // two frames of half a second take 1000 to 500 to 250, the same as one full
                    // second.
                    speed *= std::pow(decelerationRate, dt);
                    // The power never reaches zero by itself, so speeds under 1 are cut off to let
                    // the view come to rest.
                    if (std::fabs(speed) < 1) speed = 0;
                    at += speed * dt;
                } else {
                    speed = 0;
                }
                setAxisValue(velocity_, axis, speed);
                setAxisValue(position, axis, at);
            }
            if (movementType == MovementType::Clamped)
                position += calculateOffset(position - c->anchoredPosition());
            setContentAnchoredPosition(position);
        }
        // Must run before prevPosition_ is updated below. A frame of 0.05 s blends in half of the
        // new speed, and 0.1 s or more takes all of it. Holding the pointer still feeds in zeros,
        // so a pause before release weakens the fling.
        if (dragging_ && inertia) {
            Vec2 moved = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vec2::lerp(velocity_, moved, std::min(1.0f, dt * 10));
        }
    }
    bool changed = !havePrev_ || !(viewBounds_ == prevViewBounds_) ||
                   !(contentBounds_ == prevContentBounds_) || !(c->anchoredPosition() == prevPosition_);
    if (changed) {
        // The first pass only records a baseline; there is nothing earlier to have changed from.
        bool notify = havePrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        havePrev_ = true;
        if (notify) {
            Vec2 value = normalizedPosition();
            Handle<Component> self = handle();
            auto copy = valueListeners_;
            for (auto& [id, listener] : copy) {
                (void)id;
                if (listener) listener(value);
                if (!self) return;
            }
        }
    }
    scrolling_ = false;
}

float ScrollRect::horizontalNormalizedPosition() {
    updateBounds();
    // Content no larger than the view would make the divisor zero or nearly so, so the answer is
    // just one end or the other.
    if (contentBounds_.w <= viewBounds_.w + 1e-4f) return viewBounds_.x > contentBounds_.x ? 1 : 0;
    return (viewBounds_.x - contentBounds_.x) / (contentBounds_.w - viewBounds_.w);
}

float ScrollRect::verticalNormalizedPosition() {
    updateBounds();
    if (contentBounds_.h <= viewBounds_.h + 1e-4f) return viewBounds_.y > contentBounds_.y ? 1 : 0;
    return (viewBounds_.y - contentBounds_.y) / (contentBounds_.h - viewBounds_.h);
}

Vec2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::setNormalizedPosition(Vec2 value) {
    setNormalizedAxis(value.x, 0);
    setNormalizedAxis(value.y, 1);
}

// Places the content's low edge: for a view from 0 to 100, content 300 long and value 0.5, hidden
// is 200 and the edge goes to -100. Content that fits has hidden 0, so value has no effect. Values
// outside 0..1 are not clamped, and the horizontal and vertical switches are not consulted.
void ScrollRect::setNormalizedAxis(float value, int axis) {
    Transform* c = contentTransform();
    if (!c) return;
    rebuildContentLayout();
    updateBounds();
    float hidden = sizeOn(contentBounds_, axis) - sizeOn(viewBounds_, axis);
    float wantedMin = minOn(viewBounds_, axis) - value * hidden;
    Vec3 local = c->localPosition();
    float current = axis == 0 ? local.x : local.y;
    float target = current + wantedMin - minOn(contentBounds_, axis);
    if (std::fabs(current - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        c->setLocalPosition(local);
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // position just set.
        setAxisValue(velocity_, axis, 0);
        updateBounds();
    }
}

int ScrollRect::addValueChangedListener(std::function<void(Vec2)> listener) {
    return addTo(valueListeners_, lastListenerId_, std::move(listener));
}

int ScrollRect::addBeginDragListener(DragListener listener) {
    return addTo(beginDragListeners_, lastListenerId_, std::move(listener));
}

int ScrollRect::addDragListener(DragListener listener) {
    return addTo(dragListeners_, lastListenerId_, std::move(listener));
}

int ScrollRect::addEndDragListener(DragListener listener) {
    return addTo(endDragListeners_, lastListenerId_, std::move(listener));
}

void ScrollRect::removeListener(int id) {
    auto drop = [id](auto& list) { std::erase_if(list, [id](auto& entry) { return entry.first == id; }); };
    drop(valueListeners_);
    drop(beginDragListeners_);
    drop(dragListeners_);
    drop(endDragListeners_);
}

}  // namespace eng
