// The host's result messages as they reach "androidReceiverObj".
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/platform_fixture.h"

namespace {

// One message to the receiver with the state before it and the effect expected after it.
struct MessageCase {
    const char* name;
    const char* message;
    bool pending;         // a video request waits when the message arrives
    const char* outcome;  // "success", "failure" or "" (nothing runs)
    bool stillPending;
    const char* logPart;  // a line the handling writes ("" for none to check)
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

// Missing members have defaults: no code means a video result, and no flag means failure. A
// message that can't be read, or that carries another action code, leaves the request waiting, so
// a later proper result can still complete it. The out-of-range code, 99999999999, doesn't fit in
// 32 bits.
const MessageCase kMessages[] = {
    {"success", R"({"code":2200,"flag":1,"action_id":-1})", true, "success", false, ""},
    {"failure", R"({"code":2200,"flag":0,"action_id":-1})", true, "failure", false, ""},
    {"flag missing counts as failure", R"({"code":2200})", true, "failure", false, ""},
    {"code missing counts as a video result", R"({"flag":1})", true, "success", false, ""},
    {"another action code", R"({"code":2102,"flag":1})", true, "", true, "not handled"},
    {"not JSON", "flag=1", true, "", true, "not a JSON object"},
    {"JSON but not an object", "[2200,1]", true, "", true, "not a JSON object"},
    {"flag of the wrong type", R"({"code":2200,"flag":"1"})", true, "", true, "not an integer"},
    {"code out of range", R"({"code":99999999999,"flag":1})", true, "", true, "not an integer"},
    {"empty text", "", true, "", true, ""},
    {"no request waiting", R"({"code":2200,"flag":1})", false, "", false, "without a waiting request"},
};

class ReceiverMessage : public PlatformTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ReceiverMessage, RunsAtMostTheActionItSelects) {
    const MessageCase& c = GetParam();
    useHost();
    startSdk();
    // Records each action that runs, so comparing the whole list catches a second or a wrong call
    // as well as a missing one.
    std::vector<std::string> ran;
    if (c.pending) {
        VoskarSDK_AndroidUtil::callRewardedVideo(
            VoskarSDK_AndroidUtil::ACTION_AD_WATCH,
            std::make_unique<WatchingVedio>([&] { ran.push_back("success"); },
                                            [&] { ran.push_back("failure"); }),
            true);
        // Makes sure the request is still open. No frame is stepped before the message is sent, so
        // the host gets no update in which to answer first.
        ASSERT_TRUE(VoskarSDK_AndroidUtil::hasPendingVideo());
    }
    // Delivered the way the host delivers: a message to the receiver object by name.
    world.sendMessage("androidReceiverObj", "ReceiverResult", c.message);
    // An empty outcome starts with the terminating zero, which selects the branch where nothing
    // may run.
    if (*c.outcome) {
        EXPECT_EQ(ran, std::vector<std::string>{c.outcome}) << c.name;
    } else {
        EXPECT_TRUE(ran.empty()) << c.name;
    }
    EXPECT_EQ(VoskarSDK_AndroidUtil::hasPendingVideo(), c.stillPending) << c.name;
    if (*c.logPart) {
        EXPECT_TRUE(logged(c.logPart)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, ReceiverMessage, ::testing::ValuesIn(kMessages), [](const auto& info) {
    std::string name = info.param.name;
    // Replaces everything except letters and digits, as test names allow no other characters but
    // the underscore. Names in the table must still differ after this. The cast is needed because
    // isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The success action registers a new request while the first one is still being handled. The
// receiver therefore has to take the old request out before running its action; clearing it
// afterwards would throw the new one away, and the second message would find nothing waiting.
TEST_F(ReceiverMessage, AnActionThatAsksForTheNextVideoKeepsItsRequest) {
    useHost();
    startSdk();
    int secondSucceeded = 0;
    VoskarSDK_AndroidUtil::callRewardedVideo(
        2200,
        std::make_unique<WatchingVedio>(
            [&] {
                VoskarSDK_AndroidUtil::callRewardedVideo(
                    2200, std::make_unique<WatchingVedio>([&] { ++secondSucceeded; }, [] {}), true);
            },
            [] {}),
        true);
    world.sendMessage("androidReceiverObj", "ReceiverResult", R"({"code":2200,"flag":1})");
    EXPECT_TRUE(VoskarSDK_AndroidUtil::hasPendingVideo());
    world.sendMessage("androidReceiverObj", "ReceiverResult", R"({"code":2200,"flag":1})");
    EXPECT_EQ(secondSucceeded, 1);
}

// The host's text goes into the log when it can't be read, so its length must be limited: 100000
// characters come in, and no line written since set-up may reach 1000.
TEST_F(ReceiverMessage, LongHostileTextIsLoggedCutShort) {
    useHost();
    startSdk();
    const std::string junk(100000, '{');
    world.sendMessage("androidReceiverObj", "ReceiverResult", junk);
    for (const auto& line : logLines) EXPECT_LT(line.size(), 1000u);
}

}  // namespace

namespace {

TEST_F(ReceiverMessage, TheStartUpMakesOneReceiverAndTheBridgeUsesIt) {
    useHost();
    startSdk();
    // The bridge is fetched before the count, so a second receiver object created by this call
    // would be counted too.
    VoskarSDK_AndroidUtil& bridge = VoskarSDK_AndroidUtil::GetInstance();
    int receivers = 0;
    for (eng::GameObject* root : world.roots()) receivers += root->name() == "androidReceiverObj" ? 1 : 0;
    EXPECT_EQ(receivers, 1);
    EXPECT_EQ(bridge.gameObject().name(), "androidReceiverObj");
}

}  // namespace
