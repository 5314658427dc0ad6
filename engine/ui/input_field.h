#pragma once
// A single-line text box (registered as "InputField"). A click focuses it: the platform's text input starts
// (text_input_backend.h) and typed text, backspace and enter arrive through typeText(), backspace() and
// submit() (from SDL by handleTextInputEvent(), or straight from tests). The text shows in textComponent,
// the placeholder shows while the text is empty, and a blinking caret follows the last character.
// Editing ends on enter, on a click elsewhere (selection moves away) or when the field is disabled;
// onEndEdit then runs with the final text. Read-only fields can be focused but not changed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/input_filter.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

union SDL_Event;

namespace eng {

class InputField : public Selectable, public IPointerClickHandler {
  public:
    using TextListener = std::function<void(const std::string&)>;

    InputField() { scaleOnPress = false; }

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;  // characters; 0 = no limit
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second; 0 = always shown
    float caretWidth = 2;          // canvas units
    Color caretColor{0.2f, 0.2f, 0.2f, 1};

    const std::string& text() const { return text_; }
    // Filtered by the content type and limit like typed text; notifies onValueChanged when it changed.
    void setText(std::string_view value);
    void setTextWithoutNotify(std::string_view value);

    bool isFocused() const { return focused_; }
    void activate();
    void deactivate();
    // The field being edited in this world, if any.
    static InputField* focused(const World& world);

    // Typed input while focused (ignored otherwise and when read-only).
    void typeText(std::string_view typed);
    void backspace();
    void submit();

    int addValueChangedListener(TextListener listener);
    int addEndEditListener(TextListener listener);
    void removeListener(int id);

    // Whether the caret is drawn now (focused, in the lit half of its blink).
    bool caretVisible() const;
    // Where the caret stands, in textComponent's local space.
    Rect caretRect() const;

    void onPointerClick(PointerEventData& data) override;
    void onDeselect(PointerEventData& data) override;

  protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void changeText(std::string value, bool notify);
    void refreshShown();
    static void notify(std::vector<std::pair<int, TextListener>>& listeners, const std::string& text,
                       const Handle<Component>& self);

    std::string text_;
    bool focused_ = false;
    double blinkStart_ = 0;
    std::vector<std::pair<int, TextListener>> valueListeners_, endEditListeners_;
    int lastListenerId_ = 0;
};

// Routes SDL text input, backspace and enter/keypad-enter to the focused field of world; true when used.
bool handleTextInputEvent(World& world, const SDL_Event& event);

}  // namespace eng
