/*
 * Exercises the helpers of VoskarSDK_OtherTool that shuffle a list, fill a list node from an item,
 * resize a rect, order siblings by position and place one node relative to another. Each test
 * builds a small object tree in the fixture's world, calls the helper and then reads the effect
 * back from the objects themselves.
 */
#include "framework/other_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework_fixture.h"

namespace {

using OtherToolTest = FrameworkTest;

TEST_F(OtherToolTest, RandomListShufflesInPlaceAndKeepsTheElements) {
    std::vector<int> empty;
    EXPECT_TRUE(VoskarSDK_OtherTool::RandomList(empty).empty());
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int>& same = VoskarSDK_OtherTool::RandomList(values);
    EXPECT_EQ(&same, &values);
    // Sorting takes the random order out again, so the comparison proves that no element was lost
    // or doubled without expecting a particular shuffle.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(OtherToolTest, CloneItemsPoolShowsExactlyTheAskedNumber) {
    eng::GameObject* item = world.instantiate(nlohmann::json{{"name", "item"}});
    eng::GameObject* list = world.createObject("list");
    for (int i = 0; i < 5; ++i) world.createObject("child", list);
    // Five children and three asked for: children 0 to 2 are returned, while 3 and 4 stay in the
    // list but are switched off.
    auto shown = VoskarSDK_OtherTool::cloneItemsPool(*item, *list, 3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], list->child(2));
    EXPECT_FALSE(list->child(3)->activeSelf());
    EXPECT_FALSE(list->child(4)->activeSelf());

    eng::GameObject* small = world.createObject("small");
    world.createObject("child", small);
    world.createObject("child", small);
    // Two children and four asked for: the two that are missing are made and parented under the
    // list.
    auto grown = VoskarSDK_OtherTool::cloneItemsPool(*item, *small, 4);
    ASSERT_EQ(grown.size(), 4u);
    EXPECT_EQ(small->children().size(), 4u);
    EXPECT_EQ(grown[3]->parent(), small);
}

TEST_F(OtherToolTest, SetHOrWChangesOnlyPositiveSides) {
    eng::GameObject* panel = world.createObject("panel");
    panel->transform().setSizeDelta({100, 50});
    // The first number is the height and the second the width: -1 leaves y at 50 while 200 goes to
    // x.
    VoskarSDK_OtherTool::setHOrW(*panel, -1, 200);
    EXPECT_EQ(panel->transform().size().x, 200);
    EXPECT_EQ(panel->transform().size().y, 50);
    // Zero counts as "leave alone" just like a negative number, so x keeps the 200 of the previous
    // call.
    VoskarSDK_OtherTool::setHOrW(*panel, 80, 0);
    EXPECT_EQ(panel->transform().size().x, 200);
    EXPECT_EQ(panel->transform().size().y, 80);
}

TEST_F(OtherToolTest, SetSlibOrdersRowsThenColumns) {
    eng::GameObject* board = world.createObject("board");
    auto cell = [&](float x, float y) {
        eng::GameObject* c = world.createObject("cell", board);
        c->transform().setLocalPosition({x, y, 0});
        return c;
    };
    eng::GameObject* topRight = cell(10, 10);
    eng::GameObject* bottomLeft = cell(0, 0);
    eng::GameObject* topLeft = cell(0, 10.7f);
    eng::GameObject* bottomRight = cell(10, 0);
    // The cells are passed in an order that differs from the expected one, so the indices must
    // come from the positions: higher y first, then smaller x.
    VoskarSDK_OtherTool::SetSlib({topRight, bottomLeft, topLeft, bottomRight}, true, true);
    EXPECT_EQ(topLeft->transform().siblingIndex(), 0);
    EXPECT_EQ(topRight->transform().siblingIndex(), 1);
    EXPECT_EQ(bottomLeft->transform().siblingIndex(), 2);
    EXPECT_EQ(bottomRight->transform().siblingIndex(), 3);  // lower rows and right-hand cells draw on top
}

TEST_F(OtherToolTest, RelativePointLandsOnTheGoal) {
    eng::GameObject* goal = world.createObject("goal");
    goal->transform().setLocalPosition({100, 50, 0});
    eng::GameObject* parent = world.createObject("parent");
    parent->transform().setLocalPosition({-20, 10, 0});
    parent->transform().setLocalScale({2, 2, 1});
    eng::GameObject* self = world.createObject("self", parent);
    // The result is in the space of self's parent. The world target is (104, 50), and the parent
    // sits at (-20, 10) with scale 2, so the local point is ((104 + 20) / 2, (50 - 10) / 2) = (62,
    // 20).
    eng::Vec3 local = VoskarSDK_OtherTool::relativeOtherPo(*goal, *self, {4, 0, 0});
    self->transform().setLocalPosition(local);
    EXPECT_NEAR(self->transform().position().x, 104, 1e-3);
    EXPECT_NEAR(self->transform().position().y, 50, 1e-3);
}

}  // namespace
