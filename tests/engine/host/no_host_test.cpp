/*
 * Checks how eng::NoHost answers queries and calls, and that it is the host installed by default.
 * A parameterised table sends each class, method and key through the typed getter that matches its
 * fallback, then compares the answer with the expected value. The remaining tests cover refused
 * calls, raw lookups that yield no value, and the process-wide host after a null install.
 */
#include "engine/host/no_host.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host/native_api.h"

namespace {

using namespace eng::native;

// What a build without a native side answers; the fallback column is what the bridge passes as its own
// default, which must win only where the host has no documented default of its own.
struct DefaultCase {
    const char* className;
    const char* method;
    // An empty key means the method is queried with no arguments at all, not with one empty
    // argument.
    const char* key;
    eng::HostValue fallback;
    // Must hold the same alternative as fallback, because the test reads both with the same type
    // and std::get throws on a mismatch.
    eng::HostValue expected;
};

class NoHostDefaults : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(NoHostDefaults, AnswersTheDocumentedDefault) {
    eng::NoHost host;
    const DefaultCase& c = GetParam();
    const eng::HostArgs args = *c.key ? eng::HostArgs{std::string(c.key)} : eng::HostArgs{};
    // The alternative held by the fallback picks the getter: string, then int, and bool for what
    // is left.
    if (const auto* fallback = std::get_if<std::string>(&c.fallback))
        EXPECT_EQ(host.getString(c.className, c.method, args, *fallback), std::get<std::string>(c.expected));
    else if (const auto* fallback = std::get_if<int>(&c.fallback))
        EXPECT_EQ(host.getInt(c.className, c.method, args, *fallback), std::get<int>(c.expected));
    else
        EXPECT_EQ(host.getBool(c.className, c.method, args, std::get<bool>(c.fallback)),
                  std::get<bool>(c.expected));
}

// The trackNum row passes 100 and expects -1, so the host's own default wins there; the rate_index
// row passes 3 and gets 3 back, so the fallback is used.
INSTANTIATE_TEST_SUITE_P(
    Table, NoHostDefaults,
    ::testing::Values(DefaultCase{kJsUtil, kGetStringValue, "channel", std::string("ignored"), std::string()},
                      DefaultCase{kJsUtil, kGetStringValue, "isbn", std::string(), std::string()},
                      DefaultCase{kJsUtil, kGetValue2, "trackNum", 100, -1},
                      DefaultCase{kJsUtil, kGetValue2, "isProtocol", 0, -1},
                      DefaultCase{kJsUtil, kGetBooleanValue, "isAudit", true, true},
                      DefaultCase{kJsUtil, kGetBooleanValue, "isVerified", false, false},
                      DefaultCase{kJsUtil, kGetIntegerValue, "rate_index", 3, 3},
                      DefaultCase{kJsUtil, kGetHeader, "", std::string(), std::string()},
                      DefaultCase{kJniUtil, "getLoginData", "", std::string(), std::string()}));

TEST(NoHost, IsAbsentTakesNoCallAndNeverAnswers) {
    eng::NoHost host;
    int messages = 0;
    host.setMessenger([&](const std::string&, const std::string&, const std::string&) { ++messages; });
    EXPECT_FALSE(host.isPresent());
    EXPECT_FALSE(host.call(kJsUtil, kCallPay, {action::kAdWatch}));
    EXPECT_FALSE(host.call(kJsUtil, kCallAndroid, {action::kBannerShow}));
    // A large step after both calls, so that an answer queued by either of them would reach the
    // messenger before the count is checked.
    host.update(100.0f);
    EXPECT_EQ(messages, 0);
    // Refused calls are still recorded, so a test can see what the game tried to send.
    EXPECT_EQ(host.calls().size(), 2u);
}

TEST(NoHost, RawGetReportsMissingAnswersAsMissing) {
    eng::NoHost host;
    // get() takes no fallback and returns an empty optional, while getBool in the table above
    // turns the same missing isAudit answer into true.
    EXPECT_FALSE(host.get(kJsUtil, kGetBooleanValue, {std::string("isAudit")}).has_value());
    EXPECT_FALSE(host.get(kJsUtil, kGetHeader).has_value());
}

TEST(InstalledHost, DefaultsToNoHostAndNullReinstallsIt) {
    EXPECT_FALSE(eng::host().isPresent());
    eng::installHost(nullptr);
    EXPECT_FALSE(eng::host().isPresent());
}

}  // namespace
