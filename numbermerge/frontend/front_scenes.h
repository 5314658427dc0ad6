#pragma once
// The module's own front end: the loading scene "Q5_3_2048_Loading" and the menu scene "Q5_3_2048_MainSence"
// with its sign-in, task and shop panels, made available to templates. No scene of the app opens them; the
// program reaches them with --scene.
namespace eng {
class World;
}

void registerNumberMergeFrontComponents();
void registerNumberMergeFrontScenes(eng::World& world);
