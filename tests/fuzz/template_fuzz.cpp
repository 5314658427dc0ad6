// Templates: outside text parsed and built into objects with every registered component, then stepped.
#include "engine/anim/anim_registry.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/widget_registry.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    static const bool registered = [] {
        eng::registerUiComponents();
        eng::registerUiWidgetComponents();
        eng::registerAnimComponents();
        return true;
    }();
    (void)registered;
    auto description = eng::parseJson(fuzz::text(data, size), "fuzz template");
    if (!description || !description->is_object()) return 0;
    eng::World world;
    eng::UiRuntime ui(world);
    world.instantiate(*description);
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);
    return 0;
}
