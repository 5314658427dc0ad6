/*
 * Hooks the UI into a world's frame through two systems whose callbacks capture this runtime. The
 * Input callback runs the script, passes queued pointer input to the event system and then updates
 * it; the Render callback draws unless automatic drawing is off. A static list pairs worlds with
 * runtimes for lookup by world.
 */
#include "engine/ui/ui_runtime.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/sys/screen.h"

namespace eng {

namespace {
std::vector<std::pair<const World*, UiRuntime*>>& installed() {
    static std::vector<std::pair<const World*, UiRuntime*>> runtimes;
    return runtimes;
}
}  // namespace

UiRuntime::UiRuntime(World& world, UiServices services)
    : world_(world),
      services_(services),
      sprites_(services.renderer, services.sprites, &world.resources()),
      events_(world),
      script_(world, input_),
      sceneRenderer_(world, services_, sprites_) {
    registerUiComponents();
    if (services_.renderer) {
        PixelRect area = services_.renderer->screenArea();
        Screen::setSize(static_cast<int>(area.w), static_cast<int>(area.h));
    }
    installed().emplace_back(&world, this);
    inputSystem_ = world.addSystem(FramePhase::Input, [this](float) { runInput(); });
    renderSystem_ = world.addSystem(FramePhase::Render, [this](float) {
        if (autoRender_) sceneRenderer_.renderFrame();
    });
}

UiRuntime::~UiRuntime() {
    // The callbacks hold `this`, so they must go before the members they use; the world has to
    // outlive the runtime.
    world_.removeSystem(inputSystem_);
    world_.removeSystem(renderSystem_);
    auto& list = installed();
    list.erase(std::remove_if(list.begin(), list.end(), [this](auto& entry) { return entry.second == this; }),
               list.end());
}

UiRuntime* UiRuntime::find(const World& world) {
    auto& list = installed();
    // Searched newest first: of two runtimes on one world the later answers, and the earlier again
    // once that one is destroyed.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->first == &world) return it->second;
    }
    return nullptr;
}

void UiRuntime::runInput() {
    // The script goes first so that pointer input it queues is taken in this same frame.
    script_.runFrame();
    for (const PointerInput& input : input_.take()) events_.process(input);
    events_.update();
}

}  // namespace eng
