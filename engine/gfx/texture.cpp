#include "engine/gfx/texture.h"

#include <SDL.h>

#include "engine/gfx/renderer_life.h"
#include "engine/gfx/software_blit.h"

namespace eng {

Texture::Texture(std::shared_ptr<gfx_detail::RendererLife> life, SDL_Texture* texture, int width, int height,
                 bool isTarget)
    : life_(std::move(life)), texture_(texture), width_(width), height_(height), isTarget_(isTarget) {
    static uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
}

Texture::~Texture() {
    // SDL_DestroyRenderer already freed the pixels of a dead renderer.
    if (texture_ && life_ && life_->alive) SDL_DestroyTexture(texture_);
}

bool Texture::valid() const {
    return texture_ && life_ && life_->alive;
}

SDL_Texture* Texture::sdlTexture() const {
    return valid() ? texture_ : nullptr;
}

}  // namespace eng
