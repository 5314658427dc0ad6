/*
 * Moves pictures between Image and picture files through the library that imageLibrary() loads on
 * first use. Reading, from memory or from a file, ends in fromSurface, which copies the pixels out
 * so the SDL surface can be freed at once. Writing takes two stages: savePng encodes into a string
 * through a custom stream, then hands the finished bytes to writeFileAtomic. Failures come back as
 * an empty image or false.
 */
#include "engine/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>  // IMG_GetError

#include <cstring>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/gfx/image_library.h"

namespace eng {
namespace {
Image fromSurface(SDL_Surface* source) {
    Image image;
    if (!source) return image;
    // RGBA32 means bytes in R, G, B, A order on any machine, which is Image's layout; the source
    // stays the caller's to free.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return image;
    image = Image(converted->w, converted->h);
    // Copied row by row, because a surface's pitch may be wider than width * 4 while Image packs
    // its rows.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(&image.rgba[static_cast<size_t>(y) * converted->w * 4],
                    static_cast<uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    }
    SDL_FreeSurface(converted);
    return image;
}

// SDL_image encodes into this string through a write-only stream, so the file itself can be written by
// writeFileAtomic.
size_t SDLCALL appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes, so returning count reports a full write.
    return count;
}
Sint64 SDLCALL stringSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}
Sint64 SDLCALL stringSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only "where am I" is answered; the encoder writes straight through.
    if (offset == 0 && whence != RW_SEEK_SET) return stringSize(stream);
    return -1;
}
size_t SDLCALL readNothing(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int SDLCALL closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}
}  // namespace

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        logError("gfx: refusing to write an empty image to ", path);
        return false;
    }
    // The surface borrows the image's pixels without copying, so the image must outlive it; the
    // cast is there because SDL takes a non-const pointer.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("gfx: cannot wrap image for ", path, ": ", SDL_GetError());
        return false;
    }
    std::string encoded;
    SDL_RWops* stream = SDL_AllocRW();
    bool ok = stream != nullptr;
    if (stream) {
        stream->size = stringSize;
        stream->seek = stringSeek;
        stream->read = readNothing;
        stream->write = appendToString;
        stream->close = closeStream;
        stream->hidden.unknown.data1 = &encoded;
        const gfx_detail::ImageLibrary* images = gfx_detail::imageLibrary();
        if (images) {
            // The 1 makes the encoder close the stream, so only the branch without a library
            // closes it here.
            ok = images->SavePNG_RW(surface, stream, 1) == 0;
        } else {
            SDL_RWclose(stream);
            ok = false;
        }
    }
    SDL_FreeSurface(surface);
    if (!ok) {
        logError("gfx: cannot encode PNG ", path, ": ", IMG_GetError());
        return false;
    }
    // Reached only with a complete encoding, so a failed one leaves a file already at path
    // untouched.
    auto written = writeFileAtomic(path, encoded);
    if (!written) logError("gfx: cannot write PNG ", written.error);
    return written.ok();
}

Image decodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        logWarn("gfx: no image bytes to decode");
        return {};
    }
    // The stream reads straight from bytes, without a copy, so they must stay alive until the load
    // is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const gfx_detail::ImageLibrary* images = gfx_detail::imageLibrary();
    if (!images) {
        if (stream) SDL_RWclose(stream);
        return {};
    }
    SDL_Surface* surface = stream ? images->Load_RW(stream, 1) : nullptr;
    if (!surface) {
        logWarn("gfx: image bytes (", bytes.size(), ") are not a PNG/JPG: ", IMG_GetError());
        return {};
    }
    Image image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

Image loadImageFile(const std::string& path) {
    const gfx_detail::ImageLibrary* images = gfx_detail::imageLibrary();
    if (!images) return {};
    SDL_Surface* surface = images->Load(path.c_str());
    if (!surface) {
        logWarn("gfx: cannot load image ", path, ": ", IMG_GetError());
        return {};
    }
    Image image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace eng
