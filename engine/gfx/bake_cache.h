#pragma once
// Baked sprite pictures kept on disk between runs, so a start does not repaint the large sprites (a full
// screen gradient takes tens of milliseconds to paint, a few to read back). An entry is named after a
// fingerprint of everything that decides its pixels: the sheets' text, the sprite name and the size.
// Damaged or foreign files are ignored and repainted; writes go through a temporary file and a rename.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/gfx/image.h"

namespace eng {

class BakeCache {
  public:
    // Only pictures with at least this many pixels are worth a file. Painting costs some hundreds of
    // instructions a pixel, so even a 48 x 48 picture reads back faster than it paints (the loading
    // screen's 80 x 80 blocks took a third of its first frame).
    static constexpr int kMinPixels = 48 * 48;

    // An empty folder turns the cache off (the default).
    void setFolder(std::filesystem::path folder);
    bool enabled() const { return !folder_.empty(); }

    std::optional<Image> load(uint64_t fingerprint, int width, int height) const;
    void store(uint64_t fingerprint, const Image& image) const;

    static uint64_t fingerprint(uint64_t seed, std::string_view text);

  private:
    std::filesystem::path fileFor(uint64_t fingerprint) const;
    std::filesystem::path folder_;
};

}  // namespace eng
