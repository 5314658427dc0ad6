/*
 * Checks the track player on its own, without a world or scene: entries are set or queued on
 * tracks, update advances them in fixed 60 Hz frames, and apply writes the resulting pose. The
 * fixture's listeners write start, complete, end and named events into one list, so tests can
 * check both the order of delivery and the exact frame. Most of the expected numbers are durations
 * in seconds times 60. Completion and end are separate events here: a finished entry stays on its
 * track until something replaces or clears it.
 */
#include "engine/anim/animation_state.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/log_capture.h"

namespace eng {
namespace {

// With this step 0.25 s is 15 frames, 0.5 s is 30 and 1.5 s is 90.
constexpr float kFrame = 1.0f / 60.0f;

// Only "half" and "lift" move the part. "half" slides it from x 0 to 50 and fires "mid" halfway,
// while "lift" has a single key and so gives the same pose at any time. The others exist for their
// durations alone.
SkeletonDataPtr makeData() {
    auto document = nlohmann::json::parse(R"({
      "parts": [{"name": "box", "sprite": "panel"}],
      "animations": {
        "half":    {"duration": 0.5, "parts": {"box": {"move": [{"time": 0, "value": [0, 0]},
                                                                 {"time": 0.5, "value": [50, 0]}]}},
                    "events": [{"time": 0.25, "name": "mid"}]},
        "quarter": {"duration": 0.25},
        "long":    {"duration": 1.5},
        "lift":    {"duration": 1, "parts": {"box": {"move": [{"time": 0, "value": [0, 100]}]}}},
        "instant": {"duration": 0}
      }
    })");
    return std::make_shared<const SkeletonData>(parseSkeletonData(document, "test"));
}

// Records every event as "type:animation" in delivery order.
class AnimationStateTest : public ::testing::Test {
  protected:
    AnimationStateTest() : state(makeData()) {
        state.addStartListener([this](TrackEntry& e) { events.push_back("start:" + e.animationName()); });
        state.addCompleteListener(
            [this](TrackEntry& e) { events.push_back("complete:" + e.animationName()); });
        state.addEndListener([this](TrackEntry& e) { events.push_back("end:" + e.animationName()); });
        state.addEventListener(
            [this](TrackEntry&, const std::string& name) { events.push_back("event:" + name); });
    }
    // Steps until `type:name` is delivered; the 1-based frame it came in, or 0 after maxFrames.
    int framesUntil(const std::string& event, int maxFrames = 600) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            // Only events delivered by this update are searched, so a second call with the same
            // name counts frames to the next occurrence and does not find the old one.
            size_t before = events.size();
            state.update(kFrame);
            for (size_t i = before; i < events.size(); ++i) {
                if (events[i] == event) return frame;
            }
        }
        return 0;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) state.update(kFrame);
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    AnimationState state;
    std::vector<std::string> events;
};

TEST_F(AnimationStateTest, NonLoopingAnimationCompletesInTheFrameItsDurationIsReached) {
    struct Case {
        const char* name;
        int frame;
    };
    for (Case c : {Case{"quarter", 15}, Case{"half", 30}, Case{"long", 90}}) {
        events.clear();
        state.setAnimation(0, c.name, false);
        EXPECT_EQ(framesUntil(std::string("complete:") + c.name), c.frame) << c.name;
        // Two more seconds would reveal a second completion, since even "long" lasts only 1.5 s.
        run(120);
        EXPECT_EQ(count(std::string("complete:") + c.name), 1) << c.name;
        EXPECT_EQ(state.currentAnimationName(0), c.name) << "a finished entry holds its last pose";
    }
}

TEST_F(AnimationStateTest, LoopingAnimationCompletesAtEveryLapAndNeverEnds) {
    state.setAnimation(0, "half", true);
    EXPECT_EQ(framesUntil("complete:half"), 30);
    EXPECT_EQ(framesUntil("complete:half"), 30);
    run(60);
    // 30 + 30 + 60 frames are 2 s, which is four laps of 0.5 s.
    EXPECT_EQ(count("complete:half"), 4);
    EXPECT_EQ(count("event:mid"), 4);
    EXPECT_EQ(count("end:half"), 0);
    EXPECT_EQ(state.current(0)->completedLoops(), 4);
}

TEST_F(AnimationStateTest, QueuedAnimationFollowsInTheSameFrameAndCarriesTheTime) {
    state.setAnimation(0, "half", false);
    state.addAnimation(0, "quarter", false);
    EXPECT_EQ(framesUntil("start:quarter"), 30);
    EXPECT_EQ(state.currentAnimationName(0), "quarter");
    // A full 15 frames after the start: the switch at frame 30 neither loses nor gains a frame.
    EXPECT_EQ(framesUntil("complete:quarter"), 15);
    // The old entry completes and ends before the new one starts; listeners can rely on that
    // order.
    EXPECT_EQ(events, (std::vector<std::string>{"start:half", "event:mid", "complete:half", "end:half",
                                                "start:quarter", "complete:quarter"}));
}

TEST_F(AnimationStateTest, QueueDelaysCountFromThePreviousEnd) {
    state.setAnimation(0, "half", false);
    state.addAnimation(0, "quarter", false, 0.25f);
    // 0.5 s of "half" plus the 0.25 s delay is 0.75 s, or 45 frames.
    EXPECT_EQ(framesUntil("start:quarter"), 45);
}

TEST_F(AnimationStateTest, QueuedBehindALoopStartsAtTheEndOfTheRunningLap) {
    state.setAnimation(0, "half", true);
    run(40);  // into the second lap
    state.addAnimation(0, "quarter", false);
    // Frame 40 is 10 frames into the second lap, which ends at frame 60, so 20 remain.
    EXPECT_EQ(framesUntil("start:quarter"), 20);
    EXPECT_EQ(count("complete:half"), 2);
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackWaitsItsDelay) {
    state.addAnimation(1, "quarter", false, 0.5f);
    // With nothing to follow, the delay runs from the call: 0.5 s of waiting plus 0.25 s of
    // playing is 45 frames.
    EXPECT_EQ(framesUntil("complete:quarter"), 45);
}

TEST_F(AnimationStateTest, ChainOfQueuedAnimationsAddsUpItsDurations) {
    state.setAnimation(0, "quarter", false);
    state.addAnimation(0, "half", false);
    state.addAnimation(0, "long", false);
    EXPECT_EQ(framesUntil("complete:long"), 15 + 30 + 90);
}

TEST_F(AnimationStateTest, SettingReplacesTheCurrentEntryAndDropsTheQueue) {
    state.setAnimation(0, "long", false);
    state.addAnimation(0, "quarter", false);
    run(10);
    state.setAnimation(0, "half", false);
    // The replaced entry ends inside the setAnimation call, before any update.
    EXPECT_EQ(events.back(), "end:long");
    // Long enough for "long" (80 frames left) and the queued "quarter" to have shown up, had
    // either survived.
    run(200);
    EXPECT_EQ(count("complete:long"), 0);
    EXPECT_EQ(count("start:quarter"), 0);
    EXPECT_EQ(count("complete:half"), 1);
}

TEST_F(AnimationStateTest, UnknownNameCompletesInTheNextUpdateEvenWhenLooping) {
    test::LogCapture log;
    // The call still returns a usable entry for an unknown name, so callers can attach listeners
    // without a null check.
    auto entry = state.setAnimation(0, "missing", true);
    int completed = 0;
    entry->onComplete([&](TrackEntry&) { ++completed; });
    EXPECT_TRUE(log.contains("missing"));
    EXPECT_EQ(completed, 0) << "listeners attached after the call must not miss the completion";
    state.update(kFrame);
    EXPECT_EQ(completed, 1);
    // The loop flag must not make a missing animation complete again on every update.
    run(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationStateTest, ZeroDurationAnimationCompletesInTheNextUpdate) {
    state.setAnimation(0, "instant", false);
    EXPECT_EQ(framesUntil("complete:instant"), 1);
}

TEST_F(AnimationStateTest, CompletionListenerMayStartTheNextAnimation) {
    // The close-hold-open pattern: each completion chooses what plays next.
    state.setAnimation(0, "quarter", false)->onComplete([this](TrackEntry&) {
        // This replaces the entry while its own completion is being delivered, so the state has to
        // cope with its track changing under it.
        state.setAnimation(0, "half", false)->onComplete([this](TrackEntry&) { events.push_back("done"); });
    });
    // The follow-up plays its 30 frames from the frame after the completion, not within it.
    EXPECT_EQ(framesUntil("done"), 15 + 30);
    // The entry replaced from inside its listener still ends, and only once.
    EXPECT_EQ(count("end:quarter"), 1);
}

TEST_F(AnimationStateTest, TimeScaleSpeedsUpCompletion) {
    state.setTimeScale(2);
    state.setAnimation(0, "half", false);
    // At double speed each frame advances 1/30 s, so 0.5 s takes 15 frames.
    EXPECT_EQ(framesUntil("complete:half"), 15);
}

TEST_F(AnimationStateTest, ClearingEndsEntriesAndEmptiesTracks) {
    state.setAnimation(0, "half", true);
    // Track 1 stays empty between the two, so clearing track 2 has to leave track 0 playing across
    // a gap.
    state.setAnimation(2, "long", false);
    state.clearTrack(2);
    EXPECT_EQ(events.back(), "end:long");
    EXPECT_TRUE(state.currentAnimationName(2).empty());
    EXPECT_TRUE(state.isPlaying());
    state.clearTracks();
    EXPECT_FALSE(state.isPlaying());
    EXPECT_EQ(count("end:half"), 1);
    run(60);
    // Clearing ends an entry without completing it; code waiting on a completion hears nothing
    // after a clear.
    EXPECT_EQ(count("complete:half"), 0);
}

TEST_F(AnimationStateTest, PoseFollowsTheAnimationAndHigherTracksWin) {
    std::vector<PartPose> pose;
    state.setAnimation(0, "half", false);
    run(15);
    state.apply(pose);
    // 15 frames are 0.25 s, halfway along the slide from 0 to 50.
    EXPECT_NEAR(pose[0].position.x, 25, 0.01);
    state.setAnimation(1, "lift", false);
    state.update(kFrame);
    state.apply(pose);
    EXPECT_NEAR(pose[0].position.y, 100, 1e-4);
    EXPECT_NEAR(pose[0].position.x, 0, 1e-4) << "track 1 writes the whole move channel";
    state.clearTracks();
    state.apply(pose);
    // The same vector is passed again, so apply must reset parts that no track drives instead of
    // leaving the last pose in it.
    EXPECT_EQ(pose[0].position, (Vec2{0, 0}));
}

TEST_F(AnimationStateTest, EmptySkeletonCompletesEveryAnimationAtOnce) {
    test::LogCapture log;
    // Null data is allowed and acts as a skeleton without parts or animations, so flows that wait
    // for a completion still move on.
    AnimationState empty(nullptr);
    int completed = 0;
    empty.setAnimation(0, "close", false)->onComplete([&](TrackEntry&) { ++completed; });
    empty.update(kFrame);
    EXPECT_EQ(completed, 1);
    std::vector<PartPose> pose;
    empty.apply(pose);
    EXPECT_TRUE(pose.empty());
}

TEST_F(AnimationStateTest, OutOfRangeTrackIsClampedNotDropped) {
    test::LogCapture log;
    state.setAnimation(99, "quarter", false);
    EXPECT_TRUE(log.contains("track 99"));
    // Track 99 becomes the highest valid track, and the entry plays there after a logged warning.
    EXPECT_EQ(state.currentAnimationName(AnimationState::kMaxTracks - 1), "quarter");
}

}  // namespace
}  // namespace eng
