#pragma once
// Internal: a flag shared between a renderer and its textures so a texture outliving its renderer knows not
// to touch freed SDL state.
struct SDL_Renderer;

namespace eng::gfx_detail {

struct RendererLife {
    bool alive = true;
    SDL_Renderer* renderer = nullptr;  // for textures whose SDL side is made on first need
};

}  // namespace eng::gfx_detail
