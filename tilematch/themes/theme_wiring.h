#pragma once
// Registers the theme screens' components and hangs the theme and extra-mode data into the module: their
// start-up loaders, the level flow's extra-mode record and theme-panel slots, and what the theme screens
// ask of the level controller, the toasts and the tasks.
void ZaPi_RegisterThemes();
