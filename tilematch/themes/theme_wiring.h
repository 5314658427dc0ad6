#pragma once
// Registers the theme screens' components and hangs the theme and extra-mode data into the module: their
// start-up loaders, the level flow's extra-mode record and theme-panel slots, and what the theme screens
// ask of the level controller, the toasts and the tasks.
void ZaPi_RegisterThemes();

namespace eng {
class World;
}
// Dresses the module's scenes in `world` as they load: the backgrounds follow the theme, and the home gets
// the side panel when its template carries none.
void ZaPi_MountThemes(eng::World& world);
