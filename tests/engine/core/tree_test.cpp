/*
 * Exercises the object tree of eng::World: path and name lookup, sibling order, active state,
 * reparenting, anchored rect layout and component lookup. Objects are built by name, changed
 * through their transform, and the results are read back and compared with numbers worked out by
 * hand. The RememberedPlacementTest part instead compares two trees put through the same change,
 * one of which had its placements read beforehand, and then checks against a third, unchanged tree
 * that the leaf really moved. Nothing is shared between tests, because each one works on worlds of
 * its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace {

class TreeTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for every test, so names such as "a" or "p" can be used
    // again without meeting objects from an earlier test.
    eng::World world;
};

// A path with a slash is walked step by step, from the object itself or from the roots when asked
// of the world, where a leading slash makes no difference. A bare name asked of the world matches
// at any depth, which is how "Button" is found two levels down. ".." climbs to the parent first,
// and a step that matches nothing gives null.
TEST_F(TreeTest, FindsByRelativeAndRootPaths) {
    auto* canvas = world.createObject("Canvas");
    auto* panel = world.createObject("Panel", canvas);
    auto* button = world.createObject("Button", panel);
    EXPECT_EQ(canvas->find("Panel/Button"), button);
    EXPECT_EQ(world.find("/Canvas/Panel/Button"), button);
    EXPECT_EQ(world.find("Canvas/Panel"), panel);
    EXPECT_EQ(world.find("Button"), button);
    EXPECT_EQ(panel->find("../Panel/Button"), button);
    EXPECT_EQ(canvas->find("Panel/Missing"), nullptr);
    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
}

TEST_F(TreeTest, BareNameLookupSkipsInactiveObjects) {
    auto* root = world.createObject("root");
    auto* hidden = world.createObject("target", root);
    hidden->setActive(false);
    EXPECT_EQ(world.find("target"), nullptr);
    EXPECT_EQ(world.find("root/target"), hidden);  // paths reach inactive objects
}

// The order starts as a, b, c. Moving c first gives c, a, b; moving a last gives c, b, a; asking
// for index 99 puts b at the end, c, a, b, so an index past the end is clamped to 2 here.
TEST_F(TreeTest, SiblingIndexMovesWithinParent) {
    auto* parent = world.createObject("p");
    auto* a = world.createObject("a", parent);
    auto* b = world.createObject("b", parent);
    auto* c = world.createObject("c", parent);
    c->transform().setAsFirstSibling();
    EXPECT_EQ(parent->child(0), c);
    a->transform().setAsLastSibling();
    EXPECT_EQ(parent->child(2), a);
    b->transform().setSiblingIndex(99);
    EXPECT_EQ(parent->child(2), b);
    EXPECT_EQ(b->transform().siblingIndex(), 2);
}

// Switching the parent off leaves the child's own flag alone and changes only the combined answer,
// so switching the parent on again brings the child back without touching it.
TEST_F(TreeTest, ActiveInHierarchyFollowsAncestors) {
    auto* parent = world.createObject("p");
    auto* child = world.createObject("c", parent);
    parent->setActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

// With true, the local position is recomputed so the world position holds: b stays at x 10, which
// under a parent at 100 with scale 2 is (10 - 100) / 2 = -45. With false, the local position is
// kept and the object jumps: c ends at 100 + 2 * 10 = 120.
TEST_F(TreeTest, ReparentKeepsWorldPositionWhenAsked) {
    auto* a = world.createObject("a");
    a->transform().setLocalPosition({100, 50, 0});
    a->transform().setLocalScale({2, 2, 1});
    auto* b = world.createObject("b");
    b->transform().setLocalPosition({10, 10, 0});
    b->transform().setParent(&a->transform(), true);
    EXPECT_NEAR(b->transform().position().x, 10, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().x, -45, 1e-4);
    auto* c = world.createObject("c");
    c->transform().setLocalPosition({10, 10, 0});
    c->transform().setParent(&a->transform(), false);
    EXPECT_NEAR(c->transform().position().x, 120, 1e-4);
}

// b already hangs under a, so putting a under b would close a loop that a walk up the parents
// could not leave. The call is refused and both links stay as they were.
TEST_F(TreeTest, RefusesCyclesInParenting) {
    auto* a = world.createObject("a");
    auto* b = world.createObject("b", a);
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

// The point is scaled, then turned, then moved: (1, 0) becomes (2, 0), then (0, 2), then (5, -1).
// Turning before scaling would stretch it by the y factor 3 and give (5, 0), so the uneven scale
// pins the order down. The inverse undoes the same steps backwards.
TEST_F(TreeTest, WorldAndLocalPointsRoundTripThroughRotationAndScale) {
    auto* a = world.createObject("a");
    a->transform().setLocalPosition({5, -3, 0});
    a->transform().setLocalRotation(90);
    a->transform().setLocalScale({2, 3, 1});
    auto* b = world.createObject("b", a);
    b->transform().setLocalPosition({1, 0, 0});
    eng::Vec3 w = b->transform().position();
    EXPECT_NEAR(w.x, 5, 1e-4);
    EXPECT_NEAR(w.y, -1, 1e-4);
    eng::Vec3 back = a->transform().inverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// The cases fill this by position, so the order of the fields matters: inputs first, then the
// expected local position and size.
struct RectCase {
    eng::Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    eng::Vec2 expectLocal, expectSize;
};

class RectLayoutTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectLayoutTest, LocalPositionAndSizeFollowAnchors) {
    eng::World world;
    auto* parent = world.createObject("parent");
    parent->transform().setSizeDelta({200, 100});  // centred pivot: rect spans -100..100, -50..50
    auto* child = world.createObject("child", parent);
    const RectCase& c = GetParam();
    child->transform().setAnchors(c.anchorMin, c.anchorMax);
    child->transform().setPivot(c.pivot);
    child->transform().setSizeDelta(c.sizeDelta);
    child->transform().setAnchoredPosition(c.anchored);
    EXPECT_NEAR(child->transform().localPosition().x, c.expectLocal.x, 1e-4);
    EXPECT_NEAR(child->transform().localPosition().y, c.expectLocal.y, 1e-4);
    EXPECT_NEAR(child->transform().size().x, c.expectSize.x, 1e-4);
    EXPECT_NEAR(child->transform().size().y, c.expectSize.y, 1e-4);
}

// The parent spans -100..100 by -50..50. The top-left anchor is the point (-100, 50), and adding
// (10, -10) gives (-90, 40). With anchors apart, sizeDelta is added to the span between them: 200
// - 20 = 180 and 100 - 20 = 80. For the bottom stretch the pivot's place between the anchors is
// (0, -50), raised by 8 to -42, while the height is 0 + 30.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        // centred
        RectCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {20, 20}, {10, 5}, {20, 20}},
        // top-left corner anchor
        RectCase{{0, 1}, {0, 1}, {0.5f, 0.5f}, {10, -10}, {20, 20}, {-90, 40}, {20, 20}},
        // full stretch with 10-unit margins
        RectCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0}, {180, 80}},
        // bottom stretch, pivot bottom
        RectCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {0, -42}, {200, 30}}));

// The anchor sits on the parent's right edge, half its width from the centre, so 200 wide gives x
// 100 and 400 wide gives 200. The child is not touched in between; its position has to follow from
// the parent's new size.
TEST_F(TreeTest, ParentResizeMovesAnchoredChildren) {
    auto* parent = world.createObject("parent");
    parent->transform().setSizeDelta({200, 100});
    auto* child = world.createObject("child", parent);
    child->transform().setAnchors({1, 1}, {1, 1});
    child->transform().setAnchoredPosition({0, 0});
    EXPECT_NEAR(child->transform().localPosition().x, 100, 1e-4);
    parent->transform().setSizeDelta({400, 100});
    EXPECT_NEAR(child->transform().localPosition().x, 200, 1e-4);
}

// Offsets are measured from the two anchor corners, so with a full stretch a negative maximum
// pulls inwards: the width is 300 - 10 - 30 = 260 and the height 300 - 20 - 40 = 240.
TEST_F(TreeTest, OffsetsRoundTrip) {
    auto* parent = world.createObject("parent");
    parent->transform().setSizeDelta({300, 300});
    auto* child = world.createObject("child", parent);
    child->transform().setAnchors({0, 0}, {1, 1});
    child->transform().setOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(child->transform().offsetMin(), eng::Vec2(10, 20));
    EXPECT_EQ(child->transform().offsetMax(), eng::Vec2(-30, -40));
    EXPECT_NEAR(child->transform().size().x, 260, 1e-4);
    EXPECT_NEAR(child->transform().size().y, 240, 1e-4);
}

// Placements are remembered while nothing moves. Each change below is made to a tree whose placements
// were all just read, and to a twin that never read them: the leaf's placement must come out the same.
struct PlacementChange {
    const char* name;
    // Runs once on each of two separate worlds, so it has to look its objects up in the world it
    // is given and cannot hold pointers to them.
    void (*apply)(eng::World& world);
};

// Dereferences the result of the lookup, so the path must exist at the moment of the call. After a
// reparent the old path no longer leads to the object.
eng::Transform& placed(eng::World& world, const char* path) {
    return world.find(path)->transform();
}

// A chain in which each level depends on the one above: the panel is 720 - 40 = 680 wide, the row
// stretches across the panel's top edge, and the leaf hangs 30 left of the row's right end. A
// change at the root therefore has to pass through two levels to reach the leaf. "other" stands
// apart as a second root to move things under.
void buildPlacementTree(eng::World& world) {
    auto* root = world.createObject("root");
    root->transform().setSizeDelta({720, 1280});
    auto* panel = world.createObject("panel", root);
    panel->transform().setAnchors({0, 0}, {1, 1});
    panel->transform().setSizeDelta({-40, -60});
    auto* row = world.createObject("row", panel);
    row->transform().setAnchors({0, 1}, {1, 1});
    row->transform().setPivot({0.5f, 1});
    row->transform().setSizeDelta({0, 90});
    auto* leaf = world.createObject("leaf", row);
    leaf->transform().setAnchors({1, 0.5f}, {1, 0.5f});
    leaf->transform().setSizeDelta({48, 48});
    leaf->transform().setAnchoredPosition({-30, 0});
    world.createObject("other")->transform().setLocalPosition({15, -25, 0});
}

// Called for its side effect: asking for the matrix and the rect makes the transform remember
// them, and the results are thrown away. The recursion covers the whole subtree.
void readPlacements(const eng::Transform& t) {
    (void)t.localToWorld();
    (void)t.rect();
    for (size_t i = 0; i < t.childCount(); ++i) readPlacements(*t.child(i));
}

void readEveryPlacement(eng::World& world) {
    for (eng::GameObject* root : world.roots()) readPlacements(root->transform());
}

const PlacementChange kPlacementChanges[] = {
    {"root resized",
     [](eng::World& w) {
         // The width travels down the chain: the panel becomes 540 - 40 = 500 wide, and so does
         // the row, so the leaf moves although neither it nor its parent was touched.
         placed(w, "root").setSizeDelta({540, 960});
     }},
    {"panel margins",
     [](eng::World& w) {
         placed(w, "root/panel").setOffsets({10, 10}, {-50, -20});
     }},
    {"panel sized",
     [](eng::World& w) {
         placed(w, "root/panel").setSize({300, 400});
     }},
    {"row anchors",
     [](eng::World& w) {
         placed(w, "root/panel/row").setAnchors({0.2f, 0}, {0.8f, 0.5f});
     }},
    {"row pivot",
     [](eng::World& w) {
         placed(w, "root/panel/row").setPivot({0, 0});
     }},
    {"row turned", [](eng::World& w) { placed(w, "root/panel/row").setLocalRotation(30); }},
    {"row turned in world", [](eng::World& w) { placed(w, "root/panel/row").setRotation(-15); }},
    {"panel scaled",
     [](eng::World& w) {
         placed(w, "root/panel").setLocalScale({0.5f, 2, 1});
     }},
    {"root moved",
     [](eng::World& w) {
         placed(w, "root").setLocalPosition({100, 50, 0});
     }},
    {"leaf moved in world",
     [](eng::World& w) {
         placed(w, "root/panel/row/leaf").setPosition({7, 9, 0});
     }},
    {"leaf anchored",
     [](eng::World& w) {
         placed(w, "root/panel/row/leaf").setAnchoredPosition({5, 6});
     }},
    {"leaf min anchor",
     [](eng::World& w) {
         placed(w, "root/panel/row/leaf").setAnchorMin({0, 0});
     }},
    {"leaf max anchor",
     [](eng::World& w) {
         placed(w, "root/panel/row/leaf").setAnchorMax({1, 1});
     }},
    {"row moved under other",
     [](eng::World& w) { placed(w, "root/panel/row").setParent(&placed(w, "other"), false); }},
    {"row moved under other, staying put",
     [](eng::World& w) { placed(w, "root/panel/row").setParent(&placed(w, "other"), true); }},
    {"row made a root", [](eng::World& w) { placed(w, "root/panel/row").setParent(nullptr, false); }},
    {"other made a rect",
     [](eng::World& w) {
         // The row must already hang under "other", with its placement read there, before "other"
         // becomes a rect; otherwise nothing remembered would depend on that switch.
         placed(w, "root/panel/row").setParent(&placed(w, "other"), false);
         readEveryPlacement(w);
         placed(w, "other").makeRect();
     }},
    {"panel destroyed, row kept",
     [](eng::World& w) {
         // The row leaves the panel before the panel is destroyed, so the leaf is still there to
         // be compared. The resize afterwards has to reach it through the new parent, the root.
         placed(w, "root/panel/row").setParent(&placed(w, "root"), false);
         readEveryPlacement(w);
         w.destroyImmediate(w.find("root/panel"));
         placed(w, "root").setSizeDelta({100, 100});
     }},
};

TEST(RememberedPlacementTest, EveryChangeReachesTheLeafAsInATreeNeverRead) {
    for (const PlacementChange& change : kPlacementChanges) {
        // New worlds for every change, so that no change builds on the one before.
        eng::World read, fresh;
        buildPlacementTree(read);
        buildPlacementTree(fresh);
        readEveryPlacement(read);
        change.apply(read);
        change.apply(fresh);
        // Looked up by bare name because some changes move the row, and the leaf's path with it.
        eng::GameObject* leaf = read.find("leaf");
        eng::GameObject* twin = fresh.find("leaf");
        ASSERT_TRUE(leaf && twin) << change.name;
        const eng::Affine got = leaf->transform().localToWorld(), want = twin->transform().localToWorld();
        // Compared exactly, without a tolerance: both trees should go through the same arithmetic,
        // so a difference in the last bit already counts. Putting the numbers in a vector prints
        // them all together on a failure.
        EXPECT_EQ(std::vector<float>({got.a, got.b, got.c, got.d, got.tx, got.ty}),
                  std::vector<float>({want.a, want.b, want.c, want.d, want.tx, want.ty}))
            << change.name;
        const eng::Rect r = leaf->transform().worldRect(), rw = twin->transform().worldRect();
        EXPECT_EQ(std::vector<float>({r.x, r.y, r.w, r.h}), std::vector<float>({rw.x, rw.y, rw.w, rw.h}))
            << change.name;
        // And not merely the same as the twin: moved off its first place (both trees could be stale alike
        // only if neither saw the change).
        eng::World untouched;
        buildPlacementTree(untouched);
        const eng::Rect before = untouched.find("leaf")->transform().worldRect();
        EXPECT_NE(std::vector<float>({before.x, before.y, before.w, before.h}),
                  std::vector<float>({r.x, r.y, r.w, r.h}))
            << change.name;
    }
}

// Two objects may share a name, so only the id tells them apart. After the rename, lookup goes by
// the current name.
TEST_F(TreeTest, InstanceIdsAreUniqueAndNamesMutable) {
    auto* a = world.createObject("a");
    auto* b = world.createObject("a");
    EXPECT_NE(a->instanceId(), b->instanceId());
    b->setName("b");
    b->setTag("Player");
    EXPECT_EQ(world.find("b"), b);
    EXPECT_TRUE(b->compareTag("Player"));
}

}  // namespace

namespace {

// Two distinct types, so a typed lookup can tell them apart, with a common base through which
// either can be found.
struct Marker : eng::Component {};
struct OtherMarker : eng::Component {};

// Every add or destroy must correct an answer given earlier, including the answer that there is
// none. Asking for the base type gives the first component added, and once that one is gone it
// moves on to the other.
TEST(ComponentLookupTest, RememberedLookupsFollowAddsAndDestroys) {
    eng::World world;
    auto* object = world.createObject("o");
    EXPECT_EQ(object->getComponent<Marker>(), nullptr);  // remembered as none
    auto* first = object->addComponent<Marker>();
    EXPECT_EQ(object->getComponent<Marker>(), first);
    EXPECT_EQ(object->getComponent<eng::Component>(), first);
    auto* other = object->addComponent<OtherMarker>();
    EXPECT_EQ(object->getComponent<OtherMarker>(), other);
    world.destroy(first);
    EXPECT_EQ(object->getComponent<Marker>(), first);  // still there until the end of the frame
    // The step carries out the pending destroy; destroyImmediate below needs no step.
    world.step(0.01f);
    EXPECT_EQ(object->getComponent<Marker>(), nullptr);
    EXPECT_EQ(object->getComponent<eng::Component>(), other);
    world.destroyImmediate(other);
    EXPECT_EQ(object->getComponent<eng::Component>(), nullptr);
}

}  // namespace
