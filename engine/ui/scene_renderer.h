#pragma once
// Draws a frame: every camera by ascending depth (into its target texture when it has one), each camera
// drawing the world sprites and the camera/world-space canvases it sees, mixed by sorting layer, sorting
// order, then distance; then the overlay canvases by sorting layer and order, over everything.
// Within a canvas, graphics draw in hierarchy order, parents before children.
#include "engine/gfx/texture.h"
#include "engine/ui/ui_scene.h"
#include "engine/ui/ui_services.h"

namespace eng {

class SpriteSource;

class SceneRenderer {
  public:
    SceneRenderer(World& world, const UiServices& services, SpriteSource& sprites);

    // The whole frame into the renderer's frame (beginFrame included; present is the program's).
    void renderFrame();
    // One camera into `target` (the camera's own target when null, else the frame), as a capture does.
    void renderCamera(Camera& camera, const TextureRef& target = nullptr);

    Color frameClearColor = Color::black();

  private:
    void drawCamera(Camera& camera, const UiScene& scene);
    void drawBatch(Canvas& batch, const Affine& worldToScreen, float targetHeight);

    World& world_;
    UiServices services_;
    SpriteSource& sprites_;
};

// Renders `camera` once into a new width x height texture (transparent background when clearBack), then
// restores the camera's target, clear flags and background. Null without a renderer.
TextureRef captureCamera(SceneRenderer& renderer, Renderer& gfx, Camera& camera, int width, int height,
                         bool clearBack);

}  // namespace eng
