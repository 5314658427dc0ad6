#include "engine/gfx/image_library.h"

#include <SDL_image.h>

#include <atomic>
#include <mutex>
#include <type_traits>

#include "engine/core/log.h"

namespace eng::gfx_detail {
namespace {

std::atomic<const ImageLibrary*> loaded{nullptr};

// Every entry point resolved, or false naming the first one missing.
bool resolve(void* handle, ImageLibrary& api) {
    bool ok = true;
    auto bind = [&](auto& slot, const char* name) {
        if (!ok) return;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(handle, name));
        if (!slot) {
            logWarn("gfx: the picture library lacks ", name);
            ok = false;
        }
    };
    bind(api.Init, "IMG_Init");
    bind(api.Load, "IMG_Load");
    bind(api.Load_RW, "IMG_Load_RW");
    bind(api.SavePNG_RW, "IMG_SavePNG_RW");
    return ok;
}

}  // namespace

const ImageLibrary* imageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The name the library's run-time package installs; the development link name as a fallback.
        void* handle = nullptr;
        for (const char* name : {"libSDL2_image-2.0.so.0", "libSDL2_image.so"}) {
            if ((handle = SDL_LoadObject(name))) break;
        }
        if (!handle) {
            logError("gfx: cannot load the picture library: ", SDL_GetError());
            return;
        }
        // Kept, and started, for the life of the process: a renderer made again later reads pictures too.
        static ImageLibrary api;
        if (!resolve(handle, api)) return;
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((api.Init(wanted) & wanted) != wanted)
            logWarn("gfx: SDL_image lacks PNG or JPG: ", IMG_GetError());
        loaded.store(&api);
    });
    return loaded.load();
}

}  // namespace eng::gfx_detail
