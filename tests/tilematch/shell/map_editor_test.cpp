// The authors' map editor on a column of three map pictures: the pictures put on and taken off, the star
// counters and flags laid from the positions file play reads, and that file printed back from what lies
// there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "framework/res_mgr.h"
#include "tilematch/rules/level_tables.h"
#include "tilematch/screens/map_manager.h"
#include "tilematch/shell/authoring_tools.h"

namespace {

// Builds the scene the editor works on: a column object carrying the editor, three child pictures,
// and an inactive map manager whose item template holds one counter and one flag. The positions
// file is parsed into rows, which the tests use as expected values.
class TileMapEditor : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        world.resources().setRoot(std::string(TEST_SOURCE_DIR) + "/resources");
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        eng::GameObject* column = world.createObject("maps");
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* picture = world.createObject("map" + std::to_string(i));
            picture->transform().setParent(&column->transform(), false);
            // Pictures stand at heights 0, 1040 and 2080; the printing test expects these same
            // heights back.
            picture->transform().setLocalPosition({0, 1040.f * static_cast<float>(i), 0});
            picture->addComponent<eng::UiImage>();
            pictures.push_back(picture);
        }
        editor = column->addComponent<ZaPi_MapEditorTest>();
        // The map scene's picture template, with its counter and flag, on an object that never starts.
        eng::GameObject* host = world.createObject("mapManager");
        // Switched off before the manager is added, so the component never sits on an active
        // object.
        host->setActive(false);
        auto* map = host->addComponent<ZaPi_MapManager>();
        eng::GameObject* item = world.createObject("mapItem");
        item->transform().setParent(&host->transform(), false);
        for (const char* name : {"mapStarInfoObj", "flagObj"})
            world.createObject(name)->transform().setParent(&item->transform(), false);
        map->mapItemPre = item->handle();
        // The editor reaches the counter and flag templates only through this handle; the last
        // test empties it.
        editor->mapIns = map->handleAs<ZaPi_MapManager>();
        auto text = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>("config/mapThingPos", false);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // rows being filled.
        ASSERT_TRUE(text);
        auto parsed = zapi::parseMapThingPos(text->text, "config/mapThingPos");
        ASSERT_TRUE(parsed);
        // The tests index rows by picture number, so there must be at least one row for each
        // picture.
        ASSERT_GE(parsed->size(), pictures.size());
        rows = *parsed;
    }
    ZaPi_MapEditorTest* editor = nullptr;
    std::vector<eng::GameObject*> pictures;
    std::vector<zapi::ZaPi_MapInfoPos> rows;
};

TEST_F(TileMapEditor, PicturesGoOnInMapOrderAndComeOffAllButTransparent) {
    ASSERT_TRUE(editor->setProperty("setMapSpr", true));
    EXPECT_TRUE(editor->setMapSpr) << "the property keeps its value";
    for (int i = 0; i < 3; ++i) {
        const auto* image = pictures[static_cast<size_t>(i)]->getComponent<eng::UiImage>();
        EXPECT_EQ(image->sprite, "ZaPi/bg_map_0" + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(image->color.a, 1);
    }
    // The button callback takes the action's name and, like setProperty, leaves the field of that
    // name true.
    editor->buttonCallback("cancleMapSpr");
    EXPECT_TRUE(editor->cancleMapSpr);
    for (eng::GameObject* picture : pictures) {
        const auto* image = picture->getComponent<eng::UiImage>();
        EXPECT_EQ(image->sprite, "");
        // 1/255 is about 0.0039, the smallest step above zero in an 8-bit channel. The tolerance
        // of 0.000001 is tight enough to tell it from a plain 0.
        EXPECT_NEAR(image->color.a, 1.0f / 255, 1e-6f);
    }
    EXPECT_FALSE(editor->setProperty("setMapSprite", true));
}

TEST_F(TileMapEditor, CountersAndFlagsAreLaidFromThePositionsFileAndPrintedBackTheSame) {
    // A child already on the picture must be gone after laying: the count of exactly two below
    // fails if new objects are merely added to the old ones.
    eng::GameObject* stray = world.createObject("old");
    stray->transform().setParent(&pictures[0]->transform(), false);
    ASSERT_TRUE(editor->setProperty("readStarAndFlag", true));
    for (size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_EQ(pictures[i]->children().size(), 2u) << "picture " << i;
        eng::GameObject* counter = pictures[i]->find("mapStarInfoObj");
        eng::GameObject* flag = pictures[i]->find("flagObj");
        ASSERT_TRUE(counter && flag);
        EXPECT_FLOAT_EQ(counter->transform().localPosition().x, rows[i].starInfoPos.x);
        EXPECT_FLOAT_EQ(counter->transform().localPosition().y, rows[i].starInfoPos.y);
        EXPECT_FLOAT_EQ(flag->transform().localPosition().x, rows[i].flagPos.x);
        EXPECT_FLOAT_EQ(flag->transform().localPosition().y, rows[i].flagPos.y);
        EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(flag->transform().localScale().x, 0.8f);
    }
    const std::string printed = editor->printStarAndFlag();
    // The printout goes through the same parser as the file, so values are compared and the layout
    // of the text does not matter.
    const auto back = zapi::parseMapThingPos(printed, "printed");
    ASSERT_TRUE(back);
    // The file may hold more rows than there are pictures; the printout has one row for each
    // picture, here three.
    ASSERT_EQ(back->size(), pictures.size());
    for (size_t i = 0; i < back->size(); ++i) {
        // Compared with the place SetUp gave the picture, not with the file's row, because the
        // printout must show what lies in the scene.
        EXPECT_FLOAT_EQ((*back)[i].mapPos.y, 1040.f * static_cast<float>(i));
        EXPECT_FLOAT_EQ((*back)[i].starInfoPos.x, rows[i].starInfoPos.x);
        EXPECT_FLOAT_EQ((*back)[i].starInfoPos.y, rows[i].starInfoPos.y);
        EXPECT_FLOAT_EQ((*back)[i].flagPos.x, rows[i].flagPos.x);
        EXPECT_FLOAT_EQ((*back)[i].flagPos.y, rows[i].flagPos.y);
    }
}

// Without the map manager there is no counter or flag to copy, so laying reports false and leaves
// the pictures without children.
TEST_F(TileMapEditor, WithoutTheMapsTemplatesNothingIsLaid) {
    editor->mapIns = {};
    EXPECT_FALSE(editor->layStarsAndFlags());
    for (eng::GameObject* picture : pictures) EXPECT_TRUE(picture->children().empty());
}

}  // namespace
