/*
 * Drives a World frame by frame through step and checks what the frames do: fixed updates, delayed
 * and repeating calls, messages, scene switches, background loads and building from templates.
 * Counter records the hooks and calls it receives, and the tests read its counts afterwards. Scene
 * loads are only requested by the load calls and take effect inside a later step, so the checks
 * stand on both sides of that step. A second fixture covers Resources: forgiving lookup, paths
 * that leave the root, and a text load that completes in a later frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace {

// The hooks can stay protected because they are reached as overrides of Component, while ping and
// receive are public so that RegisterCounter can take their addresses.
struct Counter : eng::Component {
    int fixed = 0, pings = 0, updates = 0;
    std::string lastMessage;
    void ping() { ++pings; }
    void receive(const std::string& text) { lastMessage = text; }

  protected:
    void fixedUpdate() override { ++fixed; }
    void update() override { ++updates; }
};

// The global object below runs this constructor before main, so the type is known before a test
// starts. The strings "Ping" and "Receive" are the names that invoke and sendMessage look up, not
// the C++ names.
struct RegisterCounter {
    RegisterCounter() {
        eng::defineComponent<Counter>("Counter")
            .method("Ping", &Counter::ping)
            .method("Receive", &Counter::receive);
    }
} registerCounter;

class FrameTest : public ::testing::Test {
  protected:
    eng::World world;
    Counter* makeCounter(const char* name = "c") { return world.createObject(name)->addComponent<Counter>(); }
};

TEST_F(FrameTest, FixedStepsAccumulateAcrossFrames) {
    auto* c = makeCounter();
    world.step(0);                                     // start
    // The counts fit a fixed step of 0.02 s: 0.1 s holds five, and 0.15 s in all holds seven with
    // 0.01 s left over. A frame of 1/60 s is shorter than one such step, so the remainder has to
    // carry over between frames.
    for (int i = 0; i < 6; ++i) world.step(1 / 60.f);  // 0.1 s
    EXPECT_EQ(c->fixed, 5);
    world.step(0.05f);
    EXPECT_EQ(c->fixed, 7);
}

TEST_F(FrameTest, TimeScaleZeroStopsScaledTimeButNotUnscaled) {
    // A scale of zero freezes game time, but the frame is still counted and the real 0.5 s still
    // passes.
    world.setTimeScale(0);
    world.step(0.5f);
    EXPECT_EQ(world.time().time, 0);
    EXPECT_NEAR(world.time().unscaledTime, 0.5, 1e-9);
    EXPECT_EQ(world.time().frameCount, 1);
}

TEST_F(FrameTest, RepeatingCallFiresEveryDueTimeInALongFrame) {
    auto* c = makeCounter();
    c->invokeRepeating("Ping", 0.1f, 0.1f);
    world.step(0.05f);
    EXPECT_EQ(c->pings, 0);
    // The clock reaches 0.35 s, past three due times inside one frame but short of the next at
    // 0.4.
    world.step(0.3f);  // due at 0.1, 0.2, 0.3
    EXPECT_EQ(c->pings, 3);
    EXPECT_TRUE(c->isInvoking("Ping"));
    c->cancelInvoke("Ping");
    // Without the cancel, this second would bring ten more pings.
    world.step(1.0f);
    EXPECT_EQ(c->pings, 3);
}

TEST_F(FrameTest, DelayedCallStopsWhenItsObjectIsDestroyed) {
    int fired = 0;
    auto* c = makeCounter();
    c->invoke("Ping", 0.2f);
    // A callable belongs to the component it was invoked on, just as a named call does, so it must
    // be dropped with c although it touches only fired.
    c->invoke([&fired] { ++fired; }, 0.2f);
    auto* keeper = makeCounter("keeper");
    keeper->invoke("Ping", 0.2f);
    world.destroy(&c->gameObject());
    world.step(0.1f);
    // 0.3 s have now passed, beyond the 0.2 s delay of all three calls.
    world.step(0.2f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(keeper->pings, 1);  // the same call on a live object did run
}

TEST_F(FrameTest, UnknownMethodIsLoggedNotCalled) {
    auto* c = makeCounter();
    c->invoke("Nope", 0);
    world.step(0.01f);
    // The call that could not be resolved must not stay queued after its time has come.
    EXPECT_FALSE(c->isInvoking());
}

TEST_F(FrameTest, SendMessageReachesNamedObject) {
    auto* c = makeCounter("androidReceiver");
    // The message is delivered inside the call, with no step needed, and the result tells whether
    // a receiver was found.
    EXPECT_TRUE(world.sendMessage("androidReceiver", "Receive", "{\"code\":1}"));
    EXPECT_EQ(c->lastMessage, "{\"code\":1}");
    EXPECT_FALSE(world.sendMessage("missing", "Receive", "x"));
}

TEST_F(FrameTest, SceneSwitchKeepsPersistentObjectsAndRunsCallbackBeforeStart) {
    // Starting at -1 tells a callback that never ran from one that ran and saw 0 updates.
    int builtUpdates = -1;
    world.registerScene("A", [](eng::World& w) { w.createObject("inA"); });
    world.registerScene("B", [](eng::World& w) { w.createObject("inB")->addComponent<Counter>(); });
    world.loadScene("A");
    world.step(0.01f);
    auto* keeper = world.createObject("keeper");
    // The keeper is made while A is active, so without this call it would be destroyed together
    // with inA.
    world.dontDestroyOnLoad(keeper);
    EXPECT_EQ(world.activeSceneName(), "A");
    // The callback looks up inB, so it has to run after B is built, and the 0 checked below means
    // that it ran before the first update of the new objects.
    world.loadScene("B", [&] { builtUpdates = world.find("inB")->getComponent<Counter>()->updates; });
    EXPECT_NE(world.find("inA"), nullptr);  // the switch waits for the end of the frame
    world.step(0.01f);
    EXPECT_EQ(world.activeSceneName(), "B");
    EXPECT_EQ(world.find("inA"), nullptr);
    EXPECT_EQ(world.find("keeper"), keeper);
    EXPECT_EQ(builtUpdates, 0);
}

TEST_F(FrameTest, UnknownSceneKeepsTheCurrentOne) {
    world.registerScene("A", [](eng::World& w) { w.createObject("inA"); });
    world.loadScene("A");
    world.step(0.01f);
    world.loadScene("Nowhere");
    // The step is needed: a switch happens during a frame, so checking earlier would prove
    // nothing.
    world.step(0.01f);
    EXPECT_EQ(world.activeSceneName(), "A");
    EXPECT_NE(world.find("inA"), nullptr);
}

TEST_F(FrameTest, SceneNamesListEachRegisteredSceneOnceInOrder) {
    world.registerScene("Home", [](eng::World&) {});
    world.registerScene("Board", [](eng::World&) {});
    world.registerScene("Home", [](eng::World& w) { w.createObject("again"); });
    // The order is by name, not by registration: Home came first and is listed last. Registering
    // it again does not add a second entry.
    EXPECT_EQ(world.sceneNames(), (std::vector<std::string>{"Board", "Home"}));
}

TEST_F(FrameTest, HeldBackgroundLoadStopsAtNinetyPercent) {
    world.registerScene("Home", [](eng::World& w) { w.createObject("home"); });
    auto load = world.loadSceneAsync("Home");
    load.setAllowActivation(false);
    // Ten frames show that the load is held and not merely slow: progress rests at 0.9 and nothing
    // of the scene exists yet.
    for (int i = 0; i < 10; ++i) world.step(1 / 60.f);
    EXPECT_FLOAT_EQ(load.progress(), 0.9f);
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(world.find("home"), nullptr);
    load.setAllowActivation(true);
    // Once activation is allowed, a single frame builds the scene and completes the load.
    world.step(1 / 60.f);
    EXPECT_TRUE(load.isDone());
    EXPECT_FLOAT_EQ(load.progress(), 1.0f);
    EXPECT_NE(world.find("home"), nullptr);
}

TEST_F(FrameTest, PlainLoadSupersedesHeldLoad) {
    world.registerScene("Home", [](eng::World& w) { w.createObject("home"); });
    world.registerScene("Game", [](eng::World& w) { w.createObject("game"); });
    auto held = world.loadSceneAsync("Home");
    held.setAllowActivation(false);
    world.step(1 / 60.f);
    world.loadScene("Game");
    // Allowed only after the plain load was requested, then given five frames, so the held load
    // has every chance to replace Game if it were still alive.
    held.setAllowActivation(true);
    for (int i = 0; i < 5; ++i) world.step(1 / 60.f);
    EXPECT_TRUE(held.superseded());
    EXPECT_EQ(world.activeSceneName(), "Game");
    EXPECT_EQ(world.find("home"), nullptr);
}

TEST_F(FrameTest, CloneRebuildsTemplateWithReferencesInsideTheCopy) {
    struct Linker : eng::Component {
        eng::Handle<eng::GameObject> target;
        float speed = 0;
    };
    eng::defineComponent<Linker>("Linker").field("target", &Linker::target).field("speed", &Linker::speed);
    // The target is given as the name of a child and becomes a handle when the object is built. In
    // the copy it must lead to the copy's own Label.
    nlohmann::json description = {{"name", "Panel"},
                                  {"rect", {{"size", {300, 200}}, {"pos", {5, 6}}}},
                                  {"components", {{{"type", "Linker"}, {"target", "Label"}, {"speed", 2.5}}}},
                                  {"children", {{{"name", "Label"}}}}};
    auto* parent = world.createObject("parent");
    auto* original = world.instantiate(description, parent);
    ASSERT_NE(original, nullptr);
    // Moves the object away from the template's position of 5, 6. The copy is expected at 40, 50,
    // so it takes the live value, while the size of 300 by 200 is still the one from the template.
    original->transform().setAnchoredPosition({40, 50});
    auto* copy = world.clone(original, parent);
    ASSERT_NE(copy, nullptr);
    auto* link = copy->getComponent<Linker>();
    ASSERT_NE(link, nullptr);
    EXPECT_FLOAT_EQ(link->speed, 2.5f);
    EXPECT_EQ(link->target.get(), copy->find("Label"));
    EXPECT_EQ(copy->transform().anchoredPosition(), eng::Vec2(40, 50));
    EXPECT_EQ(copy->transform().sizeDelta(), eng::Vec2(300, 200));
}

TEST_F(FrameTest, MalformedTemplateIsLoggedAndSkipped) {
    // Holds a component of an unknown type, one without a type, and children that are not a list.
    // The object is still built, only without these parts; a template that is not a JSON object,
    // as in the last check, builds nothing.
    nlohmann::json description = {{"name", "x"},
                                  {"components", {{{"type", "NoSuchType"}}, {{"nope", 1}}}},
                                  {"children", "not-an-array"}};
    auto* object = world.instantiate(description);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->components().size(), 0u);
    EXPECT_EQ(world.instantiate(nlohmann::json::array()), nullptr);
}

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("pb_res_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Game" / "prefab");
        std::ofstream(root / "Game" / "prefab" / "GetBoxAwardPanel.json") << R"({"name":"Award"})";
        std::ofstream(root / "Game" / "config.txt") << "hello";
        std::ofstream(root / "Game" / "bad.json") << "{not json";
        // This file lies beside the root, so the escaping paths tried below lead to something real
        // and their refusal cannot be mistaken for a missing file.
        std::ofstream(root.parent_path() / "pb_secret.txt") << "secret";
        res.setRoot(root);
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        std::filesystem::remove(root.parent_path() / "pb_secret.txt");
    }
    std::filesystem::path root;
    eng::Resources res;
};

TEST_F(ResourcesTest, LookupIgnoresCaseAndExtension) {
    EXPECT_TRUE(res.loadJson("Game/prefab/getBoxAwardPanel"));
    EXPECT_TRUE(res.loadJson("game/PREFAB/GetBoxAwardPanel.json"));
    EXPECT_EQ(res.loadText("Game/config").value_or(""), "hello");
    // A "." part in the path is resolved away before the lookup and does not count as leaving the
    // root.
    EXPECT_EQ(res.loadText("Game/./config.txt").value_or(""), "hello");
}

TEST_F(ResourcesTest, TheSpellingOnDiskWinsOverAnotherCase) {
    // Two files that differ only in case (a case-sensitive disk): each is found by its own spelling, and a
    // spelling of neither still finds one of them.
    std::ofstream(root / "Game" / "Title.txt") << "upper";
    std::ofstream(root / "Game" / "title.txt") << "lower";
    if (std::filesystem::file_size(root / "Game" / "Title.txt") != 5) GTEST_SKIP() << "case-blind disk";
    EXPECT_EQ(res.loadText("Game/Title.txt").value_or(""), "upper");
    EXPECT_EQ(res.loadText("Game/title.txt").value_or(""), "lower");
    EXPECT_FALSE(res.loadText("game/TITLE").value_or("").empty());
}

TEST_F(ResourcesTest, RefusesPathsLeavingTheRoot) {
    // The second path starts inside the root and climbs out later, so checking only how a path
    // begins would not catch it. "Game/.." stays within bounds but names the root folder itself,
    // not a file.
    for (const char* path : {"../pb_secret.txt", "Game/../../pb_secret", "/etc/passwd", "", "Game/.."}) {
        EXPECT_FALSE(res.loadText(path).has_value()) << path;
    }
}

TEST_F(ResourcesTest, MalformedJsonGivesNull) {
    // A file that does not parse and a file that does not exist both give null, so the pointer
    // alone does not tell them apart.
    EXPECT_EQ(res.loadJson("Game/bad"), nullptr);
    EXPECT_EQ(res.loadJson("Game/missing"), nullptr);
}

TEST_F(ResourcesTest, AsyncTextLoadCompletesInALaterFrame) {
    eng::World world(root);
    std::optional<std::string> got;
    // A separate flag, because got is also empty when the callback runs without a text.
    bool called = false;
    auto op = world.loadTextAsync("game/CONFIG", [&](std::optional<std::string> text) {
        called = true;
        got = std::move(text);
    });
    // Checked before the first step: the load must not complete inside the call that starts it.
    EXPECT_FALSE(op.isDone());
    world.step(0.01f);
    world.step(0.01f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(got.value_or(""), "hello");
}

}  // namespace
