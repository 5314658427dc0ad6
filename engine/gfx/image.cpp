#include "engine/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {
Image fromSurface(SDL_Surface* source) {
    Image image;
    if (!source) return image;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return image;
    image = Image(converted->w, converted->h);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(&image.rgba[static_cast<size_t>(y) * converted->w * 4],
                    static_cast<uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    }
    SDL_FreeSurface(converted);
    return image;
}
}  // namespace

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        logError("gfx: refusing to write an empty image to ", path);
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("gfx: cannot wrap image for ", path, ": ", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) logError("gfx: cannot write PNG ", path, ": ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Image decodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        logWarn("gfx: no image bytes to decode");
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        logWarn("gfx: image bytes (", bytes.size(), ") are not a PNG/JPG: ", IMG_GetError());
        return {};
    }
    Image image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

Image loadImageFile(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        logWarn("gfx: cannot load image ", path, ": ", IMG_GetError());
        return {};
    }
    Image image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace eng
