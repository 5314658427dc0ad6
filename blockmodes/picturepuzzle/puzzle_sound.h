#pragma once
// The picture puzzle's sounds: its own two ("pz_kaichang", "win", from the mode's folder) through the audio
// manager's table, the music and the looping score roll on the block family's sources, every other effect
// through the hub.
#include <string_view>

namespace eng {
class GameObject;
}

namespace puzzle_sound {
void attach(eng::GameObject* owner);
void play(std::string_view name);
void stop(std::string_view name);
}  // namespace puzzle_sound
