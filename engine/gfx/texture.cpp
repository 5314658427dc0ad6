/*
 * Manages the lifetime of a renderer-owned picture and creates its SDL texture on demand. Textures
 * share a life record with their renderer, which tells them whether the SDL side may still be used
 * or freed. A picture may start with only a software copy; the first request for its SDL texture
 * uploads the pixels.
 */
#include "engine/gfx/texture.h"

#include <SDL.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/renderer_life.h"
#include "engine/gfx/software_blit.h"

namespace eng {

Texture::Texture(std::shared_ptr<gfx_detail::RendererLife> life, SDL_Texture* texture, int width, int height,
                 bool isTarget)
    : life_(std::move(life)), texture_(texture), width_(width), height_(height), isTarget_(isTarget) {
    static uint64_t lastSerial = 0;
    // Numbering starts at 1, so no texture has serial 0.
    serial_ = ++lastSerial;
}

Texture::~Texture() {
    // SDL_DestroyRenderer already freed the pixels of a dead renderer.
    if (texture_ && life_ && life_->alive) SDL_DestroyTexture(texture_);
}

bool Texture::valid() const {
    return life_ && life_->alive && (texture_ || (softwareCopy_ && (opaque_ || !pendingRgba_.empty())));
}

SDL_Texture* Texture::sdlTexture() const {
    if (!valid()) return nullptr;
    if (!texture_ && life_->renderer) {
        texture_ = SDL_CreateTexture(life_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     width_, height_);
        // The kept pixels are untouched on failure, so a later call tries again.
        if (!texture_) {
            logError("gfx: cannot create a ", width_, "x", height_, " texture: ", SDL_GetError());
            return nullptr;
        }
        if (opaque_) {
            // An opaque copy's premultiplied pixels are plain ARGB8888, so they upload as they are.
            SDL_UpdateTexture(texture_, nullptr, softwareCopy_->pixels.data(), width_ * 4);
        } else {
            // SDL blends straight alpha: the kept pixels, not the premultiplied copy.
            std::vector<uint8_t> converted(pendingRgba_.size());
            SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, pendingRgba_.data(), width_ * 4,
                              SDL_PIXELFORMAT_ARGB8888, converted.data(), width_ * 4);
            SDL_UpdateTexture(texture_, nullptr, converted.data(), width_ * 4);
            // Swapping with an empty vector releases the memory, which clear() would keep. The
            // texture stays valid because texture_ is now set.
            std::vector<uint8_t>().swap(pendingRgba_);
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    return texture_;
}

}  // namespace eng
