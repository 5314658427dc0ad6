#include "engine/gfx/sdl_context.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace eng::gfx_detail {
namespace {
int& users() {
    static int count = 0;
    return count;
}
}  // namespace

bool acquireSdl(bool headless) {
    if (headless) {
        // Set before SDL_InitSubSystem reads them; a desktop session would otherwise open a real window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (users() == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            logError("gfx: SDL video init failed: ", SDL_GetError());
            return false;
        }
    }
    ++users();
    return true;
}

void releaseSdl() {
    if (users() == 0) return;
    if (--users() > 0) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool acquireTtf() {
    // TTF_Init counts its own callers, so every acquire is one TTF_Init and every release one TTF_Quit.
    if (TTF_Init() != 0) {
        logError("gfx: SDL_ttf init failed: ", TTF_GetError());
        return false;
    }
    return true;
}

void releaseTtf() {
    TTF_Quit();
}

}  // namespace eng::gfx_detail
