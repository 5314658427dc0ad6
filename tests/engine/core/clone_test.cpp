#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace {

struct Holder : eng::Component {
    float value = 0;
    std::vector<int> history;
    eng::Handle<eng::GameObject> target;
    eng::Handle<Holder> peer;
    int awakes = 0;

  protected:
    void awake() override { ++awakes; }
};

struct RegisterHolder {
    RegisterHolder() {
        eng::defineComponent<Holder>("CloneHolder")
            .field("value", &Holder::value)
            .field("target", &Holder::target)
            .field("peer", &Holder::peer);
    }
} registerHolder;

class CloneTest : public ::testing::Test {
  protected:
    eng::World world;
};

TEST_F(CloneTest, ACloneCopiesTheLiveObjectWithItsCurrentValuesAndCodeBuiltChildren) {
    auto* outside = world.createObject("Outside");
    auto* panel = world.instantiate(nlohmann::json::parse(R"({"name": "Panel", "children": [
        {"name": "Label", "components": [{"type": "CloneHolder", "value": 1}]}],
        "components": [{"type": "CloneHolder", "target": "Label", "peer": "Label"}]})"));
    ASSERT_NE(panel, nullptr);
    // Changes made after the build, by code.
    auto* extra = world.createObject("Extra", panel);
    auto* extraHolder = extra->addComponent<Holder>();
    extraHolder->value = 7;
    extraHolder->history = {1, 2, 3};
    extraHolder->target = outside->handle();
    extra->setActive(false);
    panel->find("Label")->getComponent<Holder>()->value = 42;
    panel->transform().setLocalPosition({5, 6, 0});

    eng::test::LogCapture log;
    auto* copy = world.clone(panel);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.lines.empty()) << testing::PrintToString(log.lines);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->transform().localPosition(), eng::Vec3(5, 6, 0));
    auto* label = copy->find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getComponent<Holder>()->value, 42);
    // References inside the copied subtree point into the copy; those outside stay.
    auto* root = copy->getComponent<Holder>();
    EXPECT_EQ(root->target.get(), label);
    EXPECT_EQ(root->peer.get(), label->getComponent<Holder>());
    auto* extraCopy = copy->find("Extra");
    ASSERT_NE(extraCopy, nullptr);
    EXPECT_FALSE(extraCopy->activeSelf());
    auto* extraCopyHolder = extraCopy->getComponent<Holder>();
    ASSERT_NE(extraCopyHolder, nullptr);
    EXPECT_NE(extraCopyHolder, extraHolder);
    EXPECT_FLOAT_EQ(extraCopyHolder->value, 7);
    EXPECT_EQ(extraCopyHolder->history, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(extraCopyHolder->target.get(), outside);
    // The copy is a live object of its own: its hooks run for it, and destroying the original leaves it whole.
    EXPECT_EQ(root->awakes, panel->getComponent<Holder>()->awakes + 1);  // the copied count, plus its own awake
    world.destroyImmediate(panel);
    EXPECT_EQ(copy->getComponent<Holder>()->target.get(), label);
    EXPECT_FLOAT_EQ(label->getComponent<Holder>()->value, 42);
}

TEST_F(CloneTest, ACloneOfAGoneObjectIsNull) {
    // A destroyed object is reached through a handle: the raw pointer is gone with it.
    eng::Handle<eng::GameObject> gone = world.createObject("x")->handle();
    world.destroyImmediate(gone.get());
    EXPECT_EQ(world.clone(gone.get()), nullptr);
    EXPECT_EQ(world.clone(nullptr), nullptr);
}

}  // namespace
