#pragma once
// Registers the template components of the play screens around the board (HUD, prop buttons, star bar,
// result panels, the prop offer, the reward popup and the small effects). Safe to call more than once.
void ZaPi_DefinePlayComponents();
