#include "engine/anim/particle_emitter.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/sprite_source.h"

namespace eng {

void ParticleEmitter::start() {
    // start(), not awake(): a template sets every field before the first frame plays it.
    if (playOnAwake) play();
}

void ParticleEmitter::update() {
    const Time& time = world().time();
    simulation_.step(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleEmitter::draw(DrawContext& context) {
    const auto& particles = simulation_.particles();
    if (particles.empty()) return;
    // One bake at the largest size the settings allow; smaller particles scale it down, so a
    // shrinking particle never asks for a new texture each frame.
    float largest = std::max(settings().startSize.largest(), settings().endSize.largest());
    int pixels = std::max(1, static_cast<int>(std::lround(largest * context.restScale)));
    TextureRef texture =
        sprite.empty() ? context.sprites.white() : context.sprites.texture(sprite, pixels, pixels);
    if (!texture) return;
    Color base = drawColor(context.alpha);
    for (const Particle& p : particles) {
        float size = p.size();
        if (size <= 0) continue;
        DrawParams params;
        params.tint = base * simulation_.colorOf(p);
        if (params.tint.a <= 0) continue;
        params.blend = materialLook().blend;
        Rect local{p.position.x - size / 2, p.position.y - size / 2, size, size};
        ScreenQuad quad = placeRect(context.worldToScreen, context.targetHeight, transform(), local);
        params.dest = quad.dest;
        params.rotationDeg = quad.rotationDeg - p.rotation;  // particle turns counter-clockwise
        params.flip = quad.flip;
        context.renderer.draw(*texture, params);
    }
}

}  // namespace eng
