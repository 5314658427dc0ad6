#pragma once
// A particle emitter's state without drawing: emission, motion, ageing. Positions are in the
// emitter's local space (origin at the emitter). Every random pick comes from the simulation's own
// generator, seeded from eng::random() when made, so seeding the process source repeats a run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace eng {

struct FloatRange {
    float min = 0, max = 0;
    float pick(Random& random) const { return random.rangeF(std::min(min, max), std::max(min, max)); }
    float largest() const { return std::max(min, max); }
};

struct ParticleSettings {
    int maxParticles = 100;     // emissions past this are dropped
    int burstCount = 0;         // emitted at once when a cycle starts
    float emissionRate = 0;     // particles per second while a cycle runs
    float duration = 1;         // seconds of one emission cycle
    bool looping = false;       // cycles repeat (with their burst) until stopped
    FloatRange lifetime{1, 1};  // seconds
    FloatRange speed{100, 100};
    float direction = 90;  // degrees, 0 = +x, 90 = up
    float spread = 360;    // full width of the cone of start directions, degrees
    Vec2 spawnArea;        // size of the box (centred on the origin) particles start in
    Vec2 gravity;          // units per second squared
    FloatRange startSize{16, 16};
    FloatRange endSize{16, 16};
    Color startColor = Color::white();
    Color endColor = Color::white();
    FloatRange startRotation;  // degrees
    FloatRange rotationSpeed;  // degrees per second
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 0, endSize = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float rotationSpeed = 0;

    float progress() const { return lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f; }
    float size() const { return startSize + (endSize - startSize) * progress(); }
};

class ParticleSimulation {
  public:
    ParticleSimulation();
    explicit ParticleSimulation(uint64_t seed) : random_(seed) {}

    ParticleSettings settings;

    // Starts an emission cycle (firing its burst), also when already playing. A one-shot burst
    // (not looping, no emission rate) stops playing at once; its particles live on.
    void play();
    // Stops emitting; particles alive live out their lifetime.
    void stop() { playing_ = false; }
    // Removes every particle (emission goes on when playing).
    void clear() { particles_.clear(); }
    // Emits count particles now, playing or not, up to maxParticles.
    void emit(int count);
    // Advances by dt seconds: emission, motion, ageing and removal of the dead.
    void step(float dt);

    bool isPlaying() const { return playing_; }
    // Emitting, or any particle left.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color colorOf(const Particle& particle) const {
        return Color::lerp(settings.startColor, settings.endColor, particle.progress());
    }
    void reseed(uint64_t seed) { random_.seed(seed); }

  private:
    void startCycle();

    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emissionDebt_ = 0;  // fractional particles owed by the emission rate
};

}  // namespace eng
