/*
 * Checks the text filter on its own, then a whole input field from focus to the end of an edit. A
 * tap or activate() gives the field focus and starts the text backend; typed text passes the
 * filter, updates the label and notifies the change listeners. Submitting, losing the selection or
 * being disabled ends the edit, which stops the backend and reports the final text. The backend is
 * set globally, so the fixture installs a recording one and takes it out again.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/ui/text_input_backend.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

constexpr float kFrame = 1 / 60.f;

// Stands in for the platform's text input, so tests can count starts and stops without an
// on-screen keyboard.
struct RecordingBackend : TextInputBackend {
    void start(const Rect& area) override {
        ++starts;
        lastArea = area;
    }
    void stop() override { ++stops; }
    int starts = 0, stops = 0;
    Rect lastArea;
};

TEST(InputFilter, ContentTypesKeepOnlyWhatTheyAllow) {
    struct Case {
        ContentType type;
        const char* current;
        const char* typed;
        const char* expected;
    };
    // The filter looks at the text already there: a minus is kept only at the very front, so "-6"
    // after "5" gives "56", and a second decimal point is dropped, so "-1.5.2x" gives "-1.52".
    const Case cases[] = {
        {ContentType::Standard, "", "Hi there!\n\t\xC3\xA9", "Hi there!\xC3\xA9"},
        {ContentType::IntegerNumber, "", "-12a3.4-", "-1234"},
        {ContentType::IntegerNumber, "5", "-6", "56"},
        {ContentType::DecimalNumber, "", "-1.5.2x", "-1.52"},
        {ContentType::DecimalNumber, "3.1", ".4", "3.14"},
        {ContentType::Alphanumeric, "", "ab_C 9-\xC3\xA9", "abC9"},
    };
    for (const Case& c : cases) {
        // A limit of 0 means no limit.
        EXPECT_EQ(appendTyped(c.current, c.typed, c.type, 0), c.expected) << c.typed;
    }
}

TEST(InputFilter, LimitCountsCharactersNotBytes) {
    // One three-byte character is present and two more are typed; a limit of 2 leaves room for
    // just the first, whole. Counting bytes would leave room for none.
    EXPECT_EQ(appendTyped("\xE4\xBD\xA0", "\xE5\xA5\xBD\xE5\x90\x97", ContentType::Standard, 2),
              "\xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_EQ(withoutLastCharacter("a\xE4\xBD\xA0"), "a");
    EXPECT_EQ(withoutLastCharacter(""), "");
}

class Field : public testing::Test {
  protected:
    Field() : ui(world) {
        setTextInputBackend(&backend);
        canvas = test::makeCanvas(world, "Canvas");
        UiImage* back = test::makeImage(canvas->gameObject(), "Name", {0, 0}, {300, 60});
        GameObject* label = world.createObject("Label", &back->gameObject());
        // Stretched anchors with a zero size delta make the label as large as the field.
        label->transform().setAnchors({0, 0}, {1, 1});
        label->transform().setSizeDelta({0, 0});
        text = label->addComponent<Text>();
        text->alignment = TextAnchor::MiddleLeft;
        hint = test::makeImage(back->gameObject(), "Hint", {0, 0}, {300, 60});
        // The hint covers the whole field, so it is kept from being what a press hits.
        hint->raycastTarget = false;
        field = back->gameObject().addComponent<InputField>();
        field->textComponent = text->handleAs<Text>();
        field->placeholder = hint->handleAs<Graphic>();
        field->addValueChangedListener([this](const std::string& v) { changes.push_back(v); });
        field->addEndEditListener([this](const std::string& v) { endEdits.push_back(v); });
        world.step(kFrame);
    }
    ~Field() override {
        // Ends a running edit while the recording backend is still installed, so the stop goes to
        // it.
        field->deactivate();
        setTextInputBackend(nullptr);
    }
    void tap(Vec2 screen) {
        ui.input().pointerDown(screen);
        // Press and release get a frame each, as a real tap would.
        world.step(kFrame);
        ui.input().pointerUp(screen);
        world.step(kFrame);
    }

    // Before the world: tearing the world down disables the field, which ends its edit.
    RecordingBackend backend;
    std::vector<std::string> changes, endEdits;
    World world;
    UiRuntime ui;
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    UiImage* hint = nullptr;
    InputField* field = nullptr;
};

TEST_F(Field, ClickFocusesAndStartsTextInputThenTypingShowsInTheLabel) {
    EXPECT_FALSE(field->isFocused());
    field->typeText("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    tap({360, 640});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(world), field);
    EXPECT_EQ(backend.starts, 1);
    EXPECT_NEAR(backend.lastArea.w, 300, 0.5f);
    EXPECT_TRUE(hint->enabled());
    field->typeText("Bo");
    field->typeText("b");
    field->backspace();
    EXPECT_EQ(field->text(), "Bo");
    EXPECT_EQ(text->text, "Bo");
    EXPECT_FALSE(hint->enabled()) << "placeholder hides once there is text";
    // One entry per edit that took effect; the text typed before focus left none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Bob", "Bo"}));
}

TEST_F(Field, EnterAndClickingElsewhereEndTheEditOnce) {
    tap({360, 640});
    field->typeText("42");
    field->submit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(backend.stops, 1);
    EXPECT_EQ(endEdits, (std::vector<std::string>{"42"}));

    tap({360, 640});
    ASSERT_TRUE(field->isFocused()) << "focusable again after enter";
    tap({50, 50});  // empty screen: selection goes away
    EXPECT_FALSE(field->isFocused());
    // The second edit typed nothing, yet its end is still reported, with the text kept from the
    // first.
    EXPECT_EQ(endEdits, (std::vector<std::string>{"42", "42"}));
    EXPECT_EQ(InputField::focused(world), nullptr);
}

TEST_F(Field, CharacterLimitAndContentTypeApplyToTypedAndSetText) {
    field->characterLimit = 4;
    field->contentType = ContentType::IntegerNumber;
    field->activate();
    field->typeText("-12x345");
    // The x is filtered out before the limit applies, so it uses up none of the four places; the
    // minus does take one.
    EXPECT_EQ(field->text(), "-123");
    field->setText("98a7654");
    EXPECT_EQ(field->text(), "9876");
}

TEST_F(Field, ReadOnlyFieldFocusesWithoutKeyboardOrEdits) {
    // Fills the field without calling the listeners, so changes can be expected empty below.
    field->setTextWithoutNotify("fixed");
    field->readOnly = true;
    tap({360, 640});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(backend.starts, 0);
    field->typeText("x");
    field->backspace();
    EXPECT_EQ(field->text(), "fixed");
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(field->caretVisible());
}

TEST_F(Field, CaretBlinksAfterTheTextWhileFocused) {
    EXPECT_FALSE(field->caretVisible());
    field->activate();
    EXPECT_TRUE(field->caretVisible());
    float emptyX = field->caretRect().x;
    field->typeText("abc");
    EXPECT_GT(field->caretRect().x, emptyX) << "caret follows the text";
    // Two seconds of frames with more than 30 in each state show blinking without fixing its exact
    // period.
    int shown = 0, hidden = 0;
    for (int i = 0; i < 120; ++i) {
        world.step(kFrame);
        (field->caretVisible() ? shown : hidden)++;
    }
    EXPECT_GT(shown, 30);
    EXPECT_GT(hidden, 30);
}

TEST_F(Field, SdlTextEventsReachTheFocusedField) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strcpy(event.text.text, "hey");
    EXPECT_FALSE(handleTextInputEvent(world, event)) << "nothing focused";
    // The return value tells whether a field took the event, so the same text event is refused
    // before this call and accepted after it.
    field->activate();
    EXPECT_TRUE(handleTextInputEvent(world, event));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(handleTextInputEvent(world, key));
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_TRUE(handleTextInputEvent(world, key));
    EXPECT_EQ(endEdits, (std::vector<std::string>{"he"}));
}

TEST_F(Field, DisablingTheFieldEndsTheEdit) {
    field->activate();
    field->typeText("x");
    // Takes effect at once: no frame is stepped before the end of the edit is checked.
    field->setEnabled(false);
    EXPECT_EQ(endEdits, (std::vector<std::string>{"x"}));
    EXPECT_EQ(backend.stops, 1);
}

}  // namespace
}  // namespace eng
