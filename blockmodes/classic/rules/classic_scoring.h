#pragma once
// What a line clear is worth and how it sounds, the rounding the mode shows numbers with, and the coin award
// of a finished game.
#include <string>

namespace classic {

// Bonus for clearing `lines` lines at once: 0, 100, 150, ... 550 for ten; more than ten pays as ten.
int lineBonus(int lines);
// "1" for one or two lines, "combo_<lines>" from three on; "" for none.
std::string clearSoundName(int lines);

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
int roundHalfEven(float value);

// Coins for a finished game: score / 200 in single precision, rounded half to even.
int gameOverAward(int score);

// The clock the time variant gains per cleared line, capped at the full clock.
float clockAfterClear(float secondsLeft, int lines, float stepPerLine = 5, float total = 60);

}  // namespace classic
