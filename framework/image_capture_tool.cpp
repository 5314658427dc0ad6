/*
 * Both captures go through one shared render step, which borrows the camera, draws it into a fresh
 * target and hands back that target with the renderer that made it. The in-memory capture then
 * reads the pixels back into a texture, while the file capture saves the target as a PNG and
 * reports the outcome with the paths used. The renderer comes from the UI runtime of the camera's
 * world, so without that runtime neither capture yields a picture.
 */
#include "framework/image_capture_tool.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/sys/data_folder.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/ui_runtime.h"

namespace {

// Puts the camera's background, clear flags and target back when the capture ends.
struct CameraRestore {
    eng::Camera& camera;
    eng::Color background;
    eng::CameraClear clear;
    eng::TextureRef target;
    explicit CameraRestore(eng::Camera& c)
        : camera(c), background(c.backgroundColor), clear(c.clearFlags), target(c.targetTexture) {}
    ~CameraRestore() {
        camera.backgroundColor = background;
        camera.clearFlags = clear;
        camera.targetTexture = target;
    }
};

// The camera drawn once into a new render target of width x height; null when nothing can render.
eng::TextureRef renderOnce(eng::Camera& camera, int width, int height, bool clearBack,
                           eng::Renderer*& renderer) {
    // Built before the first early return and before any setting changes, so the destructor puts
    // the original values back on each way out.
    CameraRestore restore(camera);
    eng::UiRuntime* ui = eng::UiRuntime::find(camera.world());
    renderer = ui ? ui->services().renderer : nullptr;
    if (!renderer || width <= 0 || height <= 0) return nullptr;
    // The colour takes effect through the solid clear, so both are set together; all four
    // components are 0, alpha included.
    if (clearBack) {
        camera.backgroundColor = eng::Color(0, 0, 0, 0);
        camera.clearFlags = eng::CameraClear::SolidColor;
    }
    eng::TextureRef target = renderer->createTarget(width, height);
    if (!target) return nullptr;
    camera.targetTexture = target;
    ui->sceneRenderer().renderCamera(camera, target);
    return target;
}

}  // namespace

// The renderer is read only after the target proved non-null, which implies that a renderer was
// found.
eng::TextureRef ImageCaptureTool::Capture(eng::Camera& camera, int width, int height, bool clearBack) {
    eng::Renderer* renderer = nullptr;
    eng::TextureRef target = renderOnce(camera, width, height, clearBack, renderer);
    if (!target) return nullptr;
    // Copies the pixels into a separate texture, so the result is not the render target itself.
    return renderer->createTexture(renderer->readPixels(target));
}

// An empty directory falls back to the data folder and an empty file name to the default: "shots",
// "" and "png" give "shots/image.png" while the default is "image".
void ImageCaptureTool::GetOutputFilePath(const std::string& directory, const std::string& file,
                                         const std::string& extension, std::string& outputDirectory,
                                         std::string& outputFile, std::string& outputExtension,
                                         std::string& outputPath) {
    outputDirectory = (directory.empty() ? eng::dataFolder().string() : directory) + "/";
    outputFile = file.empty() ? DefaultOutputFileName : file;
    outputExtension = extension;
    outputPath = outputDirectory + outputFile + "." + outputExtension;
}

ImageCaptureTool::CaptureResult ImageCaptureTool::Capture(eng::Camera& camera, int width, int height,
                                                          bool clearBack, const std::string& directory,
                                                          const std::string& file) {
    std::string dir, name, ext, path;
    GetOutputFilePath(directory, file, "png", dir, name, ext, path);
    eng::Renderer* renderer = nullptr;
    eng::TextureRef target = renderOnce(camera, width, height, clearBack, renderer);
    // The short circuit keeps savePng from running without a target, when the renderer may be null
    // too.
    bool ok = target && renderer->savePng(path, target);
    if (!ok) eng::logWarn("image capture: ", path, " not written");
    // The paths are filled in on failure as well, so a caller can tell which file was not written.
    return CaptureResult(ok, &camera, width, height, clearBack, dir, name, ext, path);
}
