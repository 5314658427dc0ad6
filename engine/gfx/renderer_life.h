#pragma once
// Internal: a flag shared between a renderer and its textures so a texture outliving its renderer knows not
// to touch freed SDL state.
namespace eng::gfx_detail {

struct RendererLife {
    bool alive = true;
};

}  // namespace eng::gfx_detail
