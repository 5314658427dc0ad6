#include "engine/audio/mixer_library.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

#include "engine/core/log.h"

namespace eng::detail {
namespace {

std::atomic<const MixerLibrary*> loaded{nullptr};

// Every entry point resolved, or false naming the first one missing.
bool resolve(void* handle, MixerLibrary& api) {
    bool ok = true;
    auto bind = [&](auto& slot, const char* name) {
        if (!ok) return;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(handle, name));
        if (!slot) {
            logWarn("audio: the sound library lacks ", name);
            ok = false;
        }
    };
    bind(api.Init, "Mix_Init");
    bind(api.Quit, "Mix_Quit");
    bind(api.OpenAudioDevice, "Mix_OpenAudioDevice");
    bind(api.CloseAudio, "Mix_CloseAudio");
    bind(api.AllocateChannels, "Mix_AllocateChannels");
    bind(api.QuerySpec, "Mix_QuerySpec");
    bind(api.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(api.FreeChunk, "Mix_FreeChunk");
    bind(api.PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(api.HaltChannel, "Mix_HaltChannel");
    bind(api.Volume, "Mix_Volume");
    return ok;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The name the library's run-time package installs; the development link name as a fallback.
        void* handle = nullptr;
        for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}) {
            if ((handle = SDL_LoadObject(name))) break;
        }
        if (!handle) {
            logWarn("audio: cannot load the sound library: ", SDL_GetError());
            return;
        }
        // Kept for the life of the process: unloading it would cost the exit what loading saved the start.
        static MixerLibrary api;
        if (resolve(handle, api)) loaded.store(&api);
    });
    return loaded.load();
}

const MixerLibrary* mixerLibraryIfLoaded() {
    return loaded.load();
}

}  // namespace eng::detail
