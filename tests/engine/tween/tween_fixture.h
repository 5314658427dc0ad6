#pragma once
// A world with the tween manager installed, stepped in exact binary fractions of a second so timings
// in the tests compare without rounding slack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace tween_test {

constexpr float kStep = 0.125f;

class TweenFixture : public ::testing::Test {
  protected:
    TweenFixture() {
        eng::installTweens(world);
        world.timeSettings().maximumDeltaTime = 10;  // long test frames stay unclamped
    }

    eng::GameObject* make(const char* name = "o") { return world.createObject(name); }
    eng::ObjectHandle makeHandle(const char* name = "o") { return make(name)->handle(); }
    // Advances whole frames of kStep (seconds must be a multiple of it).
    void advance(float seconds) {
        int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) world.step(kStep);
    }
    // Appends text to the event log from a callback.
    auto logs(std::string text) {
        return [this, text] { events.push_back(text); };
    }

    eng::World world;
    std::vector<std::string> events;
};

// Collects warning lines while alive.
class WarningCapture {
  public:
    WarningCapture()
        : previous_(eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
              if (level == eng::LogLevel::Warning) lines.emplace_back(text);
          })) {}
    ~WarningCapture() { eng::setLogSink(previous_); }
    std::vector<std::string> lines;

  private:
    eng::LogSink previous_;
};

inline void expectVec(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_test
