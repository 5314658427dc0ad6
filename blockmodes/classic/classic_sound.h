#pragma once
// The classic mode's sounds by name from its table (the clips under "Q5_BLOCK/audio/"): one-shot effects
// through the hub's sound service, and the two looping ones ("bg" music, the score roll) on the scene's own
// sources, which follow the stored music and sound switches.
#include <string_view>

namespace eng {
class GameObject;
}

namespace classic_sound {

// The object the sources live on (the controller's); sounds before it is set are skipped.
void attach(eng::GameObject* owner);
void play(std::string_view name);
void stop(std::string_view name);

}  // namespace classic_sound
