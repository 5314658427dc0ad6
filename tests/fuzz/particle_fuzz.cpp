// Particle data: outside values as the fields of a particle emitter in a template, simulated for a second.
#include "engine/anim/anim_registry.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/ui/ui_runtime.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    // A static initialiser runs once per process, while this function is called again for each
    // input.
    static const bool registered = [] {
        eng::registerUiComponents();
        eng::registerAnimComponents();
        return true;
    }();
    (void)registered;
    auto fields = eng::parseJson(fuzz::text(data, size), "fuzz particles");
    // Only an object can take the "type" member set next. Setting it after parsing overrides any
    // type in the input, so the component is always the emitter.
    if (!fields || !fields->is_object()) return 0;
    (*fields)["type"] = "ParticleEmitter";
    nlohmann::json description = {
        {"name", "Effect"}, {"rect", {{"size", {100, 100}}}}, {"components", {*fields}}};
    eng::World world;
    eng::UiRuntime ui(world);
    world.instantiate(description);
    // Sixty steps of 1/60 second add up to the one simulated second.
    for (int frame = 0; frame < 60; ++frame) world.step(1.0f / 60.0f);
    return 0;
}
