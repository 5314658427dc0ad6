#pragma once
// Baked sprite pictures kept on disk between runs, so a start does not repaint the large sprites (a full
// screen gradient takes tens of milliseconds to paint, a few to read back). An entry is named after a
// fingerprint of everything that decides its pixels: the sheets' text, the sprite name and the size.
// Damaged or foreign files are ignored and repainted; writes go through a temporary file and a rename.
//
// A picture with no see-through pixel is kept as the renderer draws it (0xAARRGGBB words, which for an
// opaque picture are its premultiplied pixels too), so it is read straight into its texture's pixels with
// no conversion; any other picture is kept as straight RGBA.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/gfx/image.h"
#include "engine/gfx/pixel_buffer.h"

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

    // What an entry holds: an opaque picture's 0xAARRGGBB words, or any picture's straight RGBA.
    struct Entry {
        bool opaque = false;
        gfx_detail::PixelBuffer argb;  // opaque entries
        Image straight;                // the others
    };
    std::optional<Entry> loadEntry(uint64_t fingerprint, int width, int height) const;
    // Either kind of entry as straight RGBA.
    std::optional<Image> load(uint64_t fingerprint, int width, int height) const;

    void store(uint64_t fingerprint, const Image& image) const;
    // `argb` holds width x height opaque pixels, rows top to bottom.
    void storeOpaque(uint64_t fingerprint, const uint32_t* argb, int width, int height) const;

    static uint64_t fingerprint(uint64_t seed, std::string_view text);

    // The cache keeps at most this many bytes: entries of older sheets (every content change makes new
    // fingerprints) would otherwise pile up for good.
    static constexpr std::uintmax_t kKeptBytes = std::uintmax_t{256} << 20;
    // Removes what a killed write left (temporary files older than a few minutes, so another running copy's
    // write in flight is spared) and, past kKeptBytes, the entries least recently read or written. A read
    // counts as a use: it refreshes the entry's time.
    void tidy(std::uintmax_t keptBytes = kKeptBytes) const;

  private:
    std::filesystem::path fileFor(uint64_t fingerprint) const;
    void write(uint64_t fingerprint, const void* pixels, int width, int height, bool opaque) const;
    std::filesystem::path folder_;
};

}  // namespace eng
