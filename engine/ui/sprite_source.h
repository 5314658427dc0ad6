#pragma once
// Where graphics get their pictures: a name in the sprite library (baked at the asked pixel size), else a
// picture file by resource path (PNG/JPG, drawn scaled). Also the CPU pixels behind a sprite (alpha hit
// tests, fills cut on the CPU) and grey versions for greyed-out widgets; both cached by name and size.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace eng {

class Renderer;
class Resources;
class SpriteLibrary;

class SpriteSource {
  public:
    SpriteSource(Renderer* renderer, SpriteLibrary* library, Resources* resources);

    bool has(std::string_view name);
    // Design size of the sprite; 64 x 64 for unknown names.
    Vec2 nativeSize(std::string_view name);
    // Null without a renderer, for a size <= 0, or (logged once) for an unknown resource picture.
    TextureRef texture(std::string_view name, int width, int height);
    TextureRef greyTexture(std::string_view name, int width, int height);
    // The sprite's pixels at that size (resource pictures at their own size); null when unavailable.
    const Image* pixels(std::string_view name, int width, int height);
    // A texture of the picture with pixels outside keep(u, v) made transparent; cached by `key`.
    template <class Keep>
    TextureRef masked(std::string_view name, int width, int height, const std::string& key, Keep keep);
    // A small white texture for plain coloured quads.
    TextureRef white();
    // The library's generation (SpriteLibrary::generation): texture(name, width, height) gives the same
    // texture while it holds, unless the size is past what the library bakes whole. 0 without a library.
    uint64_t generation() const;

  private:
    struct Picture {
        Image image;
        TextureRef texture;
    };
    const Picture* picture(std::string_view path);
    TextureRef upload(const Image& image);
    std::string sizedKey(std::string_view name, int width, int height) const;

    Renderer* renderer_;
    SpriteLibrary* library_;
    Resources* resources_;
    std::unordered_map<std::string, std::unique_ptr<Picture>> pictures_;  // null: not found
    std::unordered_map<std::string, Image> bakedPixels_;
    std::unordered_map<std::string, TextureRef> derived_;  // grey and masked versions
    TextureRef white_;
};

template <class Keep>
TextureRef SpriteSource::masked(std::string_view name, int width, int height, const std::string& key,
                                Keep keep) {
    std::string fullKey = sizedKey(name, width, height) + "|" + key;
    if (auto it = derived_.find(fullKey); it != derived_.end()) return it->second;
    const Image* source = pixels(name, width, height);
    if (!source) return nullptr;
    Image copy = *source;
    for (int y = 0; y < copy.height; ++y) {
        float v = 1 - (y + 0.5f) / copy.height;
        for (int x = 0; x < copy.width; ++x) {
            if (!keep(Vec2{(x + 0.5f) / copy.width, v}))
                copy.rgba[(static_cast<size_t>(y) * copy.width + x) * 4 + 3] = 0;
        }
    }
    // Fill amounts change smoothly during countdowns: keep only the latest few cuts of one picture.
    if (derived_.size() > 256) derived_.clear();
    return derived_[fullKey] = upload(copy);
}

}  // namespace eng
