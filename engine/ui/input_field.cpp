/*
 * Runs the editing of a text field, from gaining focus to the end-edit call. A map keeps the
 * focused field of each world, and handleTextInputEvent() sends key events there. Typing,
 * backspace and the setters all pass through changeText(), which stores the text, refreshes what
 * is shown and calls the listeners. Enter, deselection and disabling end in deactivate(), which
 * gives up focus before it calls the end-edit listeners.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text_input_backend.h"
#include "engine/ui/ui_runtime.h"

namespace eng {

namespace {

// Holds handles, so focused() must resolve the entry through get() and may return null even when
// an entry exists.
std::unordered_map<const World*, Handle<InputField>>& focusByWorld() {
    static std::unordered_map<const World*, Handle<InputField>> focus;
    return focus;
}

Rect screenAreaOf(const GameObject& object) {
    Canvas* canvas = canvasOf(object);
    if (!canvas) return {};
    return screenBounds(canvas->worldToScreen(), object.transform(), object.transform().rect());
}

}  // namespace

InputField* InputField::focused(const World& world) {
    auto& focus = focusByWorld();
    auto it = focus.find(&world);
    return it == focus.end() ? nullptr : it->second.get();
}

void InputField::awake() {
    GameObject* caretObject = world().createObject("Caret", &gameObject());
    Transform& t = caretObject->transform();
    t.setAnchors({0, 0}, {1, 1});
    t.setSizeDelta({0, 0});
    caretObject->addComponent<InputCaret>()->field = handleAs<InputField>();
    // A layout group on the field must not give the caret a slot.
    caretObject->addComponent<LayoutElement>()->ignoreLayout = true;
    // Text set before this point goes through the filter again, without calling listeners.
    text_ = appendTyped("", text_, contentType, characterLimit);
    refreshShown();
}

void InputField::onDisable() {
    deactivate();
    Selectable::onDisable();
}

void InputField::onDestroy() {
    if (!focused_) return;
    // No end-edit call from a dying field; only hand the keyboard back.
    focused_ = false;
    textInputBackend().stop();
    focusByWorld().erase(&world());
}

void InputField::setText(std::string_view value) {
    changeText(appendTyped("", value, contentType, characterLimit), true);
}

void InputField::setTextWithoutNotify(std::string_view value) {
    changeText(appendTyped("", value, contentType, characterLimit), false);
}

void InputField::changeText(std::string value, bool notifyChange) {
    // An unchanged value stops here, so a listener that sets the same text again does not start an
    // endless round of calls.
    if (value == text_) return;
    text_ = std::move(value);
    // Restarting the blink keeps the caret lit right after an edit.
    blinkStart_ = world().time().unscaledTime;
    refreshShown();
    if (notifyChange) notify(valueListeners_, text_, handle());
}

void InputField::refreshShown() {
    if (Text* shown = textComponent.get()) shown->setText(text_);
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::activate() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    // The other field must finish first: its deactivate() stops the text input backend, which
    // would otherwise cut off the input started below.
    if (InputField* other = focused(world()); other && other != this) other->deactivate();
    focused_ = true;
    blinkStart_ = world().time().unscaledTime;
    focusByWorld()[&world()] = handleAs<InputField>();
    if (!readOnly) textInputBackend().start(screenAreaOf(gameObject()));
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that calls deactivate() again returns at the
    // check above and end-edit is not reported twice.
    focused_ = false;
    auto& focus = focusByWorld();
    if (auto it = focus.find(&world()); it != focus.end() && it->second.get() == this) focus.erase(it);
    if (!readOnly) textInputBackend().stop();
    // Comes last because a listener may destroy this field.
    notify(endEditListeners_, text_, handle());
}

void InputField::typeText(std::string_view typed) {
    if (!focused_ || readOnly) return;
    changeText(appendTyped(text_, typed, contentType, characterLimit), true);
}

void InputField::backspace() {
    if (!focused_ || readOnly) return;
    changeText(withoutLastCharacter(text_), true);
}

void InputField::submit() {
    if (!focused_) return;
    // Ends editing before the selection is cleared, so a deselect that follows finds the field
    // unfocused and does not report a second end-edit.
    deactivate();
    // Selection stays here otherwise, and a later click on the field would not select it again.
    if (UiRuntime* runtime = UiRuntime::find(world());
        runtime && runtime->events().selected() == &gameObject())
        runtime->events().setSelected(nullptr);
}

bool InputField::caretVisible() const {
    if (!focused_ || readOnly) return false;
    if (caretBlinkRate <= 0) return true;
    // The caret is lit for the first half of each period: a rate of 0.85 gives about 1.18 seconds,
    // 0.59 of them lit.
    double period = 1.0 / caretBlinkRate;
    double phase = std::fmod(world().time().unscaledTime - blinkStart_, period);
    return phase < period / 2;
}

Rect InputField::caretRect() const {
    Text* shown = textComponent.get();
    if (!shown) return {};
    Rect r = shown->transform().rect();
    // Text wider than its rect leaves the caret at the rect's edge.
    float width = text_.empty() ? 0 : std::min(shown->preferredWidth(), r.w);
    float height = std::min(r.h, shown->fontSize * 1.2f);
    // The remainder by 3 picks left, centre or right and the quotient picks top, middle or bottom.
    int anchor = static_cast<int>(shown->alignment);
    // Centred text ends half its width past the middle: a rect 200 wide with text 80 wide puts the
    // caret at (200 + 80) / 2 = 140 from the left.
    float x = anchor % 3 == 0 ? r.x + width : anchor % 3 == 1 ? r.x + (r.w + width) / 2 : r.x + r.w;
    float y = anchor / 3 == 0 ? r.y + r.h - height : anchor / 3 == 1 ? r.y + (r.h - height) / 2 : r.y;
    return {x, y, caretWidth, height};
}

void InputField::onPointerClick(PointerEventData&) {
    if (isInteractable()) activate();
}

void InputField::onDeselect(PointerEventData& data) {
    Selectable::onDeselect(data);
    deactivate();
}

int InputField::addValueChangedListener(TextListener listener) {
    // Both lists draw ids from one counter, so an id is unique in the field and removeListener()
    // can search both lists with it.
    valueListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

int InputField::addEndEditListener(TextListener listener) {
    endEditListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void InputField::removeListener(int id) {
    auto drop = [id](auto& list) { std::erase_if(list, [id](auto& entry) { return entry.first == id; }); };
    drop(valueListeners_);
    drop(endEditListeners_);
}

void InputField::notify(std::vector<std::pair<int, TextListener>>& listeners, const std::string& text,
                        const Handle<Component>& self) {
    // Listeners may add or remove entries while they run, so the loop walks a copy; one removed
    // during the loop is still called this time.
    auto copy = listeners;
    std::string value = text;  // a listener may change the field's text
    for (auto& [id, listener] : copy) {
        (void)id;
        if (listener) listener(value);
        // The handle turns empty when a listener destroys the field, and the remaining listeners
        // are then skipped.
        if (!self) return;
    }
}

bool handleTextInputEvent(World& world, const SDL_Event& event) {
    InputField* field = InputField::focused(world);
    if (!field) return false;
    if (event.type == SDL_TEXTINPUT) {
        field->typeText(event.text.text);
        return true;
    }
    // Backspace and enter count as used even when a read-only field ignores the edit; other keys
    // return false and stay with the caller.
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            field->backspace();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            field->submit();
            return true;
        default:
            return false;
    }
}

}  // namespace eng
