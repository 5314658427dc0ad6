#pragma once
// A sprite in a rect (registered as "Image"). The sprite is a sprite-library name or a picture's resource
// path, baked at the pixel size the rect has at rest, so animated scales reuse one bake (a simple image whose
// scaled size holds for two frames is baked at that size instead, see draw()). Simple and sliced
// images fill the rect (sliced sprites are baked at the exact size, which keeps their corners); filled
// images show a part (fill.h); preserveAspect fits the sprite's shape inside the rect.
#include <string>

#include "engine/gfx/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace eng {

class SpriteSource;

enum class ImageType { Simple, Sliced, Filled };

class UiImage : public Graphic {
  public:
    std::string sprite;  // empty: a plain coloured rect
    ImageType type = ImageType::Simple;
    FillSpec fill;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0;  // 0: the whole rect hits
    bool greyOut = false;                    // draw the desaturated picture

    void setSprite(std::string name) { sprite = std::move(name); }
    // Shows a texture made elsewhere (a download, a render target) instead of the sprite.
    void setTexture(TextureRef texture) { texture_ = std::move(texture); }
    const TextureRef& customTexture() const { return texture_; }
    // Sizes the rect to the sprite's design size (the texture's size for a custom texture).
    void setNativeSize();

    void draw(DrawContext& context) override;
    bool raycastHit(Vec2 screenPoint, const Affine& worldToScreen) const override;

    // The local rect the picture covers (rect, fitted when preserveAspect).
    Rect pictureRect() const;

  private:
    Vec2 pictureNativeSize() const;
    TextureRef textureFor(DrawContext& context, int width, int height);

    TextureRef texture_;
    // The on-screen size of the last draw: an image drawn at the same scaled size two frames running is
    // baked at that size, so the renderer copies it instead of stretching it every frame.
    float shownW_ = 0, shownH_ = 0;
    // The texture the last draw got for `sprite` at that size, kept while the sprite source's generation
    // holds: a frame of resting images then asks the library nothing.
    struct Resolved {
        std::string sprite;
        int width = 0, height = 0;
        uint64_t generation = 0;
        const SpriteSource* source = nullptr;
        TextureRef texture;
    };
    Resolved resolved_;
};

}  // namespace eng
