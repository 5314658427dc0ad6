#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace {

std::vector<std::string> g_log;

class Recorder : public eng::Component {
  public:
    std::string label = "r";

  protected:
    void awake() override { g_log.push_back(label + ":awake"); }
    void onEnable() override { g_log.push_back(label + ":enable"); }
    void start() override { g_log.push_back(label + ":start"); }
    void update() override { g_log.push_back(label + ":update"); }
    void lateUpdate() override { g_log.push_back(label + ":late"); }
    void onDisable() override { g_log.push_back(label + ":disable"); }
    void onDestroy() override { g_log.push_back(label + ":destroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    eng::World world;
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    auto* object = world.createObject("a");
    object->addComponent<Recorder>();
    world.step(1 / 60.f);
    world.destroy(object);
    world.step(1 / 60.f);
    std::vector<std::string> expected = {"r:awake",  "r:enable", "r:start",   "r:update", "r:late",
                                         "r:update", "r:late",   "r:disable", "r:destroy"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesExpire) {
    auto* object = world.createObject("a");
    auto handle = object->handle();
    world.destroy(object);
    EXPECT_TRUE(handle);
    world.step(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.find("a"), nullptr);
}

eng::Routine countFrames(int* counter) {
    for (int i = 0; i < 3; ++i) {
        ++*counter;
        co_await eng::nextFrame();
    }
    co_await eng::waitSeconds(1.0f);
    *counter = 100;
}

TEST_F(LifecycleTest, RoutineWaitsFramesThenSeconds) {
    auto* object = world.createObject("a");
    auto* c = object->addComponent<Recorder>();
    int counter = 0;
    c->startRoutine(countFrames(&counter));
    EXPECT_EQ(counter, 1);
    world.step(0.1f);
    EXPECT_EQ(counter, 2);
    world.step(0.1f);
    EXPECT_EQ(counter, 3);
    world.step(0.1f);  // t = 0.3: the loop ends and the one-second wait begins
    for (int i = 0; i < 9; ++i) world.step(0.1f);
    EXPECT_EQ(counter, 3);
    world.step(0.11f);
    EXPECT_EQ(counter, 100);
}

TEST_F(LifecycleTest, TemplateSetsFieldsBeforeAwake) {
    eng::defineComponent<Recorder>("Recorder").field("label", &Recorder::label);
    nlohmann::json description = {
        {"name", "Root"},
        {"components", {{{"type", "Recorder"}, {"label", "root"}}}},
        {"children", {{{"name", "Child"}, {"components", {{{"type", "Recorder"}, {"label", "child"}}}}}}}};
    auto* root = world.instantiate(description);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->find("Child"), nullptr);
    std::vector<std::string> expected = {"root:awake", "root:enable", "child:awake", "child:enable"};
    EXPECT_EQ(g_log, expected);
}

}  // namespace
