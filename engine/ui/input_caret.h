#pragma once
// The blinking caret of an input field: a thin bar drawn after the field's text. The field adds it on a
// child object of its own, so it draws over the text and the background.
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace eng {

class InputField;

class InputCaret : public Graphic {
  public:
    InputCaret() { raycastTarget = false; }

    Handle<InputField> field;

    void draw(DrawContext& context) override;
};

}  // namespace eng
