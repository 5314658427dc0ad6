/*
 * Draws an input field's caret as a filled bar, taking visibility, place and colour from the
 * field.
 */
#include "engine/ui/input_caret.h"

#include "engine/gfx/renderer.h"
#include "engine/ui/input_field.h"

namespace eng {

void InputCaret::draw(DrawContext& context) {
    InputField* owner = field.get();
    if (!owner || !owner->caretVisible()) return;
    Text* text = owner->textComponent.get();
    if (!text) return;
    // caretRect() is in the text's local space, so the text's transform is used here.
    Rect screen = screenBounds(context.worldToScreen, text->transform(), owner->caretRect());
    Color tint = owner->caretColor;
    tint.a *= context.alpha;
    if (tint.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
    context.renderer.fillRect(toFrame(screen, context.targetHeight), tint);
}

}  // namespace eng
