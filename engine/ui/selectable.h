#pragma once
// Base of the interactive widgets: interactable state (its own flag and the canvas groups above), the
// pressed look (target graphic tinted, the object scaled to pressedScale while held) and the disabled
// look (tinted grey). Subclasses add what a press or a drag means.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace eng {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // the graphic on the same object when empty
    bool colorTint = true;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool scaleOnPress = false;  // buttons turn it on
    float pressedScale = 0.95f;

    void setInteractable(bool on);
    // Its own flag and every canvas group above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    bool isSelected() const { return selected_; }
    Graphic* graphic() const;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect(PointerEventData& data) override;
    void onDeselect(PointerEventData& data) override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void refreshLook();

  private:
    void endPress();

    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    bool shownInteractable_ = true;
    Vec3 restScale_ = Vec3::one();
};

}  // namespace eng
