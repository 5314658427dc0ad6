#pragma once
// A particle effect drawn in a canvas: a ParticleSimulation stepped every frame and drawn as small
// sprites (a sprite-library name or picture path) in the object's local space. Registered as
// "ParticleEmitter" (and "ParticleSystem"); the template fields carry the ParticleSettings names plus
// sprite, playOnAwake, unscaledTime, color and material ("Additive" for glows). Ranges are written
// as a number or [min, max].
#include <string>

#include "engine/anim/particle_simulation.h"
#include "engine/ui/graphic.h"

namespace eng {

class ParticleEmitter : public Graphic {
  public:
    ParticleEmitter() { raycastTarget = false; }

    ParticleSettings& settings() { return simulation_.settings; }
    const ParticleSettings& settings() const { return simulation_.settings; }
    std::string sprite = "circle";
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    void play() { simulation_.play(); }
    void stop() { simulation_.stop(); }
    void clear() { simulation_.clear(); }
    // Stops emitting and removes every particle at once.
    void stopAndClear() {
        simulation_.stop();
        simulation_.clear();
    }
    void emit(int count) { simulation_.emit(count); }
    bool isPlaying() const { return simulation_.isPlaying(); }
    bool isAlive() const { return simulation_.isAlive(); }
    int particleCount() const { return static_cast<int>(simulation_.particles().size()); }
    ParticleSimulation& simulation() { return simulation_; }

    void draw(DrawContext& context) override;
    bool raycastHit(Vec2, const Affine&) const override { return false; }

  protected:
    void start() override;
    void update() override;

  private:
    ParticleSimulation simulation_;
};

}  // namespace eng
