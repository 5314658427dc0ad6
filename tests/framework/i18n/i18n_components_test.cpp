/*
 * Stamps out a manager, a label and a sprite component and runs them on game objects in a scratch
 * world. A component fetches its text or picture through the manager's catalogue and is registered
 * there, and setLanguage then refreshes the registered ones. Labels first render when world.step
 * starts them, while pictures render as soon as their key is set. The catalogue is one static
 * object shared by the tests, so the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "framework/i18n/i18n_family.h"
#include "tests/framework/i18n/i18n_test_support.h"

namespace {

// A copy stamped the way the modules stamp theirs, over a scratch folder "Mod".
class Test_i18nMgr : public I18nManager<Test_i18nMgr> {
  public:
    static I18nCatalogue& catalogue() {
        static I18nCatalogue catalogue("Test_i18nMgr", [] { return std::string("Mod"); });
        return catalogue;
    }
};
class Test_i18nLabel final : public I18nLabelOf<Test_i18nMgr> {};
class Test_i18nSprite final : public I18nSpriteOf<Test_i18nMgr> {};

class LabelComponents : public ::testing::Test {
  protected:
    LabelComponents() {
        files.write("Mod/i18n/res/label/zh.json", R"({"title": "设置", "pair": "#0/#1"})");
        files.write("Mod/i18n/res/label/en.json", R"({"title": "Settings", "pair": "#0 of #1"})");
        files.write("Mod/i18n/res/sprite/zh/set.png", i18n_test::pngBytes(6, 4));
        files.write("Mod/i18n/res/sprite/en/set.png", i18n_test::pngBytes(8, 5));
        Test_i18nMgr::catalogue().reset();
    }
    // The body runs before the members are destroyed, so the catalogue is reset while the world
    // and its objects still exist.
    ~LabelComponents() override { Test_i18nMgr::catalogue().reset(); }

    eng::GameObject* labelObject(const std::string& key) {
        auto* object = world.createObject("label");
        object->addComponent<eng::Text>()->setText("template text");
        // Writing the field only stores the key; the text is rendered at the next step, which lets
        // a test see the template text first.
        object->addComponent<Test_i18nLabel>()->i8n_string = key;
        return object;
    }
    eng::GameObject* imageObject(const std::string& key) {
        auto* object = world.createObject("image");
        // Size and template sprite go in before the key, because setting the key renders at once
        // and they would overwrite its result.
        object->transform().setSize({100, 100});
        object->addComponent<eng::UiImage>()->setSprite("template_sprite");
        object->addComponent<Test_i18nSprite>()->setI18n_string(key);
        return object;
    }
    static std::string textOf(eng::GameObject* object) { return object->getComponent<eng::Text>()->text; }

    i18n_test::ScratchResources files;
    i18n_test::SystemLanguage system{"English"};
    i18n_test::LogCapture log;
    // Declared last and so destroyed first, while the scratch folder and the log capture still
    // exist.
    eng::World world{files.root()};
};

TEST_F(LabelComponents, LabelShowsItsTextOnStartAndFollowsTheLanguage) {
    auto* label = labelObject("title");
    EXPECT_EQ(textOf(label), "template text");  // nothing before the engine starts it
    world.step(1 / 60.f);
    EXPECT_EQ(textOf(label), "Settings");
    Test_i18nMgr::setLanguage("zh");
    EXPECT_EQ(textOf(label), "设置");
}

// The default parameters act as absent values, which delete their placeholders: "#0 of #1" becomes
// " of ". Empty strings would have left the text as it was.
TEST_F(LabelComponents, DefaultParametersRemoveBothPlaceholders) {
    auto* label = labelObject("pair");
    world.step(1 / 60.f);
    EXPECT_EQ(textOf(label), " of ");
}

TEST_F(LabelComponents, InitSetsKeyAndParameters) {
    auto* label = labelObject("title");
    world.step(1 / 60.f);
    label->getComponent<Test_i18nLabel>()->init("pair", {"5", "7"});
    EXPECT_EQ(textOf(label), "5 of 7");
    label->getComponent<Test_i18nLabel>()->setI18n_string("missing_key");
    EXPECT_EQ(textOf(label), "missing_key");
}

TEST_F(LabelComponents, DestroyedLabelLeavesTheRegistryAndALanguageChangeSkipsIt) {
    auto* kept = labelObject("title");
    auto* dropped = labelObject("title");
    world.step(1 / 60.f);
    ASSERT_EQ(Test_i18nMgr::catalogue().labelArr().size(), 2u);
    world.destroy(dropped);
    world.step(1 / 60.f);
    ASSERT_EQ(Test_i18nMgr::catalogue().labelArr().size(), 1u);
    Test_i18nMgr::setLanguage("zh");
    EXPECT_EQ(textOf(kept), "设置");
}

// The label still registers, so a language change does reach it and has to cope with the absent
// widget.
TEST_F(LabelComponents, LabelWithoutATextWidgetRendersNothing) {
    auto* object = world.createObject("bare");
    object->addComponent<Test_i18nLabel>()->i8n_string = "title";
    world.step(1 / 60.f);
    EXPECT_EQ(Test_i18nMgr::catalogue().labelArr().size(), 1u);
    Test_i18nMgr::setLanguage("zh");  // must not touch a widget that is not there
}

TEST_F(LabelComponents, ImageShowsTheWholePictureOfTheLanguageAndTakesItsSize) {
    auto* image = imageObject("set");
    EXPECT_EQ(image->getComponent<eng::UiImage>()->sprite, "Mod/i18n/res/sprite/en/set");
    EXPECT_EQ(image->transform().size(), (eng::Vec2{8, 5}));
    Test_i18nMgr::setLanguage("zh");
    EXPECT_EQ(image->getComponent<eng::UiImage>()->sprite, "Mod/i18n/res/sprite/zh/set");
    EXPECT_EQ(image->transform().size(), (eng::Vec2{6, 4}));
}

// A picture for fr exists, yet the en one stays at 8 by 5: without a label table for the new
// language the components keep what they show, so texts and pictures do not end up in different
// languages.
TEST_F(LabelComponents, ALanguageWithoutALabelTableLeavesThePicturesAsTheyWere) {
    files.write("Mod/i18n/res/sprite/fr/set.png", i18n_test::pngBytes(3, 3));
    auto* image = imageObject("set");
    auto* label = labelObject("title");
    world.step(1 / 60.f);
    Test_i18nMgr::setLanguage("fr");
    EXPECT_EQ(image->getComponent<eng::UiImage>()->sprite, "Mod/i18n/res/sprite/en/set");
    EXPECT_EQ(image->transform().size(), (eng::Vec2{8, 5}));
    EXPECT_EQ(textOf(label), "Settings");
}

TEST_F(LabelComponents, MissingPictureKeepsWhatTheImageShowed) {
    auto* image = imageObject("no_such_picture");
    EXPECT_EQ(image->getComponent<eng::UiImage>()->sprite, "template_sprite");
    EXPECT_EQ(image->transform().size(), (eng::Vec2{100, 100}));
}

// Switching the object off and on must not add a second entry, and destroying it must remove the
// one there is.
TEST_F(LabelComponents, ImageEnabledAgainStaysRegisteredOnce) {
    auto* image = imageObject("set");
    world.step(1 / 60.f);
    image->setActive(false);
    image->setActive(true);
    world.step(1 / 60.f);
    EXPECT_EQ(Test_i18nMgr::catalogue().spriteArr().size(), 1u);
    world.destroy(image);
    world.step(1 / 60.f);
    EXPECT_TRUE(Test_i18nMgr::catalogue().spriteArr().empty());
}

TEST_F(LabelComponents, TemplatesSetKeyAndParametersByName) {
    eng::registerUiComponents();
    // The argument is the prefix of the registered names, so "Test" gives the Test_i18nLabel used
    // in the template. Its params may mix strings and numbers: the 9 is turned into text before it
    // is filled in.
    defineI18nComponents<Test_i18nLabel, Test_i18nSprite>("Test");
    const auto description = nlohmann::json::parse(R"({
        "name": "row",
        "components": [
            {"type": "Text", "text": "?"},
            {"type": "Test_i18nLabel", "key": "pair", "params": ["3", 9]}
        ]
    })");
    auto* row = world.instantiate(description);
    ASSERT_NE(row, nullptr);
    world.step(1 / 60.f);
    EXPECT_EQ(textOf(row), "3 of 9");
}

}  // namespace
