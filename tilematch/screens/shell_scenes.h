#pragma once
// The tile-match module's shell: the scenes "ZaPi_Home" and "ZaPi_Map", the components of their templates
// and panels, and the slots the shell fills in the module's start-up and level flow.
namespace eng {
class World;
}

void registerTileMatchShellScenes(eng::World& world);
