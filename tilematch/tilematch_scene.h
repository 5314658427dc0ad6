#pragma once
// The tile-match module's scenes: the loading step "ZaPi_Loading" and the game "ZaPi_Game", with the
// components of the module's templates.
namespace eng {
class World;
}

void registerTileMatchScenes(eng::World& world);
