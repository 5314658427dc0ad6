#pragma once
// Internal: a fast path for the headless frame. SDL's software blitter blends every pixel; sprites and labels
// are mostly runs of fully opaque or fully clear pixels, so a copy kept as runs lets those be copied or
// skipped outright. Used for draws into the frame surface that are not flipped, at any size and turn.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/pixel_buffer.h"

namespace eng::gfx_detail {

struct SoftwareCopy {
    struct Run {
        uint16_t begin, end;  // x range in the row
        bool opaque;          // copy when true, blend when false
        bool solid = false;   // opaque and one colour throughout: filled, its pixels never read
        // An opaque run's anti-aliased rims: this many translucent pixels just before begin and just
        // after end, blended as part of the run (a shape's row is then one run, not three).
        uint8_t before = 0, after = 0;
    };
    int width = 0;
    int height = 0;
    PixelBuffer pixels;              // premultiplied 0xAARRGGBB
    std::vector<uint32_t> rowStart;  // index of each row's first run in `runs` (height + 1 entries)
    std::vector<Run> runs;
    // The row each row's pixels are read from when drawn unscaled: the first of a stretch of equal rows
    // (empty: every row its own).
    std::vector<uint32_t> sourceRow;

    static std::shared_ptr<const SoftwareCopy> from(const Image& image);
    // A copy of an opaque picture already in the copy's own words (0xFFRRGGBB), kept as they are.
    static std::shared_ptr<const SoftwareCopy> fromOpaque(PixelBuffer argb, int width, int height);
};

// Copies one row of `width` straight RGBA pixels as opaque 0xAARRGGBB words; false, with nothing
// written, when a pixel is not fully opaque.
bool copyOpaqueRgbaRow(const uint8_t* row, int width, uint32_t* out);

struct ClipBox {
    int x0, y0, x1, y1;
};

// A colour a picture is multiplied by as it is drawn, each channel 0..255.
struct BlitTint {
    uint32_t r = 255, g = 255, b = 255;
    uint32_t fade = 255;  // scales the whole picture's opacity, as a white tint with that alpha would
    bool coloured() const { return r < 255 || g < 255 || b < 255; }
};

// Composites `copy` with its top-left at (x, y) into a 32-bit xRGB surface, within `clip`. A colour tint
// multiplies each premultiplied channel by tint / 255 rounded down (on opaque pixels exactly SDL's colour
// modulation, so the two paths draw one tinted picture alike), before the fade.
void blitOver(const SoftwareCopy& copy, int x, int y, uint32_t* dst, int dstPitchBytes, ClipBox clip,
              BlitTint tint = {});

// A rectangle of frame pixels that may lie between whole pixels.
struct DestBox {
    float x, y, w, h;
};

// Composites the whole-pixel part `source` of `copy` stretched onto `dest`, within `clip`, tinted as
// blitOver does. The frame pixels covered are those whole-pixel edges rounded from dest's give; each takes
// the source pixel under its centre (nearest, as SDL's software stretch does), so what a pixel gets never
// depends on where the clip cuts.
void blitScaledOver(const SoftwareCopy& copy, ClipBox source, DestBox dest, uint32_t* dst, int dstPitchBytes,
                    ClipBox clip, BlitTint tint = {});

// Composites `source` of `copy` stretched onto `dest` and turned `degrees` clockwise about the point
// `pivot` (0..1 across dest), within `clip`, tinted as blitOver does. Each frame pixel whose centre falls
// inside the turned rectangle takes the source pixel under that centre (nearest, as SDL's software
// rotation does by default).
void blitRotatedOver(const SoftwareCopy& copy, ClipBox source, DestBox dest, float pivotX, float pivotY,
                     float degrees, uint32_t* dst, int dstPitchBytes, ClipBox clip, BlitTint tint = {});

// What blitRotatedOver would blend inside `clip`, as a copy of its own with its top-left at (x, y): blitOver
// of it, with any tint and within any clip inside `clip`, paints exactly the pixels blitRotatedOver paints
// within `clip`, cut to the smaller clip (a picture shown turned but otherwise still, as a tilted tile
// fading in and out, then costs a plain blit). No copy when nothing lands inside `clip`.
struct TurnedCopy {
    std::shared_ptr<const SoftwareCopy> copy;
    int x = 0, y = 0;
};
TurnedCopy turnedCopy(const SoftwareCopy& copy, ClipBox source, DestBox dest, float pivotX, float pivotY,
                      float degrees, ClipBox clip);

}  // namespace eng::gfx_detail
