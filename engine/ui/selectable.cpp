/*
 * Keeps a control's tint and press scale in step with pointer presses and with whether it may be
 * used. Presses, releases and setInteractable change the state and then call refreshLook, which
 * records the usability it showed; lateUpdate compares against that record.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace eng {

Graphic* Selectable::graphic() const {
    if (Graphic* target = targetGraphic.get()) return target;
    return getComponent<Graphic>();
}

bool Selectable::isInteractable() const {
    return interactable && groupStateOf(gameObject()).interactable;
}

void Selectable::setInteractable(bool on) {
    interactable = on;
    if (!on) endPress();
    refreshLook();
}

void Selectable::refreshLook() {
    bool usable = isInteractable();
    shownInteractable_ = usable;
    if (!colorTint) return;
    if (Graphic* target = graphic()) {
        // Disabled outranks pressed.
        target->setStateTint(!usable ? disabledColor : pressed_ ? pressedColor : normalColor);
    }
}

void Selectable::endPress() {
    // restScale_ holds a usable value only during a press, so without this test a stray release
    // could apply a stale scale.
    if (!pressed_) return;
    pressed_ = false;
    if (scaleOnPress) transform().setLocalScale(restScale_);
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable() || pressed_) return;
    pressed_ = true;
    if (scaleOnPress) {
        // Saved before shrinking; the pressed_ test above keeps a second press from saving the
        // shrunken scale.
        restScale_ = transform().localScale();
        transform().setLocalScale(restScale_ * pressedScale);
    }
    refreshLook();
}

void Selectable::onPointerUp(PointerEventData&) {
    endPress();
    refreshLook();
}

void Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
}

void Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::onSelect(PointerEventData&) {
    selected_ = true;
}

void Selectable::onDeselect(PointerEventData&) {
    selected_ = false;
}

void Selectable::onEnable() {
    refreshLook();
}

void Selectable::onDisable() {
    endPress();
    hovered_ = false;
    // onEnable brings the state tint back through refreshLook.
    if (Graphic* target = graphic(); target && colorTint) target->setStateTint(Color::white());
}

void Selectable::lateUpdate() {
    // Canvas groups above may change without telling us.
    if (isInteractable() != shownInteractable_) {
        if (!isInteractable()) endPress();
        refreshLook();
    }
}

}  // namespace eng
