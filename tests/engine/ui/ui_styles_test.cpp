/*
 * Checks how named styles from a JSON sheet reach Text, Button and Image components, and that the
 * project's own resources follow the same rules. StyleTest writes a small sheet into a temporary
 * resource root, builds templates from JSON and reads the resulting components. The tests cover
 * inheritance between styles, precedence of fields written by hand, restyling, and the single log
 * line expected for a bad name. The SharedStyles tests load the real resources directory instead
 * and walk its templates looking for button kinds that clash with their labels.
 */
#include "engine/ui/ui_styles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/sprite_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// Counts log lines rather than occurrences: a line that contains the text twice adds one.
int countMentions(const test::LogCapture& log, std::string_view part) {
    int n = 0;
    for (const auto& line : log.lines) n += line.find(part) != std::string::npos;
    return n;
}

// Names resolve by section: the title's outline colour "outline" refers to the entry under colors,
// and the primary button's label "button" to the one under text.
const char* kStyles = R"({
  "colors": {"ink": "#1B1F4A", "outline": {"color": "#1B1F4A", "alpha": 0.4}},
  "text": {
    "title": {"fontSize": 56, "bold": true, "color": "#FFFFFF", "outline": {"color": "outline", "width": 2}},
    "title_dark": {"base": "title", "color": "ink", "outline": "none"},
    "centred": {"alignment": "UpperCenter", "bestFit": true, "maxSize": 40},
    "button": {"fontSize": 36, "bold": true}
  },
  "buttons": {"primary": {"sprite": "button_primary", "label": "button"}}
})";

class StyleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory; within one process, TearDown removes it before the next test.
        root = fs::temp_directory_path() / ("ui_styles_" + std::to_string(::getpid()));
        fs::create_directories(root / "common");
        // The temporary stream closes at the end of this statement, so the sheet is complete on
        // disk before the World is given the root.
        std::ofstream(root / "common" / "styles.json") << kStyles;
        world = std::make_unique<World>(root);
        ui = std::make_unique<UiRuntime>(*world);
        canvas = test::makeCanvas(*world, "Canvas");
    }
    void TearDown() override {
        // The runtime refers to the world, so it goes first, and the files are removed once
        // neither exists.
        ui.reset();
        world.reset();
        fs::remove_all(root);
    }
    GameObject* build(const char* json) {
        // Malformed JSON throws here, so a typo in a test's template fails that test at once.
        return world->instantiate(nlohmann::json::parse(json), &canvas->gameObject());
    }

    fs::path root;
    std::unique_ptr<World> world;
    std::unique_ptr<UiRuntime> ui;
    Canvas* canvas = nullptr;
};

TEST_F(StyleTest, ABaseStyleIsExtendedAndOutlineNoneClearsIt) {
    const StyleSheet& sheet = uiStyles(world->resources());
    const TextLook* dark = sheet.text("title_dark");
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->fontSize, 56);
    EXPECT_EQ(dark->bold, true);
    EXPECT_EQ(dark->color, Color::fromHex("#1B1F4A"));
    // title_dark inherits an outline of width 2 from title, so only its "none" can bring this to
    // 0.
    EXPECT_EQ(dark->outlineWidth, 0.0f);
    const TextLook* title = sheet.text("title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->outlineColor);
    EXPECT_FLOAT_EQ(title->outlineColor->a, 0.4f) << "a named colour with its own alpha";
    EXPECT_EQ(sheet.text("centred")->alignment, TextAnchor::UpperCenter);
}

TEST_F(StyleTest, FieldsWrittenInTheTemplateWinOverTheStyleWhateverTheirOrder) {
    // fontSize stands before style and color after it, so the test fails if either order lets the
    // style overwrite a written field. The title alone would give 56 and white.
    GameObject* label = build(R"({"name": "Label", "rect": {"size": [300, 80]},
        "components": [{"type": "Text", "text": "Hi", "fontSize": 30, "style": "title", "wrap": false,
                        "color": "#FF0000"}]})");
    auto* text = label->getComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(text->bold) << "what the template left out comes from the style";
    EXPECT_FLOAT_EQ(text->outlineWidth, 2);
    EXPECT_EQ(text->style, "title");
}

TEST_F(StyleTest, AnUnknownStyleLogsOneLineAndKeepsTheDefaults) {
    test::LogCapture log;
    GameObject* label = build(R"({"name": "Label", "components": [{"type": "Text", "style": "titel"}]})");
    auto* text = label->getComponent<Text>();
    // Compared with a default constructed Text, so the test keeps holding if the default size
    // changes.
    EXPECT_EQ(text->fontSize, Text().fontSize);
    EXPECT_FALSE(text->bold);
    EXPECT_EQ(countMentions(log, "titel"), 1);
    test::LogCapture again;
    // A style that is not a string has no name to report, so the line is recognised by the field's
    // name instead.
    build(R"({"name": "B", "components": [{"type": "Button", "style": 7}]})");
    EXPECT_EQ(countMentions(again, "style"), 1);
}

TEST_F(StyleTest, AButtonStyleGivesItsSpriteAndItsLabelStyle) {
    // Button comes before Image here, so the sprite has to reach a component listed after the one
    // that names the style. The second template below has them the other way round.
    GameObject* button = build(R"({"name": "Play", "rect": {"size": [320, 104]},
        "components": [{"type": "Button", "style": "primary"}, {"type": "Image"}],
        "children": [{"name": "Label", "components": [{"type": "Text", "text": "Play", "color": "#00FF00"}]}]})");
    EXPECT_EQ(button->getComponent<UiImage>()->sprite, "button_primary");
    auto* label = button->find("Label")->getComponent<Text>();
    EXPECT_EQ(label->fontSize, 36);
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->color, (Color{0, 1, 0, 1})) << "the label's own colour stays";

    GameObject* custom = build(R"({"name": "Other", "components": [{"type": "Image", "sprite": "coin"},
        {"type": "Button", "style": "primary"}]})");
    EXPECT_EQ(custom->getComponent<UiImage>()->sprite, "coin") << "a sprite the template names stays";
}

TEST_F(StyleTest, CodeAppliesStylesByName) {
    GameObject* object = world->createObject("Label", &canvas->gameObject());
    auto* text = object->addComponent<Text>();
    text->color = Color{0, 0, 1, 1};
    // Marks the colour as set by hand. applyTextStyle is expected to skip marked fields; without
    // the mark, the title's white would replace the blue.
    text->lookFieldsSet |= TextLook::TextColor;
    EXPECT_TRUE(applyTextStyle(*text, "title"));
    EXPECT_EQ(text->fontSize, 56);
    EXPECT_EQ(text->color, (Color{0, 0, 1, 1}));
    test::LogCapture log;
    EXPECT_FALSE(applyTextStyle(*text, "nope"));
    EXPECT_EQ(countMentions(log, "nope"), 1);
}

// An instance naming another style than its template's label: the first look's fields the second does not
// name go back to a plain text's (a bold heading restyled as body text is not bold), fields written by hand
// stay, and code restyling does the same.
TEST_F(StyleTest, ARestyledTextKeepsNothingOfTheFirstLookButWhatItSetsByHand) {
    // Written to the resource root under the name that the dialog's "template" entries use, and
    // before build() needs it.
    std::ofstream(root / "Button.json") << R"({"name": "Button", "components": [{"type": "Image"}],
        "children": [{"name": "Label", "components": [{"type": "Text", "style": "title", "maxSize": 30}]}]})";
    GameObject* dialog = build(R"({"name": "Dialog", "children": [
        {"template": "Button", "name": "Plain", "overrides": {"Label": {"style": "centred"}}},
        {"template": "Button", "name": "Same"}]})");
    auto* plain = dialog->find("Plain/Label")->getComponent<Text>();
    const Text fresh;
    EXPECT_EQ(plain->style, "centred");
    EXPECT_FALSE(plain->bold);
    // The title's 56 must not linger: centred names no font size, so the field returns to a plain
    // text's value.
    EXPECT_EQ(plain->fontSize, fresh.fontSize);
    EXPECT_EQ(plain->outlineWidth, fresh.outlineWidth);
    EXPECT_EQ(plain->alignment, TextAnchor::UpperCenter);
    EXPECT_TRUE(plain->bestFit);
    // The centred style asks for 40, but the 30 comes from the template's own field and outranks
    // it, even though the style was changed by an override.
    EXPECT_EQ(plain->maxSize, 30) << "written in the template, so neither look moves it";
    auto* same = dialog->find("Same/Label")->getComponent<Text>();
    EXPECT_TRUE(same->bold);
    EXPECT_EQ(same->fontSize, 56);

    EXPECT_TRUE(applyTextStyle(*same, "button"));
    EXPECT_EQ(same->fontSize, 36);
    // Still bold because the button style says so itself, not as a leftover from the title.
    EXPECT_TRUE(same->bold);
    EXPECT_EQ(same->outlineWidth, fresh.outlineWidth) << "the title's outline went with the title";
}
// The shipped style file: clean, and every button style names a sprite and a label style that exist (or
// none: a picture or card button keeps its own).
TEST(SharedStyles, LoadCleanAndNameSpritesAndTextStylesThatExist) {
    // Capturing starts before the resources are loaded, so messages logged while the sheet is read
    // count as well.
    test::LogCapture log;
    Resources resources(fs::path(TEST_SOURCE_DIR) / "resources");
    const StyleSheet& sheet = uiStyles(resources);
    SpriteSheet sprites =
        loadSpriteSheetFile((fs::path(TEST_SOURCE_DIR) / "resources" / "common" / "sprites.json").string());
    for (const char* name : {"title", "heading", "button", "body", "small", "hud"})
        EXPECT_NE(sheet.text(name), nullptr) << name;
    EXPECT_EQ(sheet.text("title")->fontSize, 56);
    EXPECT_EQ(sheet.text("heading")->fontSize, 40);
    EXPECT_EQ(sheet.text("button")->fontSize, 36);
    EXPECT_EQ(sheet.text("body")->fontSize, 28);
    EXPECT_EQ(sheet.text("small")->fontSize, 22);
    for (const char* name : {"primary", "secondary", "danger"})
        EXPECT_NE(sheet.button(name), nullptr) << name;
    for (const auto& [name, look] : sheet.buttons()) {
        // An empty sprite or label means the kind leaves that part alone, so there is no name to
        // look up.
        if (!look.sprite.empty()) {
            EXPECT_TRUE(sprites.sprites.contains(look.sprite)) << name << ": " << look.sprite;
        }
        if (!look.label.empty()) {
            EXPECT_NE(sheet.text(look.label), nullptr) << name;
        }
    }
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// The first Text at or below a template node (the label a button kind restyles); null when there is none or
// an instance comes first (its texts are in another template).
const nlohmann::json* firstText(const nlohmann::json& node) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& c : *comps)
            if (c.value("type", "") == "Text") return &c;
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) {
            // Ends the search at this level instead of moving on to the next child: a text found
            // further on would not be the first one below the button.
            if (!child.is_object() || child.contains("template")) return nullptr;
            if (const nlohmann::json* found = firstText(child)) return found;
        }
    }
    return nullptr;
}

// Walks a template recursively and compares each styled button's label with the style its kind
// would give it. The path built from node names only serves the failure message, with "?" for a
// node that has no name.
void checkButtonLabels(const nlohmann::json& node, const StyleSheet& sheet, const std::string& where) {
    if (!node.is_object()) return;
    const std::string path = where + "/" + node.value("name", "?");
    if (auto comps = node.find("components");
        !node.contains("template") && comps != node.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (c.value("type", "") != "Button" || !c.contains("style") || !c["style"].is_string()) continue;
            const ButtonLook* look = sheet.button(c["style"].get<std::string>());
            // Unknown kinds and kinds without a label style restyle nothing, so they cannot clash.
            if (!look || look->label.empty()) continue;
            const nlohmann::json* label = firstText(node);
            // A label that names no style is fine, since the kind's style is then the only one. A
            // clash would be a label saying "title" under a kind whose label is "button".
            if (label && label->contains("style")) {
                EXPECT_EQ((*label)["style"], look->label)
                    << path << ": the kind " << c["style"] << " would restyle its label";
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) checkButtonLabels(child, sheet, path);
}

// A button kind gives its label style to the first text below it, over the fields that text's own style set:
// a shipped button whose label names another style would not be drawn as written.
TEST(SharedStyles, NoShippedButtonKindRestylesALabelOfAnotherStyle) {
    const fs::path root = fs::path(TEST_SOURCE_DIR) / "resources";
    Resources resources(root);
    const StyleSheet& sheet = uiStyles(resources);
    int buttons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, text that does not parse yields a discarded value. That is
        // not an object, so the next line skips it.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        // Only objects with a name at the top level are treated as templates; other JSON under the
        // root is passed over.
        if (!doc.is_object() || !doc.contains("name")) continue;
        // Adds one for each document that contains the exact string "Button", however many buttons
        // it has. The total only serves to show below that the walk found something to check,
        // since an empty walk would pass otherwise.
        buttons += doc.dump().find("\"Button\"") != std::string::npos;
        checkButtonLabels(doc, sheet, fs::relative(entry.path(), root).string());
    }
    EXPECT_GT(buttons, 0) << "no templates with buttons found under " << root;
}

}  // namespace
}  // namespace eng
