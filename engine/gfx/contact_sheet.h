#pragma once
// Every sprite of a sheet side by side in one picture, each in a square cell with its name under it, on a
// dark checker that shows transparency. Artists and tests read it to see the whole look at once, and an
// empty cell stands out both to the eye and in `empty`.
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sprite_desc.h"

namespace eng {

class Font;

struct ContactSheet {
    Image image;
    std::vector<std::string> empty;  // sprites that baked without a visible pixel
};

// Each sprite is baked at its native size scaled down (never up) to fit `cell` pixels, keeping its aspect.
// `font` writes the names; without one the cells carry no captions.
ContactSheet renderContactSheet(const std::vector<const SpriteDesc*>& sprites, int cell, Font* font,
                                int columns = 10);

}  // namespace eng
