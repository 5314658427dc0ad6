#pragma once
// The bubble shooter's scenes: the loading step "Q5_07_MoTaVe_Loading" and the game "Q5_07_MoTaVe_Game".
namespace eng {
class World;
}

void registerBubbleScenes(eng::World& world);
