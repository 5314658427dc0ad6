#pragma once

namespace eng {

// Music and effects have separate master volumes and steal differently: when every voice is busy,
// the oldest effect is cut before any music.
enum class SoundKind { Effect, Music };

}  // namespace eng
