/*
 * Resolves a name to a texture or to CPU pixels, trying the sprite library first and then a
 * picture file. Pictures are decoded and uploaded once by picture(), which texture(), pixels(),
 * has() and nativeSize() share. Grey versions are built from pixels() and kept in the same map as
 * the masked ones, told apart by the key's suffix.
 */
#include "engine/ui/sprite_source.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_library.h"

namespace eng {

// The pointers are borrowed and any of them may be null; each use checks first.
SpriteSource::SpriteSource(Renderer* renderer, SpriteLibrary* library, Resources* resources)
    : renderer_(renderer), library_(library), resources_(resources) {}

std::string SpriteSource::sizedKey(std::string_view name, int width, int height) const {
    return cat(name, "@", width, "x", height);
}

const SpriteSource::Picture* SpriteSource::picture(std::string_view path) {
    std::string key(path);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second.get();
    std::unique_ptr<Picture> loaded;
    if (resources_) {
        if (auto bytes = resources_->loadBytes(path, {".png", ".jpg", ".jpeg"})) {
            Image image = decodeImage(*bytes);
            if (!image.empty()) {
                loaded = std::make_unique<Picture>();
                loaded->image = std::move(image);
                loaded->texture = upload(loaded->image);
            }
        }
    }
    if (!loaded && !path.empty()) logWarn("ui: no sprite or picture named ", path);
    // A failed load is stored as null too, so a missing file is searched for and logged only once.
    return (pictures_[key] = std::move(loaded)).get();
}

TextureRef SpriteSource::upload(const Image& image) {
    return renderer_ ? renderer_->createTexture(image) : nullptr;
}

// Not a cheap query for names outside the library: it loads and uploads the picture, or logs the
// miss.
bool SpriteSource::has(std::string_view name) {
    if (library_ && library_->has(name)) return true;
    return picture(name) != nullptr;
}

Vec2 SpriteSource::nativeSize(std::string_view name) {
    if (library_ && library_->has(name)) return library_->nativeSize(name);
    if (const Picture* found = picture(name))
        return {static_cast<float>(found->image.width), static_cast<float>(found->image.height)};
    return {64, 64};
}

TextureRef SpriteSource::texture(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    if (library_ && library_->has(name)) return library_->get(name, width, height);
    if (const Picture* found = picture(name)) return found->texture;
    // An unknown name still shows the library's placeholder so the typo is visible.
    return library_ ? library_->get(name, width, height) : nullptr;
}

// For a picture file the requested size is ignored, so callers must read width and height from the
// returned image.
const Image* SpriteSource::pixels(std::string_view name, int width, int height) {
    if (library_ && library_->has(name)) {
        if (width <= 0 || height <= 0) return nullptr;
        std::string key = sizedKey(name, width, height);
        auto it = bakedPixels_.find(key);
        if (it == bakedPixels_.end()) {
            // Emptying the cache frees images handed out earlier, so a returned pointer must not
            // be held across another call to pixels().
            if (bakedPixels_.size() > 128) bakedPixels_.clear();
            it = bakedPixels_.emplace(key, bakeSprite(*library_->find(name), width, height)).first;
        }
        return &it->second;
    }
    const Picture* found = picture(name);
    return found ? &found->image : nullptr;
}

TextureRef SpriteSource::greyTexture(std::string_view name, int width, int height) {
    std::string key = sizedKey(name, width, height) + "|grey";
    if (auto it = derived_.find(key); it != derived_.end()) return it->second;
    const Image* source = pixels(name, width, height);
    // With no pixels to convert, the ordinary texture is shown in colour, and this result isn't
    // cached here.
    if (!source) return texture(name, width, height);
    Image grey = *source;
    for (size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        // Weighted brightness, cut to a whole number: pure red 255, 0, 0 becomes 76 in all three
        // channels. Alpha is left alone, so the outline stays the same.
        auto luma = static_cast<uint8_t>(0.299f * grey.rgba[i] + 0.587f * grey.rgba[i + 1] +
                                         0.114f * grey.rgba[i + 2]);
        grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = luma;
    }
    return derived_[key] = upload(grey);
}

uint64_t SpriteSource::generation() const {
    return library_ ? library_->generation() : 0;
}

TextureRef SpriteSource::white() {
    // Created on first use; while there is no renderer it stays null and callers must cope with
    // that.
    if (!white_ && renderer_) {
        Image image(4, 4);
        std::fill(image.rgba.begin(), image.rgba.end(), uint8_t{255});
        white_ = renderer_->createTexture(image);
    }
    return white_;
}

}  // namespace eng
