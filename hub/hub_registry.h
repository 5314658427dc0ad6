#pragma once
// Makes the hub's components available to templates and registers its two scenes.
namespace eng {
class World;
}

void registerHubComponents();
void registerHubScenes(eng::World& world);
