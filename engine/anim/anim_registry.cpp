// Template names and fields of the animation components (see engine/core/template_builder.cpp).
#include "engine/anim/anim_registry.h"

#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/registry.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// A plain number gives a range with equal ends, so 3 becomes min 3 and max 3. Any other form is
// left to the Vec2 decoder.
void decodeRange(const Json& v, FloatRange& out, TemplateContext& ctx) {
    if (v.is_number()) {
        out.min = out.max = v.get<float>();
        return;
    }
    // The pair starts from the range already set, so a part that decodeField does not write keeps
    // its present value.
    Vec2 pair{out.min, out.max};
    decodeField(v, pair, ctx);
    out = {pair.x, pair.y};
}

using EmitterSetter = std::function<void(ParticleEmitter&, const Json&, TemplateContext&)>;

// Makes a field setter from a pointer to a ParticleSettings member. The settings sit inside the
// emitter's simulation, so a member pointer on the component itself could not reach them; the
// lambda goes through settings() on the emitter it is given.
template <class V>
EmitterSetter setting(V ParticleSettings::*member) {
    return [member](ParticleEmitter& e, const Json& v, TemplateContext& ctx) {
        // The choice is made at compile time by the member's type, so a field declared as
        // FloatRange accepts a single number without any change at its registration.
        if constexpr (std::is_same_v<V, FloatRange>)
            decodeRange(v, e.settings().*member, ctx);
        else
            decodeField(v, e.settings().*member, ctx);
    };
}

// Most fields here are plain members written directly. The data path and the time scale are
// decoded into a local first and then passed to the component's setter, so that its own code
// handles the change.
void defineSkeleton(const char* name) {
    defineComponent<SkeletalAnimation>(name)
        .field("data", std::function<void(SkeletalAnimation&, const Json&, TemplateContext&)>(
                           [](SkeletalAnimation& s, const Json& v, TemplateContext& ctx) {
                               std::string path;
                               decodeField(v, path, ctx);
                               s.setDataPath(path);
                           }))
        .field("skin", &SkeletalAnimation::initialSkin)
        .field("animation", &SkeletalAnimation::initialAnimation)
        .field("loop", &SkeletalAnimation::initialLoop)
        .field("unscaledTime", &SkeletalAnimation::useUnscaledTime)
        .field("color", &SkeletalAnimation::color)
        .field("timeScale", std::function<void(SkeletalAnimation&, const Json&, TemplateContext&)>(
                                [](SkeletalAnimation& s, const Json& v, TemplateContext& ctx) {
                                    // Starts at 1, so a value that decodeField does not write sets
                                    // a scale of 1 and does not keep the earlier one.
                                    float scale = 1;
                                    decodeField(v, scale, ctx);
                                    s.setTimeScale(scale);
                                }))
        .method("ClearTracks", &SkeletalAnimation::clearTracks)
        .method("Initialize", &SkeletalAnimation::initialize);
}

// The calls form one chain in which a within() stands right after the field it limits, so a new
// field must not be put between the two.
void defineEmitter(const char* name) {
    defineComponent<ParticleEmitter>(name)
        // Graphic's members, named through the emitter so the registry sees the emitter's type.
        .field("color", static_cast<Color ParticleEmitter::*>(&ParticleEmitter::color))
        .field("material", static_cast<std::string ParticleEmitter::*>(&ParticleEmitter::material))
        .field("sprite", &ParticleEmitter::sprite)
        .field("playOnAwake", &ParticleEmitter::playOnAwake)
        .field("unscaledTime", &ParticleEmitter::useUnscaledTime)
        .field("maxParticles", setting(&ParticleSettings::maxParticles))
        .within(0, 10000)
        .field("burstCount", setting(&ParticleSettings::burstCount))
        .within(0, 10000)
        .field("emissionRate", setting(&ParticleSettings::emissionRate))
        .within(0, 10000)
        .field("duration", setting(&ParticleSettings::duration))
        .field("looping", setting(&ParticleSettings::looping))
        .field("lifetime", setting(&ParticleSettings::lifetime))
        .field("speed", setting(&ParticleSettings::speed))
        .field("direction", setting(&ParticleSettings::direction))
        .field("spread", setting(&ParticleSettings::spread))
        .field("spawnArea", setting(&ParticleSettings::spawnArea))
        .field("gravity", setting(&ParticleSettings::gravity))
        .field("startSize", setting(&ParticleSettings::startSize))
        .within(0, kMaxFieldExtent)
        .field("endSize", setting(&ParticleSettings::endSize))
        .within(0, kMaxFieldExtent)
        .field("startColor", setting(&ParticleSettings::startColor))
        .field("endColor", setting(&ParticleSettings::endColor))
        .field("startRotation", setting(&ParticleSettings::startRotation))
        .field("rotationSpeed", setting(&ParticleSettings::rotationSpeed))
        .method("Play", &ParticleEmitter::play)
        .method("Stop", &ParticleEmitter::stop)
        .method("Clear", &ParticleEmitter::clear);
}

}  // namespace

// Both emitter names run through defineEmitter, so a field or method added there reaches templates
// that use either name.
void registerAnimComponents() {
    defineSkeleton("SkeletalAnimation");
    defineEmitter("ParticleEmitter");
    defineEmitter("ParticleSystem");
}

}  // namespace eng
