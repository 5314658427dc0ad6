/*
 * Turns the world into draw calls, starting from a UiScene collected afresh for each frame or
 * capture. Each camera merges the sprites and canvases it sees into one sorted list, and drawBatch
 * then expands a canvas into its graphics. The private methods use services_.renderer unchecked,
 * so renderFrame and renderCamera, which return early without one, are the way in. Target and clip
 * pushes are paired with pops, so nothing carries over into the next camera or graphic.
 */
#include "engine/ui/scene_renderer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/sprite_source.h"

namespace eng {

namespace {

// One entry of a camera's draw list. Exactly one of sprite and canvas is set, and the draw loop
// chooses by testing sprite; the other fields are the sort key copied from either kind.
struct CameraItem {
    int sortingLayer;
    int sortingOrder;
    float z;
    WorldGraphic* sprite;
    Canvas* canvas;
};

// The layer test looks at the canvas's own object, not at the graphics inside it. Overlay canvases
// fall through to false, which leaves them to renderFrame.
bool drawnByCamera(const Canvas& batch, const Camera& camera) {
    RenderMode mode = batch.effectiveMode();
    if (!camera.seesLayer(batch.gameObject().layer())) return false;
    if (mode == RenderMode::WorldSpace) return true;
    return mode == RenderMode::ScreenSpaceCamera && batch.viewCamera() == &camera;
}

}  // namespace

SceneRenderer::SceneRenderer(World& world, const UiServices& services, SpriteSource& sprites)
    : world_(world), services_(services), sprites_(sprites) {}

void SceneRenderer::renderFrame() {
    if (!services_.renderer) return;
    Renderer& gfx = *services_.renderer;
    UiScene scene = collectUiScene(world_);
    gfx.beginFrame(frameClearColor);
    for (Camera* camera : scene.cameras) {
        // Pushed before drawCamera, because the background clear happens in there and has to land
        // on the camera's texture.
        if (camera->targetTexture) gfx.pushTarget(camera->targetTexture);
        drawCamera(*camera, scene);
        if (camera->targetTexture) gfx.popTarget();
    }
    std::vector<Canvas*> overlays;
    for (Canvas* batch : scene.batches) {
        if (batch->effectiveMode() == RenderMode::ScreenSpaceOverlay) overlays.push_back(batch);
    }
    // Stable, so canvases that compare equal keep the order they were collected in and do not swap
    // between frames.
    std::stable_sort(overlays.begin(), overlays.end(), batchDrawsBefore);
    for (Canvas* batch : overlays) drawBatch(*batch, {}, gfx.screenArea().h);
}

void SceneRenderer::renderCamera(Camera& camera, const TextureRef& target) {
    if (!services_.renderer) return;
    Renderer& gfx = *services_.renderer;
    TextureRef previous = camera.targetTexture;
    // The target is lent to the camera itself, so whatever reads targetTexture during the draw
    // sees the capture's texture; the previous one is put back at the end.
    if (target) camera.targetTexture = target;
    UiScene scene = collectUiScene(world_);
    if (camera.targetTexture) gfx.pushTarget(camera.targetTexture);
    drawCamera(camera, scene);
    if (camera.targetTexture) gfx.popTarget();
    camera.targetTexture = previous;
}

void SceneRenderer::drawCamera(Camera& camera, const UiScene& scene) {
    Renderer& gfx = *services_.renderer;
    // With other clear flags the camera draws over what the target already holds.
    if (camera.clearFlags == CameraClear::SolidColor) gfx.clear(camera.backgroundColor);
    std::vector<CameraItem> items;
    for (WorldGraphic* sprite : scene.worldGraphics) {
        if (!camera.seesLayer(sprite->gameObject().layer())) continue;
        items.push_back(
            {sprite->sortingLayer, sprite->sortingOrder, sprite->transform().position().z, sprite, nullptr});
    }
    for (Canvas* batch : scene.batches) {
        if (!drawnByCamera(*batch, camera)) continue;
        items.push_back({batch->effectiveSortingLayer(), batch->effectiveSortingOrder(),
                         batch->transform().position().z, nullptr, batch});
    }
    // Layer outranks order, and order outranks depth: layer 0 with order 5 draws before layer 1
    // with order 0, and at equal layer and order z 10 draws before z 2.
    std::stable_sort(items.begin(), items.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;  // farther first
    });
    Affine worldToScreen = camera.worldToScreen();
    float height = camera.pixelSize().y;
    DrawContext context{gfx, sprites_, services_.texts, worldToScreen, height, 1, 1};
    for (const CameraItem& item : items) {
        if (item.sprite)
            item.sprite->draw(context);
        else
            drawBatch(*item.canvas, worldToScreen, height);
    }
}

void SceneRenderer::drawBatch(Canvas& batch, const Affine& worldToScreen, float targetHeight) {
    Renderer& gfx = *services_.renderer;
    // The absolute value keeps a mirrored root canvas from giving a negative scale: a camera scale
    // of 2 and a root scale of -0.5 give 1.
    float restScale = worldToScreen.scaleX() * std::fabs(batch.rootCanvas()->transform().lossyScale().x);
    for (const GraphicEntry& entry : collectGraphics(batch)) {
        if (!entry.visible || entry.alpha <= 0) continue;
        DrawContext context{gfx,          sprites_,    services_.texts, worldToScreen,
                            targetHeight, entry.alpha, restScale};
        if (entry.clip) {
            PixelRect clip = toFrame(*entry.clip, targetHeight);
            // An empty clip hides the graphic entirely. Leaving before pushClip keeps the pushes
            // and pops balanced.
            if (clip.w <= 0 || clip.h <= 0) continue;
            gfx.pushClip(clip);
            entry.graphic->draw(context);
            gfx.popClip();
        } else {
            entry.graphic->draw(context);
        }
    }
}

// The texture comes from gfx but is drawn through the SceneRenderer's own renderer, so both have
// to be the same one. renderCamera restores the target; only the clear settings are restored here.
TextureRef captureCamera(SceneRenderer& renderer, Renderer& gfx, Camera& camera, int width, int height,
                         bool clearBack) {
    if (width <= 0 || height <= 0) return nullptr;
    TextureRef target = gfx.createTarget(width, height);
    if (!target) return nullptr;
    CameraClear clearFlags = camera.clearFlags;
    Color background = camera.backgroundColor;
    if (clearBack) {
        camera.clearFlags = CameraClear::SolidColor;
        camera.backgroundColor = Color::clear();
    }
    renderer.renderCamera(camera, target);
    camera.clearFlags = clearFlags;
    camera.backgroundColor = background;
    return target;
}

}  // namespace eng
