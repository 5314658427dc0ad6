#pragma once
// The save-the-wood sounds: the table handed to the framework at scene start ("btn" and the "bg" music from
// the hub's folder, the others from the mode's own), played by name through the framework's audio manager.
#include <string_view>

#include "framework/audio_info.h"

namespace eng {
class GameObject;
}

namespace savewood_sound {

VoskarSDK_SoundTable table();
// The scene object whose life bounds the sounds; sounds before it is set are skipped.
void attach(eng::GameObject* owner);
void play(std::string_view name);
void stop(std::string_view name);

}  // namespace savewood_sound
