/*
 * Loads the SDL_mixer shared library at run time and hands out a table of its functions. The first
 * mixerLibrary() call does the work, and its outcome, good or bad, holds for the rest of the
 * process. mixerLibraryIfLoaded() only reads that outcome and never starts a load.
 */
#include "engine/audio/mixer_library.h"

#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/sys/runtime_library.h"

namespace eng::detail {
namespace {

// Stays null until complete() has accepted the bound table, so readers never get one that is still
// being filled.
std::atomic<const MixerLibrary*> loaded{nullptr};

}  // namespace

const MixerLibrary* mixerLibrary() {
    static std::once_flag once;
    // Returning after a failure still counts as done, so the load isn't tried again and later
    // calls give null.
    std::call_once(once, [] {
        RuntimeLibrary library({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, "audio: the sound library");
        if (!library.opened()) {
            logWarn("audio: cannot load the sound library: ", library.error());
            return;
        }
        // Kept for the life of the process: unloading it would cost the exit what loading saved the start.
        static MixerLibrary api;
        library.bind(api.Init, "Mix_Init");
        library.bind(api.Quit, "Mix_Quit");
        library.bind(api.OpenAudioDevice, "Mix_OpenAudioDevice");
        library.bind(api.CloseAudio, "Mix_CloseAudio");
        library.bind(api.AllocateChannels, "Mix_AllocateChannels");
        library.bind(api.QuerySpec, "Mix_QuerySpec");
        library.bind(api.LoadWAV_RW, "Mix_LoadWAV_RW");
        library.bind(api.FreeChunk, "Mix_FreeChunk");
        library.bind(api.PlayChannelTimed, "Mix_PlayChannelTimed");
        library.bind(api.HaltChannel, "Mix_HaltChannel");
        library.bind(api.Volume, "Mix_Volume");
        if (library.complete()) loaded.store(&api);
    });
    return loaded.load();
}

const MixerLibrary* mixerLibraryIfLoaded() {
    return loaded.load();
}

}  // namespace eng::detail
