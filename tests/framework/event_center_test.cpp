/*
 * Checks the event center, which maps a name to a list of listeners and runs them in the order
 * they were added. Much of it concerns identity, because removal has to find the listener that was
 * added: a copy of an action, a binding of the same object and method, or the same plain function
 * matches, while a lambda wrapped a second time does not. Further tests cover changes to the list
 * during a trigger and a name used with two kinds of argument. The center is a singleton, emptied
 * before each test by the base fixture.
 */
#include "framework/event_center.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework_fixture.h"

namespace {

class EventCenterTest : public FrameworkTest {
  protected:
    VoskarSDK_EventCenter& events = VoskarSDK_EventCenter::GetInstance();
    // Listeners capture the fixture to write here, so none may outlive its test and still be
    // triggered; clearing the center in SetUp sees to that.
    std::vector<std::string> calls;
};

// Gives bind an object with a method; the name in the log tells which object was called.
struct Label {
    std::vector<std::string>* log;
    std::string name;
    void refresh() { log->push_back(name); }
};

TEST_F(EventCenterTest, RaisingAnUnknownNameDoesNothing) {
    events.EventTrigger("nobody");
    events.EventTrigger<float>("progressUpdate", 0.5f);
    EXPECT_EQ(events.ListenerCount("nobody"), 0u);
}

TEST_F(EventCenterTest, ListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    VoskarSDK_Action<> listener([this] { calls.push_back("a"); });
    events.AddEventListener("E", listener);
    events.AddEventListener("E", listener);
    events.EventTrigger("E");
    EXPECT_EQ(calls.size(), 2u);
    // Removes one of the two equal entries: 2 calls so far plus 1 from the next trigger make 3.
    events.RemoveEventListener("E", listener);
    events.EventTrigger("E");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventCenterTest, BoundMethodsAreTheSameForTheSameObjectOnly) {
    Label first{&calls, "first"}, second{&calls, "second"};
    events.AddEventListener("E", VoskarSDK_Action<>::bind(&first, &Label::refresh));
    events.AddEventListener("E", VoskarSDK_Action<>::bind(&second, &Label::refresh));
    // A freshly made binding of the same object and method removes the registered one.
    events.RemoveEventListener("E", VoskarSDK_Action<>::bind(&first, &Label::refresh));
    events.EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>({"second"}));
}

TEST_F(EventCenterTest, SeparatelyMadeLambdasAreDifferentListeners) {
    events.AddEventListener("E", VoskarSDK_Action<>([this] { calls.push_back("kept"); }));
    // Same text, different action. To remove a lambda later, keep the action it was wrapped in.
    events.RemoveEventListener("E", VoskarSDK_Action<>([this] { calls.push_back("kept"); }));
    events.EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>({"kept"}));
}

TEST_F(EventCenterTest, AfterRemovingEveryListenerTheNameCanBeUsedAgain) {
    VoskarSDK_Action<> listener([this] { calls.push_back("a"); });
    events.AddEventListener("E", listener);
    events.RemoveEventListener("E", listener);
    events.EventTrigger("E");
    EXPECT_TRUE(calls.empty());
    // An emptied list must not leave the name in a state that refuses or loses new listeners.
    events.AddEventListener("E", listener);
    events.EventTrigger("E");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventCenterTest, TriggerWorksOnTheListOfTheMomentItStarts) {
    VoskarSDK_Action<> late([this] { calls.push_back("late"); });
    VoskarSDK_Action<> third([this] { calls.push_back("third"); });
    // Declared before it is assigned because the lambda has to refer to its own action in order to
    // remove it. The references stay valid as the triggers run inside this function.
    VoskarSDK_Action<> self;
    self = VoskarSDK_Action<>([this, &self, &late, &third] {
        calls.push_back("self");
        events.RemoveEventListener("E", self);   // removes itself
        events.RemoveEventListener("E", third);  // and one that has not run yet
        events.AddEventListener("E", late);      // joins from the next trigger
    });
    events.AddEventListener("E", self);
    events.AddEventListener("E", third);
    events.EventTrigger("E");
    // "third" still runs although "self" has just removed it, and "late" waits. A listener can
    // therefore be called once more after its removal, during the trigger in progress.
    EXPECT_EQ(calls, std::vector<std::string>({"self", "third"}));
    calls.clear();
    events.EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>({"late"}));
}

TEST_F(EventCenterTest, OneArgumentEventsPassTheValueInOrder) {
    std::vector<bool> seen;
    events.AddEventListener<bool>("auto_hide_partic",
                                  VoskarSDK_Action<bool>([&](bool v) { seen.push_back(v); }));
    // Stores the opposite value, so the order can be seen: passing true gives {true, false}, and
    // the reverse order would give {false, true}.
    events.AddEventListener<bool>("auto_hide_partic",
                                  VoskarSDK_Action<bool>([&](bool v) { seen.push_back(!v); }));
    events.EventTrigger<bool>("auto_hide_partic", true);
    EXPECT_EQ(seen, std::vector<bool>({true, false}));
}

TEST_F(EventCenterTest, UsingANameWithAnotherKindIsRefusedWithALogLine) {
    events.AddEventListener("updateCoin", VoskarSDK_Action<>([this] { calls.push_back("plain"); }));
    // The first listener fixed the name to the kind without an argument. The bool listener is not
    // added, and the bool trigger below reaches nobody, not even the plain listener.
    events.AddEventListener<bool>("updateCoin",
                                  VoskarSDK_Action<bool>([this](bool) { calls.push_back("bool"); }));
    events.EventTrigger<bool>("updateCoin", true);
    events.EventTrigger("updateCoin");
    EXPECT_EQ(calls, std::vector<std::string>({"plain"}));
    EXPECT_TRUE(warned("updateCoin"));
}

void freeListener();
// A plain function cannot capture the fixture, so its count lives outside and the test sets it to
// 0 first.
int g_freeCalls = 0;
void freeListener() {
    ++g_freeCalls;
}

TEST_F(EventCenterTest, PlainFunctionsAreIdentifiedByTheFunction) {
    g_freeCalls = 0;
    events.AddEventListener("E", &freeListener);
    events.RemoveEventListener("E", &freeListener);
    events.EventTrigger("E");
    EXPECT_EQ(g_freeCalls, 0);
}

}  // namespace
