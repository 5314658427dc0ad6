/*
 * Checks when the singleton families create, register and forget their instances, then how the
 * MonoMgr hosts run update listeners and routines. Plain managers and auto components come into
 * being on the first GetInstance, while a mono singleton stays null until a component of its own
 * type is added. The two manager families, with and without the prefix, must not share instances
 * or host objects.
 */
#include "framework/singletons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mono_mgr.h"
#include "framework_fixture.h"

// Outside the anonymous namespace so its object's name is the plain type name.
class AutoProbe : public VoskarSDK_SingletonAutoMono<AutoProbe> {};

namespace {

int g_constructed = 0;
struct CountedManager : VoskarSDK_BaseManager<CountedManager> {
    CountedManager() { ++g_constructed; }
};
// The same type argument goes to both manager templates, so the two instances would collide if the
// families shared their storage.
struct SharedName : VoskarSDK_BaseManager<SharedName> {};
struct SharedNamePlain : BaseManager<SharedName> {};

class CoinNode : public VoskarSDK_SingletonMono<CoinNode> {};
class FlyCoins : public VoskarSDK_SingletonMono<CoinNode> {};  // type argument of another class

int countRoots(const eng::World& world, const std::string& name) {
    int count = 0;
    for (auto* root : world.roots()) count += root->name() == name ? 1 : 0;
    return count;
}

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, PlainManagerIsMadeOnceOnFirstUse) {
    g_constructed = 0;
    CountedManager& first = CountedManager::GetInstance();
    CountedManager& second = CountedManager::GetInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(g_constructed, 1);
}

TEST_F(SingletonTest, PrefixedAndUnprefixedFamiliesKeepTheirOwnInstances) {
    EXPECT_NE(static_cast<void*>(&VoskarSDK_BaseManager<SharedName>::GetInstance()),
              static_cast<void*>(&BaseManager<SharedName>::GetInstance()));
}

TEST_F(SingletonTest, AutoMonoLivesOnAPersistentObjectNamedAfterItsType) {
    AutoProbe& probe = AutoProbe::GetInstance();
    EXPECT_EQ(probe.gameObject().name(), "AutoProbe");
    EXPECT_TRUE(probe.gameObject().isPersistent());
    EXPECT_EQ(&AutoProbe::GetInstance(), &probe);
}

TEST_F(SingletonTest, AutoMonoIsMadeAgainAfterItsObjectIsDestroyed) {
    eng::GameObject* first = &AutoProbe::GetInstance().gameObject();
    world.destroy(first);
    world.step(1 / 60.f);
    // instance() only looks and returns null after the destroy, whereas GetInstance() below makes
    // a new component.
    EXPECT_EQ(AutoProbe::instance(), nullptr);
    AutoProbe& second = AutoProbe::GetInstance();
    EXPECT_FALSE(second.isDestroyed());
    // Exactly one root has the name, so the old object is gone and was not left beside the new
    // one.
    EXPECT_EQ(countRoots(world, second.gameObject().name()), 1);
}

TEST_F(SingletonTest, MonoSingletonRegistersOnlyItsOwnType) {
    world.createObject("fly")->addComponent<FlyCoins>();
    // FlyCoins passes CoinNode as its type argument but is not a CoinNode. Registering it would
    // hand out a pointer to the wrong type, so the instance stays null.
    EXPECT_EQ(CoinNode::GetInstance(), nullptr);
    CoinNode* node = world.createObject("coin")->addComponent<CoinNode>();
    EXPECT_EQ(CoinNode::GetInstance(), node);
}

class MonoMgrTest : public FrameworkTest {};

TEST_F(MonoMgrTest, EachFamilyMakesOneHostObject) {
    VoskarSDK_MonoMgr::GetInstance();
    VoskarSDK_MonoMgr::GetInstance().controller();
    EXPECT_EQ(countRoots(world, "MonoController"), 1);
    MonoMgr::GetInstance().controller();
    // Both families give their host the same name, so the second host shows up as a second root.
    EXPECT_EQ(countRoots(world, "MonoController"), 2);
}

TEST_F(MonoMgrTest, ListenerAddedTwiceRunsTwiceAFrame) {
    int calls = 0;
    VoskarSDK_Action<> tick([&] { ++calls; });
    auto& host = VoskarSDK_MonoMgr::GetInstance();
    host.AddUpdateListener(tick);
    // Adding the same action again makes a second entry; it is not merged with the first.
    host.AddUpdateListener(tick);
    world.step(1 / 60.f);
    EXPECT_EQ(calls, 2);
    host.RemoveUpdateListener(tick);
    // Two removals match the two additions, and the next frame calls nothing.
    host.RemoveUpdateListener(tick);
    world.step(1 / 60.f);
    EXPECT_EQ(calls, 2);
}

// Counts one step at once and one after each of three frames, 1 + 3 = 4 in all, and then ends by
// itself.
eng::Routine countFrames(int* steps) {
    ++*steps;  // the first step runs inside StartRoutine
    for (int i = 0; i < 3; ++i) {
        co_await eng::nextFrame();
        ++*steps;
    }
}

TEST_F(MonoMgrTest, RoutineRunsAtOnceAndSurvivesASceneChange) {
    world.registerScene("Next", [](eng::World& w) { w.createObject("next_root"); });
    int steps = 0;
    VoskarSDK_MonoMgr::GetInstance().StartRoutine(countFrames(&steps));
    EXPECT_EQ(steps, 1);
    world.loadScene("Next");
    // Five frames cover the scene change and the three steps still to come. A routine lost with
    // the old scene would stop short of 4.
    stepFrames(5);
    EXPECT_EQ(world.activeSceneName(), "Next");
    EXPECT_EQ(steps, 4);
}

}  // namespace
