#pragma once
// Base of everything a canvas draws and the event system can hit: a colour, a raycast switch, a material,
// and the object's rect as its area. Subclasses draw themselves and may narrow the hit area.
// Widgets (buttons, toggles) tint a graphic through setStateTint(), which multiplies the colour without
// touching the colour games set.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/material.h"
#include "engine/ui/ui_families.h"

namespace eng {

class Graphic : public Component {
  public:
    Graphic() { addFamilyBits(ui_family::kGraphic); }
    Color color = Color::white();
    bool raycastTarget = true;
    std::string material;  // a name from material.h

    virtual void draw(DrawContext& context) { (void)context; }
    // The screen point (pixels, y-up) hits this graphic; the rect test plus any narrowing of the subclass.
    virtual bool raycastHit(Vec2 screenPoint, const Affine& worldToScreen) const;

    // Colour as drawn: colour x state tint x material tint, alpha times the inherited alpha.
    Color drawColor(float inheritedAlpha) const;
    void setStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    const Material& materialLook() const { return findMaterial(material); }

    // The screen point in the object's local space; false when the transform cannot be inverted.
    bool screenToLocal(Vec2 screenPoint, const Affine& worldToScreen, Vec2& local) const;

  private:
    Color stateTint_ = Color::white();
};

}  // namespace eng
