/*
 * Turns line counts, scores and seconds left into the numbers and sound names of the mode, with
 * each result depending on the arguments alone.
 */
#include "blockmodes/classic/rules/classic_scoring.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace classic {

int lineBonus(int lines) {
    static constexpr std::array<int, 11> bonus{0, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};
    return bonus[static_cast<size_t>(std::clamp(lines, 0, 10))];
}

std::string clearSoundName(int lines) {
    if (lines <= 0) return {};
    if (lines <= 2) return "1";
    return eng::cat("combo_", lines);
}

// Floor keeps the fraction positive below zero too: -0.5 gives -1 and 0.5, and the odd -1 goes up
// to 0.
int roundHalfEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    int result = static_cast<int>(below);
    if (fraction > 0.5f || (fraction == 0.5f && (result % 2 != 0))) ++result;
    return result;
}

// A score of 500 gives 2.5 and pays 2; 700 gives 3.5 and pays 4.
int gameOverAward(int score) {
    return roundHalfEven(static_cast<float>(score) / 200.0f);
}

// With the defaults, 52 seconds and three lines make 67, cut to 60.
float clockAfterClear(float secondsLeft, int lines, float stepPerLine, float total) {
    return std::min(total, secondsLeft + stepPerLine * static_cast<float>(lines));
}

}  // namespace classic
