/*
 * Turns pointer input into handler calls on objects. process() keeps one PointerEventData per
 * pointer and passes it to press(), move() and release(), which share that record; raycast() finds
 * the object under the pointer, and hover() keeps enter and exit calls in step with it. Handlers
 * may destroy objects, so the record stores its targets as handles between events. update()
 * repeats the raycast for pointers that are not dragging, so objects that move under a still
 * pointer are noticed.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/modal_stack.h"

namespace eng {

namespace {
GameObject* objectOf(const Handle<GameObject>& handle) {
    return handle.get();
}
bool isTouch(int pointerId) {
    return pointerId > 0;
}
}  // namespace

float EventSystem::dragThresholdPixels() const {
    return dragThreshold * Screen::referenceScale();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Needs a hit that came with a graphic and an entered object that still exists; an unknown pointer
// gives false.
bool EventSystem::isPointerOverUi(int pointerId) const {
    const PointerEventData* data = pointer(pointerId);
    return data && data->currentRaycast.graphic && data->pointerEnter;
}

void EventSystem::setSelected(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    PointerEventData data;
    if (old) executeEvent(old, data, &IDeselectHandler::onDeselect);
    selected_ = object ? object->handle() : Handle<GameObject>();
    if (object) executeEvent(object, data, &ISelectHandler::onSelect);
}

void EventSystem::raycast(PointerEventData& data) {
    auto hits = raycastAll(world_, data.position);
    // Just the front hit counts: when the modal stack refuses it, the hits behind it are not
    // tried.
    data.currentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    // Under an open dialog the touch reaches no one: the top dialog takes the touches.
    if (GameObject* hit = data.currentRaycast.gameObject; hit && !ModalStack::get().takesInput(*hit))
        data.currentRaycast = RaycastResult{};
}

// Moving from one child to its sibling sends exit to the first and enter to the second; their
// shared ancestors are in both chains and hear nothing. Exits go out before enters, and a null
// target exits everything.
void EventSystem::hover(PointerEventData& data, GameObject* target) {
    std::vector<GameObject*> chain;
    for (GameObject* at = target; at; at = at->parent()) chain.push_back(at);
    std::vector<Handle<GameObject>> old = std::move(data.hovered);
    data.hovered.clear();
    data.pointerEnter = target ? target->handle() : Handle<GameObject>();
    for (auto& handle : old) {
        GameObject* object = handle.get();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end())
            executeEvent(object, data, &IPointerExitHandler::onPointerExit);
    }
    for (GameObject* object : chain) {
        bool wasHovered = std::any_of(old.begin(), old.end(), [&](auto& h) { return h.get() == object; });
        if (!wasHovered) executeEvent(object, data, &IPointerEnterHandler::onPointerEnter);
        data.hovered.push_back(object->handle());
    }
}

void EventSystem::process(const PointerInput& input) {
    bool starts = input.kind == PointerInput::Kind::Down;
    // With multiTouch off, the touch that pressed first owns the input until its release; other
    // touches are dropped, while non-touch pointers pass.
    if (!multiTouch && activePointer_ >= 0 && input.pointerId != activePointer_ && isTouch(input.pointerId))
        return;
    // A move or lift of a touch whose Down was not taken must not create a record through
    // pointers_[] below.
    if (!starts && !pointers_.count(input.pointerId) && isTouch(input.pointerId)) return;
    PointerEventData& data = pointers_[input.pointerId];
    data.pointerId = input.pointerId;
    switch (input.kind) {
        case PointerInput::Kind::Down:
            // A second Down without an Up first closes the earlier press, without a click, and
            // keeps the record because data is still used below.
            if (data.pressed) release(data, false, false);
            data.delta = {};
            data.position = input.position;
            press(data);
            break;
        case PointerInput::Kind::Move:
            move(data, input.position);
            break;
        case PointerInput::Kind::Up:
        case PointerInput::Kind::Cancel:
            // The lift position may be new, so moving first gives release() the hit and drag state
            // at that point.
            if (!(data.position == input.position)) move(data, input.position);
            release(data, input.kind == PointerInput::Kind::Up);
            break;
    }
}

void EventSystem::press(PointerEventData& data) {
    if (!multiTouch && isTouch(data.pointerId)) activePointer_ = data.pointerId;
    raycast(data);
    GameObject* hit = data.currentRaycast.gameObject;
    hover(data, hit);
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pressRaycast = data.currentRaycast;
    data.used = false;
    Canvas* canvas = hit ? canvasOf(*hit) : nullptr;
    // The scale at the press turns later pixel deltas into canvas units: 30 pixels at scale 2 are
    // 15.
    data.referenceScale = canvas ? canvas->effectiveScaleFactor() : Screen::referenceScale();

    GameObject* selectTarget = eventHandlerOf<ISelectHandler>(hit);
    // Pressing where nothing handles selection gives a null target, which clears the selection.
    if (selectTarget != selected()) setSelected(selectTarget);

    GameObject* pressed = executeHierarchy(hit, data, &IPointerDownHandler::onPointerDown);
    // An object that handles clicks but not downs still counts as pressed, so release() can send
    // it the click.
    if (!pressed) pressed = eventHandlerOf<IPointerClickHandler>(hit);
    double now = world_.time().unscaledTime;
    if (pressed && pressed == objectOf(data.pointerPress) && now - data.clickTime < doubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed ? pressed->handle() : Handle<GameObject>();
    data.rawPointerPress = hit ? hit->handle() : Handle<GameObject>();
    GameObject* drag = eventHandlerOf<IDragHandler>(hit);
    data.pointerDrag = drag ? drag->handle() : Handle<GameObject>();
    // The handler gets the record by reference and may clear useDragThreshold, so that the first
    // move starts the drag.
    if (drag) executeEvent(drag, data, &IInitializePotentialDragHandler::onInitializePotentialDrag);
}

void EventSystem::move(PointerEventData& data, Vec2 position) {
    data.delta = position - data.position;
    data.deltaReference = data.delta / std::max(data.referenceScale, 1e-4f);
    data.position = position;
    raycast(data);
    hover(data, data.currentRaycast.gameObject);
    if (!data.pressed) return;
    GameObject* drag = objectOf(data.pointerDrag);
    if (!drag) return;
    if (!data.dragging) {
        // Measured from the press point, so many small steps add up; below the threshold the press
        // can still become a click.
        float moved = Vec2::distance(data.pressPosition, data.position);
        if (data.useDragThreshold && moved < dragThresholdPixels()) return;
        executeEvent(drag, data, &IBeginDragHandler::onBeginDrag);
        data.dragging = true;
        data.eligibleForClick = false;
        GameObject* pressed = objectOf(data.pointerPress);
        // The drag takes over from a different pressed object, such as a button inside a draggable
        // list: that object gets its up call now, and clearing pointerPress keeps release() from
        // sending another.
        if (pressed && pressed != drag) {
            executeEvent(pressed, data, &IPointerUpHandler::onPointerUp);
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Looked up again, since the handlers above may have destroyed the object.
    if (GameObject* still = objectOf(data.pointerDrag)) executeEvent(still, data, &IDragHandler::onDrag);
}

void EventSystem::release(PointerEventData& data, bool allowClick, bool forget) {
    GameObject* hit = data.currentRaycast.gameObject;
    if (GameObject* pressed = objectOf(data.pointerPress)) {
        executeEvent(pressed, data, &IPointerUpHandler::onPointerUp);
        // The object under the lift must resolve to the pressed one, so sliding onto another child
        // of the same button still clicks.
        GameObject* clickTarget = eventHandlerOf<IPointerClickHandler>(hit);
        if (allowClick && data.eligibleForClick && clickTarget == pressed)
            executeEvent(pressed, data, &IPointerClickHandler::onPointerClick);
    }
    if (data.dragging) {
        // Drop goes out before end drag, while pointerDrag is still set; a cancelled pointer sends
        // end drag alone.
        if (allowClick) executeHierarchy(hit, data, &IDropHandler::onDrop);
        if (GameObject* drag = objectOf(data.pointerDrag))
            executeEvent(drag, data, &IEndDragHandler::onEndDrag);
    }
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    if (data.pointerId == activePointer_) activePointer_ = -1;
    if (forget && isTouch(data.pointerId)) {
        // A lifted touch leaves what it hovered before its record goes; data is a dangling
        // reference after the erase.
        hover(data, nullptr);
        pointers_.erase(data.pointerId);
    }
}

void EventSystem::update() {
    for (auto& [id, data] : pointers_) {
        (void)id;
        // A dragging pointer is left to move(), so while it rests it gets no hover refresh and no
        // over calls.
        if (data.dragging) continue;
        raycast(data);
        GameObject* target = data.currentRaycast.gameObject;
        if (target != objectOf(data.pointerEnter)) hover(data, target);
        if (GameObject* over = eventHandlerOf<IPointerOverHandler>(target))
            executeEvent(over, data, &IPointerOverHandler::onPointerOver);
    }
}

}  // namespace eng
