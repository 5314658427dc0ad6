#pragma once
// The picture puzzle's sounds by name from its table (its own "pz_kaichang" and "win" under
// "Q5_BPuzzle/audio/", the rest under "Q5_BLOCK/audio/"), through the framework's audio manager, which loops
// the music as the table says and follows the stored switches.
#include <string_view>

namespace puzzle_sound {
void play(std::string_view name);
void stop(std::string_view name);
}  // namespace puzzle_sound
