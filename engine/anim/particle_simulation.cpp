#include "engine/anim/particle_simulation.h"

#include <cmath>

namespace eng {

namespace {
constexpr int kMaxCyclesPerStep = 8;
// However large maxParticles is set, one effect holds no more (each particle is simulated and drawn).
constexpr int kParticleCeiling = 10000;
}  // namespace

ParticleSimulation::ParticleSimulation() : random_(random().generator()()) {}

void ParticleSimulation::play() {
    playing_ = true;
    startCycle();
    // A single burst has nothing more to emit: the effect is over once its particles are.
    if (!settings.looping && settings.emissionRate <= 0) playing_ = false;
}

void ParticleSimulation::startCycle() {
    cycleTime_ = 0;
    emissionDebt_ = 0;
    emit(settings.burstCount);
}

void ParticleSimulation::emit(int count) {
    int room =
        std::max(0, std::min(settings.maxParticles, kParticleCeiling) - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = {random_.rangeF(-0.5f, 0.5f) * settings.spawnArea.x,
                      random_.rangeF(-0.5f, 0.5f) * settings.spawnArea.y};
        float half = std::clamp(settings.spread, 0.0f, 360.0f) * 0.5f;
        float angle = (settings.direction + random_.rangeF(-half, half)) * kDeg2Rad;
        float speed = settings.speed.pick(random_);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = std::max(0.0f, settings.lifetime.pick(random_));
        p.startSize = std::max(0.0f, settings.startSize.pick(random_));
        p.endSize = std::max(0.0f, settings.endSize.pick(random_));
        p.rotation = settings.startRotation.pick(random_);
        p.rotationSpeed = settings.rotationSpeed.pick(random_);
        particles_.push_back(p);
    }
}

void ParticleSimulation::step(float dt) {
    if (!std::isfinite(dt) || dt <= 0) return;
    for (auto& p : particles_) {
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float duration = std::max(settings.duration, 1e-3f);
    float remaining = dt;
    // A long step may cross cycle ends; each cycle emits its own share and burst.
    for (int cycle = 0; cycle < kMaxCyclesPerStep && remaining > 0; ++cycle) {
        float slice = std::min(remaining, duration - cycleTime_);
        emissionDebt_ += std::max(0.0f, settings.emissionRate) * slice;
        // Compared before the cast: a huge rate would overflow it, and emit() takes no more than fits.
        const int room = std::max(0, std::min(settings.maxParticles, kParticleCeiling));
        int due = emissionDebt_ >= static_cast<float>(room) ? room : static_cast<int>(emissionDebt_);
        emissionDebt_ -= static_cast<float>(due);
        emit(due);
        cycleTime_ += slice;
        remaining -= slice;
        if (cycleTime_ + 1e-6f < duration) break;
        if (!settings.looping) {
            playing_ = false;
            break;
        }
        startCycle();
    }
}

}  // namespace eng
