#pragma once
// Renders one camera once, off screen, into a texture of a chosen size, and optionally writes that picture
// as a PNG file. The camera's background colour, clear flags and target texture are restored afterwards,
// whatever happened.
#include <string>

#include "engine/gfx/texture.h"
#include "engine/ui/camera.h"

class ImageCaptureTool {
  public:
    static inline std::string DefaultOutputFileName = "image";

    struct CaptureResult {
        bool success = false;
        eng::Camera* camera = nullptr;
        int width = 0;
        int height = 0;
        bool clearBack = false;
        std::string outputDirectory;
        std::string outputFile;
        std::string outputExtension;
        std::string outputPath;

        CaptureResult(bool success_, eng::Camera* camera_, int width_, int height_, bool clearBack_,
                      std::string directory, std::string file, std::string extension, std::string path)
            : success(success_),
              camera(camera_),
              width(width_),
              height(height_),
              clearBack(clearBack_),
              outputDirectory(std::move(directory)),
              outputFile(std::move(file)),
              outputExtension(std::move(extension)),
              outputPath(std::move(path)) {}
    };

    // A new texture the caller owns; null when nothing can render (no renderer, a size of 0 or less).
    static eng::TextureRef Capture(eng::Camera& camera, int width, int height, bool clearBack);
    static CaptureResult Capture(eng::Camera& camera, int width, int height, bool clearBack,
                                 const std::string& directory, const std::string& file);
    static void GetOutputFilePath(const std::string& directory, const std::string& file,
                                  const std::string& extension, std::string& outputDirectory,
                                  std::string& outputFile, std::string& outputExtension,
                                  std::string& outputPath);
};
