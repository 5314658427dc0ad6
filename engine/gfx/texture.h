#pragma once
#include <cstdint>
// A picture living in a renderer. Shared by handle (TextureRef): the UI, the sprite cache and the text cache
// may all hold the same one. The pixels belong to the renderer: once it is destroyed every texture it made
// turns invalid (width/height stay readable) and is never freed twice.
#include <memory>
#include <vector>

struct SDL_Texture;

namespace eng {

namespace gfx_detail {
struct RendererLife;
struct SoftwareCopy;
}  // namespace gfx_detail

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    Texture(std::shared_ptr<gfx_detail::RendererLife> life, SDL_Texture* texture, int width, int height,
            bool isTarget);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isTarget() const { return isTarget_; }
    // Every pixel fully opaque: the renderer then copies instead of blending (a large saving in software).
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // Headless renderers keep a CPU copy for their fast path; null otherwise.
    const gfx_detail::SoftwareCopy* softwareCopy() const { return softwareCopy_.get(); }
    void setSoftwareCopy(std::shared_ptr<const gfx_detail::SoftwareCopy> copy) {
        softwareCopy_ = std::move(copy);
    }
    // Unique for the process: tells textures apart even when memory is reused.
    uint64_t serial() const { return serial_; }
    // False once the renderer that made it is gone.
    bool valid() const;
    // A translucent picture with a software copy keeps its straight RGBA pixels here until a draw needs its
    // SDL side (then they are uploaded and dropped), so the memory is the same and most never upload.
    void setPendingPixels(std::vector<uint8_t> rgba) { pendingRgba_ = std::move(rgba); }
    // For the renderer only; null when no longer valid. A picture with a software copy gets its SDL side
    // here, on the first draw the software path cannot do: most never need one.
    SDL_Texture* sdlTexture() const;

  private:
    std::shared_ptr<gfx_detail::RendererLife> life_;
    mutable SDL_Texture* texture_;
    int width_;
    int height_;
    bool isTarget_;
    bool opaque_ = false;
    uint64_t serial_;
    std::shared_ptr<const gfx_detail::SoftwareCopy> softwareCopy_;
    mutable std::vector<uint8_t> pendingRgba_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace eng
