/*
 * Drives a world by hand through step calls and checks the order in which component hooks,
 * deferred destruction and routines run. A recorder component appends each hook it receives to one
 * shared log, which the fixture empties before each test, and the hook cases compare that log with
 * an expected sequence. Routine cases count resumptions or note their progress instead. Adding a
 * component to an active object runs its first hooks at once, and starting a routine runs it up to
 * its first wait, so both leave traces before any step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace {

// Global rather than held by the component, because r:destroy is still read after its recorder is
// gone.
std::vector<std::string> g_log;

class Recorder : public eng::Component {
  public:
    // Prefix of each log entry. Since awake already uses it, the log shows whether a template set
    // the field in time.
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
    // The object still gets a full update and late update in this step before disable and destroy,
    // which is why r:update appears twice and r:start once.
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

// Adds one per frame up to 3, then waits a second before writing 100. The counter is a raw
// pointer, so it must stay valid for as long as the routine can resume.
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
    // The first count is made inside startRoutine, before any step.
    EXPECT_EQ(counter, 1);
    world.step(0.1f);
    EXPECT_EQ(counter, 2);
    world.step(0.1f);
    EXPECT_EQ(counter, 3);
    world.step(0.1f);  // t = 0.3: the loop ends and the one-second wait begins
    // Nine steps of 0.1 come to 0.9 of the one-second wait, so it is still pending. The 0.11 step
    // that follows brings it to 1.01, which leaves room for rounding in the float sum.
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
    // Parent before child, each awake followed by its own enable, and no start because the world
    // is never stepped. An entry r:awake would mean that label was set too late.
    std::vector<std::string> expected = {"root:awake", "root:enable", "child:awake", "child:enable"};
    EXPECT_EQ(g_log, expected);
}

}  // namespace

namespace {

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    auto* object = world.createObject("a");
    object->setActive(false);
    object->addComponent<Recorder>();
    EXPECT_TRUE(g_log.empty());
    object->setActive(true);
    object->setActive(false);
    // There is no start because the object was switched off again before a step came.
    std::vector<std::string> expected = {"r:awake", "r:enable", "r:disable"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotUpdate) {
    auto* object = world.createObject("a");
    auto* r = object->addComponent<Recorder>();
    r->setEnabled(false);
    // Discards the hooks from adding and disabling, so the next check sees only what the step
    // does.
    g_log.clear();
    world.step(0.01f);
    EXPECT_TRUE(g_log.empty());
    r->setEnabled(true);
    world.step(0.01f);
    // start was held back while the component was disabled; it comes in the first step after
    // enabling, ahead of update.
    std::vector<std::string> expected = {"r:enable", "r:start", "r:update", "r:late"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : eng::Component {
        bool spawned = false;
        void update() override {
            // Keeps it to one recorder; otherwise each update would add another and more entries
            // to the log.
            if (spawned) return;
            spawned = true;
            world().createObject("late")->addComponent<Recorder>();
        }
    };
    world.createObject("s")->addComponent<Spawner>();
    world.step(0.01f);
    std::vector<std::string> firstFrame = {"r:awake", "r:enable"};
    EXPECT_EQ(g_log, firstFrame);  // neither started nor updated in the frame it was made
    world.step(0.01f);
    EXPECT_EQ(g_log[2], "r:start");
    EXPECT_EQ(g_log[3], "r:update");
}

TEST_F(LifecycleTest, ImmediateDestroyDuringUpdateIsSafe) {
    struct Killer : eng::Component {
        // A handle rather than a pointer: once the victim has been destroyed, get() gives null and
        // the next update does nothing.
        eng::Handle<eng::GameObject> victim;
        void update() override {
            if (auto* v = victim.get()) world().destroyImmediate(v);
        }
    };
    auto* victim = world.createObject("v");
    victim->addComponent<Recorder>();
    auto* killer = world.createObject("k")->addComponent<Killer>();
    killer->victim = victim->handle();
    world.step(0.01f);
    world.step(0.01f);
    EXPECT_EQ(g_log.back(), "r:destroy");
}

eng::Routine waitChild(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await eng::nextFrame();
    log->push_back("child-end");
}

// Waits in turn on a child routine, an operation finished from outside and a polled flag. op is
// passed by value, yet finish() on the test's own copy must end the wait, so copies have to share
// their state.
eng::Routine waitParent(std::vector<std::string>* log, eng::AsyncOp op, bool* flag) {
    co_await waitChild(log);
    log->push_back("parent-after-child");
    co_await eng::waitFor(op);
    log->push_back("parent-after-op");
    co_await eng::waitUntil([flag] { return *flag; });
    log->push_back("parent-done");
}

TEST_F(LifecycleTest, RoutinesAwaitChildrenOperationsAndConditions) {
    auto* r = world.createObject("a")->addComponent<Recorder>();
    std::vector<std::string> log;
    eng::AsyncOp op;
    bool flag = false;
    r->startRoutine(waitParent(&log, op, &flag));
    // Starting the parent also runs the child up to the child's own first wait.
    EXPECT_EQ(log, std::vector<std::string>{"child-start"});
    world.step(0.01f);
    world.step(0.01f);
    EXPECT_EQ(log.back(), "parent-after-child");
    op.finish();
    world.step(0.01f);
    EXPECT_EQ(log.back(), "parent-after-op");
    flag = true;
    world.step(0.01f);
    EXPECT_EQ(log.back(), "parent-done");
}

eng::Routine forever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await eng::nextFrame();
    }
}

TEST_F(LifecycleTest, RoutineStopsWhenItsObjectIsDeactivated) {
    auto* object = world.createObject("a");
    auto* r = object->addComponent<Recorder>();
    int ticks = 0;
    r->startRoutine(forever(&ticks));
    world.step(0.01f);
    // One tick from startRoutine and one from the step.
    EXPECT_EQ(ticks, 2);
    object->setActive(false);
    world.step(0.01f);
    // Deactivation ended the routine for good, so switching the object back on does not resume it
    // and the count stays at 2.
    object->setActive(true);
    world.step(0.01f);
    EXPECT_EQ(ticks, 2);
}

TEST_F(LifecycleTest, StoppedRoutineNeverResumes) {
    auto* r = world.createObject("a")->addComponent<Recorder>();
    int ticks = 0;
    int id = r->startRoutine(forever(&ticks));
    r->stopRoutine(id);
    world.step(0.01f);
    world.step(0.01f);
    // The single tick was made inside startRoutine, before stopRoutine was called.
    EXPECT_EQ(ticks, 1);
}

}  // namespace
