#pragma once
// The classic mode's sounds by name from its table (the clips under "Q5_BLOCK/audio/"), played and stopped
// through the framework's audio manager, which loops "bg" and the score roll as the table says and follows
// the stored music and sound switches.
#include <string_view>

namespace classic_sound {

void play(std::string_view name);
void stop(std::string_view name);

}  // namespace classic_sound
