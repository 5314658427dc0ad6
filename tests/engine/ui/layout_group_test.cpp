/*
 * Checks where the row, column and grid layout groups put their children, what sizes they give
 * them, and how a size fitter follows the result. Each test builds children under one group, then
 * either steps the world, which lays out whatever changed, or calls forceRebuild to get the result
 * without a frame. Expected positions are child centres measured from the group's top-left corner,
 * with y negative downwards. They are written as sums of padding, earlier children, spacing and
 * half the child's own size.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

constexpr float kFrame = 1 / 60.f;

// The 400 x 300 group is the space that the expected numbers are worked out from, except where a
// test resizes it or adds a fitter.
class Layout : public testing::Test {
  protected:
    Layout() : ui(world) {
        canvas = test::makeCanvas(world, "Canvas");
        group = world.createObject("Group", &canvas->gameObject());
        group->transform().setSizeDelta({400, 300});
    }
    // A rect child of the group; sizes and positions are the group's to set.
    GameObject* child(const std::string& name, Vec2 size) {
        GameObject* object = world.createObject(name, group);
        object->transform().setSizeDelta(size);
        return object;
    }
    // The 10 x 10 rect differs from the preferred size on purpose: a result based on the rect
    // instead of the LayoutElement would show.
    GameObject* preferredChild(const std::string& name, float width, float height) {
        GameObject* object = child(name, {10, 10});
        auto* element = object->addComponent<LayoutElement>();
        element->preferredWidth = width;
        element->preferredHeight = height;
        return object;
    }
    static Vec2 at(GameObject* object) { return object->transform().anchoredPosition(); }
    static Vec2 sizeOf(GameObject* object) { return object->transform().size(); }

    World world;
    UiRuntime ui;
    Canvas* canvas = nullptr;
    GameObject* group = nullptr;
};

// A failure is reported at these lines rather than at the caller's, so the text has to say which
// check it was.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(Layout, VerticalGroupStacksFromTheTopInsidePaddingAndSkipsInactiveChildren) {
    auto* layout = group->addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the first child starts 10 from the left and 30 from
    // the top.
    layout->padding = {10, 20, 30, 40};
    layout->spacing = 5;
    // With control and forced expansion off, the group only positions children and their own sizes
    // feed the sums.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    GameObject* first = child("First", {100, 50});
    GameObject* hidden = child("Hidden", {80, 40});
    GameObject* third = child("Third", {60, 30});
    hidden->setActive(false);
    world.step(kFrame);  // laid out before the frame is drawn, without an explicit rebuild
    expectNear(at(first), {10 + 50, -30 - 25}, "first");
    expectNear(at(third), {10 + 30, -(30 + 50 + 5) - 15}, "third takes the hidden child's place");
    expectNear(sizeOf(first), {100, 50}, "sizes are left alone when not controlled");

    hidden->setActive(true);
    world.step(kFrame);
    // The hidden child now adds its 40 and one more spacing of 5, moving the third from -100 to
    // -145.
    expectNear(at(third), {10 + 30, -(30 + 50 + 5 + 40 + 5) - 15}, "re-laid out once the child shows");
}

struct AlignmentCase {
    TextAnchor alignment;
    Vec2 first, second;
};

TEST_F(Layout, HorizontalGroupPutsLeftoverSpaceWhereTheAlignmentSays) {
    // 400 x 300 group, children 100 x 50 and 60 x 30, spacing 10: a 170-wide row leaves 230.
    const AlignmentCase cases[] = {
        {TextAnchor::UpperLeft, {50, -25}, {140, -15}},
        {TextAnchor::MiddleCenter, {165, -150}, {255, -150}},
        {TextAnchor::LowerRight, {280, -275}, {370, -285}},
    };
    // One group serves all the cases, so each step must also notice that only the alignment
    // changed. In the centred case 115 is left on either side: the first centre is 115 + 50 = 165
    // and the second 115 + 100 + 10 + 30 = 255.
    auto* layout = group->addComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    GameObject* first = child("First", {100, 50});
    GameObject* second = child("Second", {60, 30});
    for (const AlignmentCase& c : cases) {
        layout->childAlignment = c.alignment;
        world.step(kFrame);
        expectNear(at(first), c.first, "first");
        expectNear(at(second), c.second, "second");
    }
}

TEST_F(Layout, ControlledChildrenShareSurplusByFlexibleSizeAndIgnoredOnesKeepTheirRect) {
    auto* layout = group->addComponent<HorizontalLayoutGroup>();
    // Forced expansion would give Fixed a share of the surplus too; without it only flexible
    // widths count.
    layout->childForceExpandWidth = false;
    GameObject* fixed = preferredChild("Fixed", 100, 20);
    GameObject* wide = preferredChild("Wide", 50, 20);
    wide->getComponent<LayoutElement>()->flexibleWidth = 3;
    GameObject* narrow = preferredChild("Narrow", 50, 20);
    narrow->getComponent<LayoutElement>()->flexibleWidth = 1;
    GameObject* free = child("Free", {33, 44});
    free->addComponent<LayoutElement>()->ignoreLayout = true;
    free->transform().setAnchoredPosition({7, 8});
    world.step(kFrame);
    // 200 preferred in 400: 200 surplus split 3:1.
    EXPECT_NEAR(sizeOf(fixed).x, 100, 0.01f);
    // 50 preferred plus three quarters of 200 makes 200; Narrow gets 50 plus the remaining 50.
    EXPECT_NEAR(sizeOf(wide).x, 200, 0.01f);
    EXPECT_NEAR(sizeOf(narrow).x, 100, 0.01f);
    EXPECT_NEAR(at(narrow).x, 300 + 50, 0.01f);
    EXPECT_NEAR(sizeOf(fixed).y, 300, 0.01f) << "force-expanded height fills the row";
    expectNear(at(free), {7, 8}, "ignored child stays");
    expectNear(sizeOf(free), {33, 44}, "ignored child keeps its size");
}

TEST_F(Layout, RowShrinksFromPreferredTowardMinWhenSpaceIsShort) {
    auto* layout = group->addComponent<HorizontalLayoutGroup>();
    layout->childForceExpandWidth = false;
    GameObject* a = preferredChild("A", 300, 10);
    GameObject* b = preferredChild("B", 300, 10);
    a->getComponent<LayoutElement>()->minWidth = 100;
    b->getComponent<LayoutElement>()->minWidth = 100;
    // Lays the row out right away, so no frame is needed before the checks.
    LayoutRebuilder::forceRebuild(group->transform());
    // 400 of 200..600: halfway from min to preferred.
    EXPECT_NEAR(sizeOf(a).x, 200, 0.01f);
    EXPECT_NEAR(at(b).x, 200 + 100, 0.01f);
}

TEST_F(Layout, FitterGrowsWithNestedRowsAndShrinksWhenAChildHides) {
    auto* column = group->addComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 5, 5};
    column->spacing = 10;
    column->childForceExpandHeight = false;
    // The group's height now comes from its content, so the 300 set by the fixture is replaced.
    group->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    GameObject* row = child("Row", {10, 10});
    // The row is both a child of the column and a group itself, so its height must be known from
    // its cells before the column can add it up.
    row->addComponent<HorizontalLayoutGroup>()->spacing = 4;
    for (float h : {30.f, 40.f}) {
        GameObject* cell = world.createObject("Cell", row);
        cell->transform().setSizeDelta({10, 10});
        cell->addComponent<LayoutElement>()->preferredHeight = h;
    }
    GameObject* second = preferredChild("Second", 10, 25);
    world.step(kFrame);
    EXPECT_NEAR(sizeOf(group).y, 5 + 40 + 10 + 25 + 5, 0.01f) << "the row asks for its tallest cell";
    EXPECT_NEAR(at(second).y, -(5 + 40 + 10) - 12.5f, 0.01f);

    second->setActive(false);
    world.step(kFrame);
    // Hiding the second child removes its spacing as well as its height.
    EXPECT_NEAR(sizeOf(group).y, 5 + 40 + 5, 0.01f);
    // Changed while the child is inactive, so the new value has to be picked up when it shows
    // again.
    second->getComponent<LayoutElement>()->preferredHeight = 100;
    second->setActive(true);
    world.step(kFrame);
    EXPECT_NEAR(sizeOf(group).y, 5 + 40 + 10 + 100 + 5, 0.01f) << "a changed preferred size is noticed";
}

TEST_F(Layout, ForceRebuildPlacesAChildAddedInTheSameFrame) {
    auto* layout = group->addComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    preferredChild("A", 10, 50);
    world.step(kFrame);
    GameObject* added = preferredChild("B", 10, 50);
    // The earlier step placed A alone; B would otherwise wait for the next one.
    LayoutRebuilder::forceRebuild(group->transform());
    EXPECT_NEAR(at(added).y, -50 - 25, 0.01f);
}

struct GridCase {
    const char* name;
    GridConstraint constraint;
    // Columns or rows, depending on the constraint; the flexible cases pass 0 and take as many
    // columns as fit.
    int count;
    GridCorner corner;
    GridAxis axis;
    Vec2 firstAt, lastAt;  // anchored positions of child 0 and child 4
};

// Three columns take 3 * 100 + 2 * 10 = 320 of the 330, and a fourth would need 430. Child 4 then
// falls in the second row and second column, at x 110 + 50 = 160 and y -(55 + 25) = -80. The start
// corner changes the filling order but not where the block of cells sits: from the lower right,
// child 0 is at x 270, not 280 against the group's edge.
TEST_F(Layout, GridFillsCellsByConstraintCornerAndAxis) {
    // 330 x 200 group, cells 100 x 50, spacing (10, 5), five children: three columns fit.
    const GridCase cases[] = {
        {"flexible",
         GridConstraint::Flexible,
         0,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         {50, -25},
         {160, -80}},
        {"two columns",
         GridConstraint::FixedColumnCount,
         2,
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         {50, -25},
         {50, -135}},
        {"two rows by column",
         GridConstraint::FixedRowCount,
         2,
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         {50, -25},
         {270, -25}},
        {"from lower right",
         GridConstraint::Flexible,
         0,
         GridCorner::LowerRight,
         GridAxis::Horizontal,
         {270, -80},
         {160, -25}},
    };
    group->transform().setSizeDelta({330, 200});
    auto* grid = group->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    std::vector<GameObject*> children;
    // The 1 x 1 size is there to be overwritten by cellSize, which the last check in the loop
    // confirms.
    for (int i = 0; i < 5; ++i) children.push_back(child("Cell" + std::to_string(i), {1, 1}));
    for (const GridCase& c : cases) {
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        world.step(kFrame);
        expectNear(at(children[0]), c.firstAt, c.name);
        expectNear(at(children[4]), c.lastAt, c.name);
        expectNear(sizeOf(children[4]), {100, 50}, c.name);
    }
}

TEST_F(Layout, GridWithFixedColumnsReportsItsSizeToAFitter) {
    auto* grid = group->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {1, 2, 3, 4};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    auto* fitter = group->addComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) child("Cell", {1, 1});
    world.step(kFrame);
    // Five children in two columns need three rows, and the half-filled last row counts in full.
    // Each cell is counted with its spacing and the one extra is taken off: 3 + 220 - 10 = 213
    // wide and 7 + 165 - 5 = 167 high.
    expectNear(sizeOf(group), {3 + 2 * 110 - 10, 7 + 3 * 55 - 5}, "2 x 3 cells plus padding");
}

}  // namespace
}  // namespace eng
