#pragma once
// The classic mode's sounds by name from its table (the clips under "Q5_BLOCK/audio/"), played as one-shot
// effects on the scene's sound object; "bg" loops as music. Sound and music follow the stored switches.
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
