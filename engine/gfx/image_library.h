#pragma once
// The picture-file library, loaded when the first PNG or JPG is read or written rather than when the
// program starts: it and its codec libraries (TIFF, WebP, JPEG, ...) cost the loader time before main,
// and a start that finds every picture in the bake cache reads no picture file at all.
#include <SDL.h>

namespace eng::gfx_detail {

struct ImageLibrary {
    int (*Init)(int flags) = nullptr;
    SDL_Surface* (*Load)(const char* file) = nullptr;
    SDL_Surface* (*Load_RW)(SDL_RWops* src, int freesrc) = nullptr;
    int (*SavePNG_RW)(SDL_Surface* surface, SDL_RWops* dst, int freedst) = nullptr;
};

// The library's entry points with its PNG and JPG support started, or null (logged once) when it cannot be
// loaded; then pictures from files are missing and screenshots are not written, each with a log line.
const ImageLibrary* imageLibrary();

}  // namespace eng::gfx_detail
