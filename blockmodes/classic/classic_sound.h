#pragma once
// The classic mode's sounds by name from its table (the clips under "Q5_BLOCK/audio/"), played and stopped
// through the framework's audio manager, which loops "bg" and the score roll as the table says and follows
// the stored music and sound switches.
#include <string>
#include <string_view>

#include "framework/audio_info.h"

namespace classic_sound {

void play(std::string_view name);
void stop(std::string_view name);
// The block family's clips (the hub's), read from the folder of game `dir` (empty: the running game's);
// "bg" and the score roll loop, "bg" is music.
VoskarSDK_SoundTable familyTable(const std::string& dir = {});

}  // namespace classic_sound
