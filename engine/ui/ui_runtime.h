#pragma once
// The UI layer of one world: installs an Input system (scripted gestures, queued pointer input, the event
// system) and a Render system (the scene renderer), and holds the sprite source graphics draw from.
// Create one after the world and before building scenes; it removes its systems when destroyed.
//
//   eng::World world(resourceRoot);
//   eng::UiRuntime ui(world, {renderer.get(), &sprites, &texts});
//   ui.input().pointerDown({360, 640});   // or ui.script().tap("Canvas/Play");
//   world.step(dt);                       // events in the Input phase, drawing in the Render phase
//   renderer->present();
#include <memory>

#include "engine/ui/event_system.h"
#include "engine/ui/input_queue.h"
#include "engine/ui/input_script.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/ui_services.h"

namespace eng {

class World;

class UiRuntime {
  public:
    // Sets the Screen to the renderer's frame size when a renderer is given; registers the UI components.
    UiRuntime(World& world, UiServices services = {});
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    // The runtime installed on that world; null when none.
    static UiRuntime* find(const World& world);

    World& world() { return world_; }
    const UiServices& services() const { return services_; }
    SpriteSource& sprites() { return sprites_; }
    EventSystem& events() { return events_; }
    InputQueue& input() { return input_; }
    InputScript& script() { return script_; }
    SceneRenderer& sceneRenderer() { return sceneRenderer_; }
    // Renders into the renderer automatically in the Render phase (on by default).
    void setAutoRender(bool on) { autoRender_ = on; }

  private:
    void runInput();

    World& world_;
    UiServices services_;
    SpriteSource sprites_;
    EventSystem events_;
    InputQueue input_;
    InputScript script_;
    SceneRenderer sceneRenderer_;
    bool autoRender_ = true;
    int inputSystem_ = 0;
    int renderSystem_ = 0;
};

// Registers every UI component type with its template fields (safe to call more than once).
void registerUiComponents();

}  // namespace eng
