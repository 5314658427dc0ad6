/*
 * Tests the particle simulation without a world: settings go in, play or emit creates particles,
 * and step ages, moves and emits. Most lifetimes are chosen either to expire within the test or to
 * outlast it, so a particle count measures one thing at a time. Playing and alive are different
 * states: emission can be over while particles still live.
 */
#include "engine/anim/particle_simulation.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A pure burst; tests that want continuous emission set a rate on top.
ParticleSettings burstSettings(int count) {
    ParticleSettings s;
    s.burstCount = count;
    s.lifetime = {0.5f, 1.0f};
    s.speed = {50, 150};
    s.maxParticles = 200;
    return s;
}

TEST(ParticleSimulation, BurstEmitsItsCountAndAllDieByTheLongestLifetime) {
    ParticleSimulation sim(7);
    sim.settings = burstSettings(30);
    sim.play();
    EXPECT_EQ(sim.particles().size(), 30u);
    for (const auto& p : sim.particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    int frames = 0;
    // The frame limit keeps a particle that never dies from hanging the test.
    while (sim.isAlive() && frames < 600) {
        sim.step(kFrame);
        ++frames;
    }
    EXPECT_FALSE(sim.isAlive());
    // The longest life of 1 s is 60 frames, with one more for rounding; none can die before 0.5 s,
    // which is frame 30.
    EXPECT_LE(frames, 61);
    EXPECT_GE(frames, 30);
}

TEST(ParticleSimulation, BurstIsCappedByMaxParticles) {
    ParticleSimulation sim(1);
    sim.settings = burstSettings(50);
    sim.settings.maxParticles = 20;
    sim.play();
    EXPECT_EQ(sim.particles().size(), 20u);
}

// Values from data past any sensible effect: no overflowing cast, no unbounded memory.
TEST(ParticleSimulation, HugeRatesAndCountsStopAtTheCeiling) {
    // 1e30 and infinity do not fit an integer, so the particle count has to be limited before it
    // is converted.
    for (float rate : {1e30f, std::numeric_limits<float>::infinity(), 5e9f}) {
        ParticleSimulation sim(1);
        sim.settings.maxParticles = std::numeric_limits<int>::max();
        sim.settings.burstCount = std::numeric_limits<int>::max();
        sim.settings.emissionRate = rate;
        sim.settings.lifetime = {10, 10};
        sim.settings.looping = true;
        sim.play();
        sim.step(1.0f / 60.0f);
        sim.step(1.0f / 60.0f);
        // The ceiling of 10000 holds even though maxParticles is set to the largest int. With 10 s
        // lifetimes none of them expires in these two steps.
        EXPECT_EQ(sim.particles().size(), 10000u) << rate;
    }
}

TEST(ParticleSimulation, ContinuousEmissionFollowsTheRateAndStopsAfterTheCycle) {
    ParticleSimulation sim(3);
    sim.settings.emissionRate = 30;
    sim.settings.duration = 1;
    sim.settings.lifetime = {5, 5};
    sim.play();
    for (int i = 0; i < 30; ++i) sim.step(kFrame);
    // 30 per second for 0.5 s is 15; one either way allows for rounding of the accumulated time.
    EXPECT_NEAR(static_cast<int>(sim.particles().size()), 15, 1);
    for (int i = 0; i < 60; ++i) sim.step(kFrame);
    // 1.5 s have passed but the cycle lasted 1 s, so the count stops at 30 and does not reach 45.
    // The 5 s lifetimes keep them all in view.
    EXPECT_NEAR(static_cast<int>(sim.particles().size()), 30, 1);
    EXPECT_FALSE(sim.isPlaying());
    EXPECT_TRUE(sim.isAlive());
}

TEST(ParticleSimulation, LoopingRepeatsTheBurstEachCycle) {
    ParticleSimulation sim(3);
    sim.settings = burstSettings(5);
    sim.settings.lifetime = {10, 10};
    sim.settings.looping = true;
    sim.settings.duration = 0.5f;
    sim.play();
    // The 10 s lifetimes let the bursts pile up, so three bursts of 5 make 15.
    for (int i = 0; i < 60; ++i) sim.step(kFrame);
    EXPECT_EQ(sim.particles().size(), 15u);  // at 0, 0.5 and 1.0 s
    EXPECT_TRUE(sim.isPlaying());
}

TEST(ParticleSimulation, StopLetsParticlesLiveOutAndClearRemovesThem) {
    ParticleSimulation sim(5);
    sim.settings = burstSettings(10);
    sim.settings.emissionRate = 60;
    sim.settings.looping = true;
    sim.play();
    sim.stop();
    size_t alive = sim.particles().size();
    // At 60 per second this step would add about one particle if the emitter were still running.
    sim.step(kFrame);
    EXPECT_EQ(sim.particles().size(), alive) << "no emission after stop";
    EXPECT_TRUE(sim.isAlive());
    sim.clear();
    EXPECT_FALSE(sim.isAlive());
}

TEST(ParticleSimulation, MotionSizeAndColourFollowTheSettings) {
    ParticleSimulation sim(9);
    sim.settings.lifetime = {1, 1};
    sim.settings.speed = {100, 100};
    sim.settings.direction = 0;
    // Without spread, and with direction 0 pointing along x, the path can be worked out by hand.
    sim.settings.spread = 0;
    sim.settings.gravity = {0, -100};
    sim.settings.startSize = {10, 10};
    sim.settings.endSize = {30, 30};
    sim.settings.startColor = Color(1, 1, 1, 1);
    sim.settings.endColor = Color(1, 0, 0, 0);
    sim.emit(1);
    // Half of the 1 s life: x is 100 * 0.5 = 50, size is midway between 10 and 30, and alpha and
    // green are midway from 1 to 0. Gravity gives about 0.5 * 100 * 0.25 = 12.5 downwards.
    for (int i = 0; i < 30; ++i) sim.step(kFrame);
    const Particle& p = sim.particles().at(0);
    EXPECT_NEAR(p.position.x, 50, 0.5);
    EXPECT_LT(p.position.y, -10) << "gravity pulls it down";
    EXPECT_NEAR(p.size(), 20, 0.5);
    EXPECT_NEAR(sim.colorOf(p).a, 0.5f, 0.02);
    EXPECT_NEAR(sim.colorOf(p).g, 0.5f, 0.02);
}

TEST(ParticleSimulation, SameProcessSeedRepeatsTheRun) {
    auto runOnce = [] {
        // Seed before constructing: a simulation built without a seed takes its randomness from
        // the process-wide generator.
        random().seed(1234);
        ParticleSimulation sim;
        sim.settings = burstSettings(8);
        sim.play();
        for (int i = 0; i < 10; ++i) sim.step(kFrame);
        std::vector<float> xs;
        for (const auto& p : sim.particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(runOnce(), runOnce());
}

}  // namespace
}  // namespace eng
