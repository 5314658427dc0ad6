/*
 * Loads SDL_image at run time on the first call, fills a table of its entry points and gives later
 * callers that same table. A load that fails is not retried: the pointer stays null for the rest
 * of the process.
 */
#include "engine/gfx/image_library.h"

#include <SDL_image.h>

#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/sys/runtime_library.h"

namespace eng::gfx_detail {
namespace {

std::atomic<const ImageLibrary*> loaded{nullptr};

}  // namespace

const ImageLibrary* imageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        RuntimeLibrary library({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "gfx: the picture library");
        if (!library.opened()) {
            logError("gfx: cannot load the picture library: ", library.error());
            return;
        }
        // Kept, and started, for the life of the process: a renderer made again later reads pictures too.
        static ImageLibrary api;
        library.bind(api.Init, "IMG_Init");
        library.bind(api.Load, "IMG_Load");
        library.bind(api.Load_RW, "IMG_Load_RW");
        library.bind(api.SavePNG_RW, "IMG_SavePNG_RW");
        if (!library.complete()) return;
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // A missing codec only warns; the table is still published, so the other format can be
        // used.
        if ((api.Init(wanted) & wanted) != wanted)
            logWarn("gfx: SDL_image lacks PNG or JPG: ", IMG_GetError());
        // Stored last, so callers see either null or a fully bound table.
        loaded.store(&api);
    });
    return loaded.load();
}

}  // namespace eng::gfx_detail
