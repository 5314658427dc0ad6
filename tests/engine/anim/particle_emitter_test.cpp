/*
 * Tests the particle component as part of a world: templates are parsed into settings, and
 * stepping the world ages and emits particles. It covers what the component adds around the
 * simulation, namely reading its fields, starting by itself or waiting for play, and choosing
 * scaled or unscaled time.
 */
#include "engine/anim/particle_emitter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_registry.h"
#include "engine/core/world.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleEmitterTest : public ::testing::Test {
  protected:
    // Once for the suite is enough, but it has to come before the first template is instantiated.
    static void SetUpTestSuite() { registerAnimComponents(); }

    // Takes the json by value so the type can be added without touching the caller's copy.
    ParticleEmitter* make(nlohmann::json component) {
        component["type"] = "ParticleEmitter";
        GameObject* object =
            world.instantiate(nlohmann::json{{"name", "Sparks"}, {"components", {component}}});
        return object ? object->getComponent<ParticleEmitter>() : nullptr;
    }

    World world;
};

TEST_F(ParticleEmitterTest, TemplateBurstPlaysOnTheFirstFrameAndDiesOut) {
    auto* emitter = make({{"burstCount", 24},
                          {"lifetime", nlohmann::json::array({0.4, 0.8})},
                          {"speed", 120},
                          {"gravity", nlohmann::json::array({0, -300})},
                          {"sprite", "star"}});
    ASSERT_NE(emitter, nullptr);
    EXPECT_FLOAT_EQ(emitter->settings().lifetime.max, 0.8f);
    // A plain number is accepted where a range is expected, as here for speed.
    EXPECT_FLOAT_EQ(emitter->settings().speed.min, 120.0f);
    world.step(kFrame);
    EXPECT_EQ(emitter->particleCount(), 24);
    // 48 frames are 0.8 s, the longest lifetime, so together with the first step each particle has
    // expired.
    for (int i = 0; i < 48; ++i) world.step(kFrame);
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_FALSE(emitter->isAlive());
}

TEST_F(ParticleEmitterTest, StopKeepsParticlesAndStopAndClearRemovesThem) {
    auto* emitter = make({{"emissionRate", 60}, {"looping", true}, {"lifetime", 2}});
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    int alive = emitter->particleCount();
    // 0.5 s at 60 per second is about 30; the bound leaves slack.
    EXPECT_GT(alive, 20);
    emitter->stop();
    world.step(kFrame);
    // Equal only because the 2 s lifetime outlasts the test, so no particle can die in this step.
    EXPECT_EQ(emitter->particleCount(), alive);
    EXPECT_TRUE(emitter->isAlive());
    emitter->stopAndClear();
    EXPECT_FALSE(emitter->isAlive());
}

TEST_F(ParticleEmitterTest, UnscaledEmitterMovesWhileTheGameIsPaused) {
    auto* scaled = make({{"burstCount", 3}, {"lifetime", 0.2}});
    auto* unscaled = make({{"burstCount", 3}, {"lifetime", 0.2}, {"unscaledTime", true}});
    world.setTimeScale(0);
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    // The burst did go out, but at time scale 0 its particles never age; the unscaled ones pass
    // their 0.2 s.
    EXPECT_EQ(scaled->particleCount(), 3);
    EXPECT_EQ(unscaled->particleCount(), 0);
}

TEST_F(ParticleEmitterTest, NotPlayingOnAwakeWaitsForPlay) {
    auto* emitter = make({{"burstCount", 5}, {"playOnAwake", false}});
    world.step(kFrame);
    EXPECT_FALSE(emitter->isAlive());
    emitter->play();
    // play sends the burst at once, without waiting for a step.
    EXPECT_EQ(emitter->particleCount(), 5);
}

}  // namespace
}  // namespace eng
