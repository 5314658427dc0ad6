#pragma once
// The sound-device library, loaded when the first device opens rather than when the program starts: it
// and the codec and synthesiser libraries it needs are a third of the program's libraries, and nothing
// before the first sound needs them.
#include <SDL_mixer.h>

namespace eng::detail {

struct MixerLibrary {
    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*OpenAudioDevice)(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                           int allowedChanges) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int numchans) = nullptr;
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
};

// The library's entry points, or null (logged once) when it cannot be loaded; then the program runs silent.
const MixerLibrary* mixerLibrary();

// Null until a device has been opened in this process: callers that only matter with a device open
// (playing, halting, querying) use this and do nothing without one.
const MixerLibrary* mixerLibraryIfLoaded();

}  // namespace eng::detail
