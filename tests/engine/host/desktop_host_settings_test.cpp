#include "engine/host/desktop_host_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

class MalformedSetting : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedSetting, IsLoggedAndLeavesTheSettingsUnchanged) {
    eng::DesktopHostSettings settings;
    const eng::DesktopHostSettings before = settings;
    std::string logged;
    auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) logged += line;
    });
    EXPECT_FALSE(settings.apply(GetParam()));
    eng::setLogSink(previous);
    EXPECT_NE(logged.find(GetParam()), std::string::npos) << "log names the bad setting: " << logged;
    EXPECT_EQ(settings.reviewMode, before.reviewMode);
    EXPECT_EQ(settings.videoEnabled, before.videoEnabled);
    EXPECT_EQ(settings.channel, before.channel);
    EXPECT_EQ(settings.videoOutcome, before.videoOutcome);
    EXPECT_FLOAT_EQ(settings.videoDelaySeconds, before.videoDelaySeconds);
    EXPECT_EQ(settings.headerJson, before.headerJson);
    EXPECT_EQ(settings.receiverObject, before.receiverObject);
    EXPECT_TRUE(settings.values.empty());
    EXPECT_FALSE(settings.pinnedClock);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSetting,
    ::testing::Values("review", "=1", "review=maybe", "video=", "colour=blue", "video_result=sometimes",
                      "video_delay=-1", "video_delay=2s", "video_delay=nan", "video_delay=1e9",
                      "header=[1,2]", "header={broken", "receiver=", "value.=3",
                      // dates that do not exist or are not written in full
                      "clock=", "clock=2026-2-03", "clock=2026-02-30", "clock=2025-02-29", "clock=2026-13-01",
                      "clock=2026-01-31T24:00", "clock=2026-01-31 10:00", "clock=2026-01-31T10:60",
                      "clock=2026-01-31T10:00:61", "clock=1969-12-31", "clock=+026-01-01"));

TEST(DesktopHostSettings, LaterSettingsOverrideEarlierOnesAndBadOnesAreSkipped) {
    eng::DesktopHostSettings settings;
    EXPECT_EQ(settings.applyAll({"channel=a", "review=nope", "channel=b=c", "video_delay=0.25"}), 3);
    EXPECT_EQ(settings.channel, "b=c");  // only the first '=' separates
    EXPECT_FALSE(settings.reviewMode);
    EXPECT_FLOAT_EQ(settings.videoDelaySeconds, 0.25f);
}

TEST(DesktopHostSettings, DefaultsMakeVideosWorkWithoutSetup) {
    const eng::DesktopHostSettings settings;
    EXPECT_EQ(settings.videoOutcome, eng::VideoOutcome::Success);
    EXPECT_TRUE(settings.videoEnabled);
    EXPECT_FALSE(settings.reviewMode);
    EXPECT_FALSE(settings.channel.empty());
}

struct ClockCase {
    const char* setting;
    eng::PinnedClock pinned;
};

class ClockSetting : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockSetting, PinsTheLocalMomentWritten) {
    eng::DesktopHostSettings settings;
    ASSERT_TRUE(settings.apply(GetParam().setting));
    ASSERT_TRUE(settings.pinnedClock);
    EXPECT_EQ(*settings.pinnedClock, GetParam().pinned);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockSetting,
                         ::testing::Values(ClockCase{"clock=2026-01-31", {2026, 1, 31, 12, 0, 0}},
                                           ClockCase{"clock=2024-02-29T23:59", {2024, 2, 29, 23, 59, 0}},
                                           ClockCase{"clock=2026-12-31T00:00:05", {2026, 12, 31, 0, 0, 5}}));

}  // namespace
