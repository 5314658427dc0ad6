#pragma once
// Named looks a graphic can switch to by name ("material swap"): a tint, a grey version of the picture,
// a blend mode. Built in: "" (default), "Grey" (desaturated, for greyed-out buttons), "Additive".
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/gfx/draw_types.h"

namespace eng {

struct Material {
    Color tint = Color::white();
    bool greyscale = false;
    BlendMode blend = BlendMode::Alpha;
};

// The default material for an unknown name (logged once per name).
const Material& findMaterial(std::string_view name);
void defineMaterial(std::string name, Material material);

}  // namespace eng
