#include "engine/gfx/software_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/checked_number.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace eng::gfx_detail {
namespace {
// x * a / 255 for the two channels packed at bits 0 and 16, rounded.
inline uint32_t scalePair(uint32_t pair, uint32_t a) {
    uint32_t t = pair * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t over(uint32_t src, uint32_t dst) {
    uint32_t inverse = 255u - (src >> 24);
    uint32_t rb = scalePair(dst & 0x00FF00FFu, inverse);
    uint32_t g = scalePair((dst >> 8) & 0x000000FFu, inverse) << 8;
    return 0xFF000000u | ((src & 0x00FFFFFFu) + rb + g);
}

// A rim or a translucent run a pixel or two wide, blended here: a call to the row blend and its set-up
// would cost more than its pixels.
inline void blendFew(const uint32_t* src, uint32_t* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = over(src[i], out[i]);
}

inline uint32_t fadePixel(uint32_t s, uint32_t fade) {
    return scalePair(s & 0x00FF00FFu, fade) | (scalePair((s >> 8) & 0x00FF00FFu, fade) << 8);
}

// x * m / 255 rounded down for the two channels packed at bits 0 and 16.
inline uint32_t floorPair(uint32_t pair, uint32_t m) {
    uint32_t t = pair * m;
    return ((t + 0x00010001u + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Red, green and blue times the tint; alpha as it was.
inline uint32_t colourPixel(uint32_t s, const BlitTint& tint) {
    uint32_t b = floorPair(s & 0xFFu, tint.b), r = floorPair((s >> 16) & 0xFFu, tint.r);
    uint32_t g = floorPair((s >> 8) & 0xFFu, tint.g);
    return (s & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

#if defined(__x86_64__)
// x * a / 255 rounded in each 16-bit lane, exactly as scalePair does: x * a + 128 stays below 65536.
inline __m128i scaleLanes(__m128i x, __m128i a) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// x * m / 255 rounded down in each 16-bit lane, as floorPair does.
inline __m128i floorLanes(__m128i x, __m128i m) {
    __m128i t = _mm_mullo_epi16(x, m);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16-bit lanes: src over dst, with src first multiplied by the colour lanes (when
// coloured) and scaled by fade (255: unchanged).
inline __m128i overLanes(__m128i src, __m128i dst, __m128i colour, bool coloured, __m128i fade, bool faded) {
    if (coloured) src = floorLanes(src, colour);
    if (faded) src = scaleLanes(src, fade);
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(src, scaleLanes(dst, inverse));
}
#endif

#if defined(__x86_64__)
// The same in 256-bit registers, eight pixels a step; chosen at run time on processors that have it.
__attribute__((target("avx2"))) inline __m256i scaleLanes256(__m256i x, __m256i a) {
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i floorLanes256(__m256i x, __m256i m) {
    __m256i t = _mm256_mullo_epi16(x, m);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(t, _mm256_set1_epi16(1)), _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i overLanes256(__m256i src, __m256i dst, __m256i colour,
                                                            bool coloured, __m256i fade, bool faded) {
    if (coloured) src = floorLanes256(src, colour);
    if (faded) src = scaleLanes256(src, fade);
    __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, 0xFF), 0xFF);
    __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return _mm256_add_epi16(src, scaleLanes256(dst, inverse));
}

// Blends the row's whole steps of eight and returns how many pixels it did.
__attribute__((target("avx2"))) int blendRowAvx2(const uint32_t* src, uint32_t* out, int n,
                                                 const BlitTint& tint) {
    const bool faded = tint.fade < 255, coloured = tint.coloured();
    const __m256i zero = _mm256_setzero_si256();
    const __m256i fadeLanes = _mm256_set1_epi16(static_cast<short>(tint.fade));
    const auto r = static_cast<short>(tint.r), g = static_cast<short>(tint.g), b = static_cast<short>(tint.b);
    const __m256i colourLanes = _mm256_setr_epi16(b, g, r, 255, b, g, r, 255, b, g, r, 255, b, g, r, 255);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        // Unpacking and packing both work within each 128-bit half, so the pixel order comes back as it was.
        __m256i lo = overLanes256(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), colourLanes,
                                  coloured, fadeLanes, faded);
        __m256i hi = overLanes256(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), colourLanes,
                                  coloured, fadeLanes, faded);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return i;
}

// Asked once at start-up; the processor model is read first, as static initialisers may run before it is.
const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Blends n premultiplied pixels over the frame's row, several at a time where the processor allows.
void blendRow(const uint32_t* src, uint32_t* out, int n, const BlitTint& tint) {
    int i = 0;
    const bool faded = tint.fade < 255, coloured = tint.coloured();
#if defined(__x86_64__)
    if (kHasAvx2 && n >= 8) i = blendRowAvx2(src, out, n, tint);
    const __m128i zero = _mm_setzero_si128();
    const __m128i fadeLanes = _mm_set1_epi16(static_cast<short>(tint.fade));
    const auto r = static_cast<short>(tint.r), g = static_cast<short>(tint.g), b = static_cast<short>(tint.b);
    const __m128i colourLanes = _mm_setr_epi16(b, g, r, 255, b, g, r, 255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        __m128i lo = overLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), colourLanes, coloured,
                               fadeLanes, faded);
        __m128i hi = overLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), colourLanes, coloured,
                               fadeLanes, faded);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; i < n; ++i) {
        uint32_t s = coloured ? colourPixel(src[i], tint) : src[i];
        out[i] = over(faded ? fadePixel(s, tint.fade) : s, out[i]);
    }
}
// Sets n frame pixels to one colour, taken by value so the stores need not wait on reloads of it. The
// pixels past the last whole step of four are set by one more step ending at the run's end: stores of one
// colour may overlap, and a run's ragged end then costs one store, not a loop.
void fillRow(uint32_t* out, int n, uint32_t colour) {
#if defined(__x86_64__)
    if (n >= 4) {
        const __m128i lanes = _mm_set1_epi32(static_cast<int>(colour));
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lanes);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), lanes);
        }
        if (i + 4 <= n) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lanes), i += 4;
        if (i < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n - 4), lanes);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) out[i] = colour;
}

// Copies n opaque pixels. Short runs (a rounded corner's inside, a glyph's stem) are copied here in steps
// of four, the last ending at the run's end, as a library call costs more than they do.
void copyRow(uint32_t* out, const uint32_t* src, int n) {
#if defined(__x86_64__)
    if (n >= 4 && n <= 16) {
        auto copyFour = [&](int at) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at)));
        };
        for (int i = 0; i + 4 < n; i += 4) copyFour(i);
        copyFour(n - 4);
        return;
    }
#endif
    if (n < 4) {
        for (int i = 0; i < n; ++i) out[i] = src[i];
        return;
    }
    std::memcpy(out, src, static_cast<size_t>(n) * 4);
}
}  // namespace

// A row with no transparency needs no premultiplying: its pixels only change byte order (backgrounds and
// boards are mostly such rows, and start-up makes their copies before the first frame). False, with nothing
// written, when a pixel is not opaque.
bool copyOpaqueRgbaRow(const uint8_t* row, int width, uint32_t* out) {
    int x = 0;
#if defined(__x86_64__)
    // Four pixels a step (the compiler left both loops scalar): the alpha bytes ANDed together, then red
    // and blue swapped in each 32-bit lane.
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i alphas = alphaMask;
    for (; x + 4 <= width; x += 4)
        alphas = _mm_and_si128(alphas, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x * 4)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(alphas, alphaMask), alphaMask)) != 0xFFFF)
        return false;
#endif
    uint8_t alpha = 255;
    for (; x < width; ++x) alpha &= row[x * 4 + 3];
    if (alpha != 255) return false;
    x = 0;
#if defined(__x86_64__)
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i low = _mm_set1_epi32(0xFF);
    for (; x + 4 <= width; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x * 4));
        const __m128i swapped =
            _mm_or_si128(_mm_and_si128(v, keep), _mm_or_si128(_mm_slli_epi32(_mm_and_si128(v, low), 16),
                                                              _mm_and_si128(_mm_srli_epi32(v, 16), low)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), swapped);
    }
#endif
    for (; x < width; ++x) {
        uint32_t rgba;
        std::memcpy(&rgba, row + x * 4, 4);  // bytes r, g, b, a: 0xAABBGGRR
        out[x] = (rgba & 0xFF00FF00u) | ((rgba & 0xFFu) << 16) | ((rgba >> 16) & 0xFFu);
    }
    return true;
}

namespace {
// Where the stretch of pixels equal to row[x] that starts at x ends, at most at `end`.
int equalUntil(const uint32_t* row, int x, int end) {
    const uint32_t value = row[x];
    int at = x + 1;
#if defined(__x86_64__)
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(value));
    for (; at + 4 <= end; at += 4) {
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at)), wanted)));
        if (equal != 0xF) return at + __builtin_ctz(~static_cast<unsigned>(equal));
    }
#endif
    while (at < end && row[at] == value) ++at;
    return at;
}

// A stretch of one colour at least this long is filled rather than copied: a background's rows and a panel's
// inside then cost no reads of the picture, only the frame's writes.
constexpr int kFewestSolidPixels = 32;

// Appends the opaque pixels [begin, end) of `row` as runs: long stretches of one colour solid, the rest
// copied.
void addOpaqueRuns(const uint32_t* row, int begin, int end, std::vector<SoftwareCopy::Run>& runs) {
    int copiedFrom = begin;
    for (int x = begin; x < end;) {
        const int until = equalUntil(row, x, end);
        if (until - x >= kFewestSolidPixels) {
            if (copiedFrom < x)
                runs.push_back({static_cast<uint16_t>(copiedFrom), static_cast<uint16_t>(x), true, false});
            runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(until), true, true});
            copiedFrom = until;
        }
        x = until;
    }
    if (copiedFrom < end)
        runs.push_back({static_cast<uint16_t>(copiedFrom), static_cast<uint16_t>(end), true, false});
}

// Straight RGBA to premultiplied 0xAARRGGBB, each channel v * a / 255 rounded without a division:
// t = v * a + 128, then (t + t / 256) / 256. Four pixels a step in 16-bit lanes (t stays under 65536).
void premultiplyRow(const uint8_t* row, int width, uint32_t* out) {
    int x = 0;
#if defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i middle = _mm_set1_epi32(0x0000FF00);
    const __m128i low = _mm_set1_epi32(0xFF);
    auto scale = [&](__m128i pixels) {  // two pixels in 16-bit lanes
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(pixels, alpha), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x * 4));
        const __m128i pre =
            _mm_packus_epi16(scale(_mm_unpacklo_epi8(v, zero)), scale(_mm_unpackhi_epi8(v, zero)));
        // Bytes r, g, b of each pixel premultiplied: red and blue swap places, alpha comes as it was.
        const __m128i argb =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(v, alphaMask), _mm_and_si128(pre, middle)),
                         _mm_or_si128(_mm_slli_epi32(_mm_and_si128(pre, low), 16),
                                      _mm_and_si128(_mm_srli_epi32(pre, 16), low)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), argb);
    }
#endif
    for (; x < width; ++x) {
        const uint8_t* px = row + x * 4;
        const uint32_t a = px[3];
        auto pre = [a](uint32_t v) {
            uint32_t t = v * a + 128;
            return (t + (t >> 8)) >> 8;
        };
        out[x] = (a << 24) | (pre(px[0]) << 16) | (pre(px[1]) << 8) | pre(px[2]);
    }
}

bool copyOpaqueRow(const Image& image, int y, uint32_t* out) {
    return copyOpaqueRgbaRow(&image.rgba[static_cast<size_t>(y) * image.width * 4], image.width, out);
}

// Notes which row row y is read from: the one row y - 1 is read from when the two hold the same pixels
// (a panel's or a board's rows repeat all the way down its inside), so a large picture's draw reads a few
// rows that stay in the cache instead of streaming every row from memory. Runs follow from the pixels, so
// equal rows have equal runs.
void noteSourceRow(SoftwareCopy& copy, int y) {
    const size_t width = static_cast<size_t>(copy.width);
    const bool repeats = y > 0 && std::memcmp(&copy.pixels[y * width], &copy.pixels[(y - 1) * width],
                                              width * sizeof(uint32_t)) == 0;
    copy.sourceRow.push_back(repeats ? copy.sourceRow.back() : static_cast<uint32_t>(y));
}

// The widest translucent stretch taken into a neighbouring opaque run as its rim.
constexpr int kWidestRim = 3;

// Takes each short translucent run of the row whose runs start at `firstRun` into the opaque run it
// touches, as that run's rim: the one after it first, else the one before.
void attachRims(std::vector<SoftwareCopy::Run>& runs, size_t firstRun) {
    size_t kept = firstRun;
    for (size_t r = firstRun; r < runs.size(); ++r) {
        SoftwareCopy::Run run = runs[r];
        const int length = run.end - run.begin;
        if (!run.opaque && length <= kWidestRim) {
            SoftwareCopy::Run* next = r + 1 < runs.size() ? &runs[r + 1] : nullptr;
            SoftwareCopy::Run* previous = kept > firstRun ? &runs[kept - 1] : nullptr;
            if (next && next->opaque && next->begin == run.end && next->before == 0) {
                next->before = static_cast<uint8_t>(length);
                continue;
            }
            if (previous && previous->opaque && previous->end == run.begin && previous->after == 0) {
                previous->after = static_cast<uint8_t>(length);
                continue;
            }
        }
        runs[kept++] = run;
    }
    runs.resize(kept);
}
}  // namespace

std::shared_ptr<const SoftwareCopy> SoftwareCopy::from(const Image& image) {
    if (image.empty() || image.width > 65535) return nullptr;
    auto copy = std::make_shared<SoftwareCopy>();
    copy->width = image.width;
    copy->height = image.height;
    copy->pixels = PixelBuffer(static_cast<size_t>(image.width) * image.height);
    copy->rowStart.reserve(static_cast<size_t>(image.height) + 1);
    copy->sourceRow.reserve(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        copy->rowStart.push_back(static_cast<uint32_t>(copy->runs.size()));
        const uint32_t* row = &copy->pixels[static_cast<size_t>(y) * image.width];
        if (copyOpaqueRow(image, y, &copy->pixels[static_cast<size_t>(y) * image.width])) {
            addOpaqueRuns(row, 0, image.width, copy->runs);
            noteSourceRow(*copy, y);
            continue;
        }
        const size_t firstRun = copy->runs.size();
        const uint8_t* rgba = &image.rgba[static_cast<size_t>(y) * image.width * 4];
        premultiplyRow(rgba, image.width, &copy->pixels[static_cast<size_t>(y) * image.width]);
        int kindOfRun = -1;  // 0 clear, 1 opaque, 2 partial
        for (int x = 0; x < image.width; ++x) {
#if defined(__x86_64__)
            // Four pixels of the run's own kind only lengthen it.
            if (kindOfRun >= 0 && x + 4 <= image.width) {
                const __m128i alphas =
                    _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + x * 4)),
                                  _mm_set1_epi32(static_cast<int>(0xFF000000u)));
                const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128()));
                const int opaque =
                    _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
                const int kindOfFour = clear == 0xFFFF         ? 0
                                       : opaque == 0xFFFF      ? 1
                                       : (clear | opaque) == 0 ? 2
                                                               : -1;
                if (kindOfFour == kindOfRun) {
                    if (kindOfRun != 0) copy->runs.back().end = static_cast<uint16_t>(x + 4);
                    x += 3;
                    continue;
                }
            }
#endif
            const uint32_t a = rgba[x * 4 + 3];
            int kind = a == 0 ? 0 : a == 255 ? 1 : 2;
            if (kind != kindOfRun) {
                if (kind != 0)
                    copy->runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(x + 1), kind == 1});
                kindOfRun = kind;
            } else if (kind != 0) {
                copy->runs.back().end = static_cast<uint16_t>(x + 1);
            }
        }
        noteSourceRow(*copy, y);
        // Opaque runs long enough to hold a stretch of one colour are split around it.
        bool splits = false;
        for (size_t r = firstRun; r < copy->runs.size() && !splits; ++r)
            splits = copy->runs[r].opaque && copy->runs[r].end - copy->runs[r].begin >= kFewestSolidPixels;
        if (splits) {
            const std::vector<Run> found(copy->runs.begin() + static_cast<std::ptrdiff_t>(firstRun),
                                         copy->runs.end());
            copy->runs.resize(firstRun);
            for (const Run& run : found) {
                if (run.opaque)
                    addOpaqueRuns(row, run.begin, run.end, copy->runs);
                else
                    copy->runs.push_back(run);
            }
        }
        attachRims(copy->runs, firstRun);
    }
    copy->rowStart.push_back(static_cast<uint32_t>(copy->runs.size()));
    return copy;
}

std::shared_ptr<const SoftwareCopy> SoftwareCopy::fromOpaque(PixelBuffer argb, int width, int height) {
    if (width <= 0 || height <= 0 || width > 65535 ||
        argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return nullptr;
    auto copy = std::make_shared<SoftwareCopy>();
    copy->width = width;
    copy->height = height;
    copy->pixels = std::move(argb);
    copy->rowStart.reserve(static_cast<size_t>(height) + 1);
    copy->runs.reserve(static_cast<size_t>(height));
    copy->sourceRow.reserve(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        copy->rowStart.push_back(static_cast<uint32_t>(copy->runs.size()));
        addOpaqueRuns(&copy->pixels[static_cast<size_t>(y) * width], 0, width, copy->runs);
        noteSourceRow(*copy, y);
    }
    copy->rowStart.push_back(static_cast<uint32_t>(copy->runs.size()));
    return copy;
}

namespace {
// Draws one row's runs: `src` is the copy's row, and the copy's left edge lands on frame pixel x of
// `outRow`. kCut: the copy reaches past the clip's columns, which are [lo, hi) in the copy's own
// columns, so each run is cut to them first. kPlain: no fade and no colour, so opaque runs are filled or
// copied and only translucent ones blended.
template <bool kPlain, bool kCut>
void drawRuns(const SoftwareCopy::Run* run, const SoftwareCopy::Run* last, const uint32_t* src,
              uint32_t* outRow, int x, int lo, int hi, const BlitTint& tint) {
    // [from, to) cut to the clip's columns when the copy reaches past them.
    auto cut = [&](int& from, int& to) {
        if constexpr (kCut) from = std::max(lo, from), to = std::min(hi, to);
    };
    for (; run != last; ++run) {
        const int begin = run->begin, end = run->end;
        if constexpr (!kPlain) {
            // Premultiplied pixels fade by scaling every channel, alpha included; opaque pixels and rims
            // alike are blended.
            int from = begin - run->before, to = end + run->after;
            cut(from, to);
            if (from < to) blendRow(src + from, outRow + (x + from), to - from, tint);
            continue;
        }
        auto blendRim = [&](int from, int to) {
            cut(from, to);
            blendFew(src + from, outRow + (x + from), to - from);
        };
        if (run->before) blendRim(begin - run->before, begin);
        int from = begin, to = end;
        cut(from, to);
        if (from < to) {
            const int n = to - from;
            uint32_t* out = outRow + (x + from);
            if (run->solid)
                fillRow(out, n, src[from]);
            else if (run->opaque)
                copyRow(out, src + from, n);
            else if (n < 4)
                blendFew(src + from, out, n);
            else
                blendRow(src + from, out, n, tint);
        }
        if (run->after) blendRim(end, end + run->after);
    }
}

template <bool kPlain, bool kCut>
void blitRows(const SoftwareCopy& copy, int x, int y, int y0, int y1, uint32_t* dst, int dstPitchBytes,
              ClipBox clip, const BlitTint& tint) {
    const SoftwareCopy::Run* runs = copy.runs.data();
    const uint32_t* rowStart = copy.rowStart.data();
    const uint32_t* sourceRow = copy.sourceRow.empty() ? nullptr : copy.sourceRow.data();
    const size_t width = static_cast<size_t>(copy.width);
    const int lo = clip.x0 - x, hi = clip.x1 - x;
    for (int row = y0; row < y1; ++row) {
        const int sy = row - y;
        const uint32_t* src = &copy.pixels[(sourceRow ? sourceRow[sy] : static_cast<size_t>(sy)) * width];
        uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                    static_cast<size_t>(row) * dstPitchBytes);
        // No prefetching of the rows ahead: the frame is painted in bands that stay in the cache, and the
        // first layer over a band streams through it in order, which the processor sees coming.
        drawRuns<kPlain, kCut>(runs + rowStart[sy], runs + rowStart[sy + 1], src, out, x, lo, hi, tint);
    }
}
}  // namespace

void blitOver(const SoftwareCopy& copy, int x, int y, uint32_t* dst, int dstPitchBytes, ClipBox clip,
              BlitTint tint) {
    // A copy wholly outside the clip draws nothing; past this test its corners stay well inside int, even
    // for a position saturated from damaged data.
    if (y >= clip.y1 || x >= clip.x1 || static_cast<long long>(y) + copy.height <= clip.y0 ||
        static_cast<long long>(x) + copy.width <= clip.x0)
        return;
    const bool plain = tint.fade == 255 && !tint.coloured();
    // A picture wholly inside the clip's columns (a cell, a button, a line of text) has no run to cut.
    const bool cut = x < clip.x0 || static_cast<long long>(x) + copy.width > clip.x1;
    const int y0 = std::max(clip.y0, y), y1 = std::min(clip.y1, y + copy.height);
    if (plain && !cut) blitRows<true, false>(copy, x, y, y0, y1, dst, dstPitchBytes, clip, tint);
    if (plain && cut) blitRows<true, true>(copy, x, y, y0, y1, dst, dstPitchBytes, clip, tint);
    if (!plain && !cut) blitRows<false, false>(copy, x, y, y0, y1, dst, dstPitchBytes, clip, tint);
    if (!plain && cut) blitRows<false, true>(copy, x, y, y0, y1, dst, dstPitchBytes, clip, tint);
}

void blitScaledOver(const SoftwareCopy& copy, ClipBox source, DestBox dest, uint32_t* dst, int dstPitchBytes,
                    ClipBox clip, BlitTint tint) {
    source = {std::max(0, source.x0), std::max(0, source.y0), std::min(copy.width, source.x1),
              std::min(copy.height, source.y1)};
    const int sw = source.x1 - source.x0, sh = source.y1 - source.y0;
    if (sw <= 0 || sh <= 0 || !(dest.w > 0) || !(dest.h > 0)) return;
    auto edge = [](float v) { return truncatedInteger(std::floor(v + 0.5f)); };
    const int x0 = std::max(clip.x0, edge(dest.x)), x1 = std::min(clip.x1, edge(dest.x + dest.w));
    const int y0 = std::max(clip.y0, edge(dest.y)), y1 = std::min(clip.y1, edge(dest.y + dest.h));
    if (x0 >= x1 || y0 >= y1) return;
    // The source column under each covered pixel's centre, and one row of gathered pixels to blend.
    thread_local std::vector<int> columns;
    thread_local std::vector<uint32_t> gathered;
    const int n = x1 - x0;
    columns.resize(static_cast<size_t>(n));
    gathered.resize(static_cast<size_t>(n));
    const double stepX = static_cast<double>(sw) / dest.w, stepY = static_cast<double>(sh) / dest.h;
    for (int i = 0; i < n; ++i) {
        int sx = truncatedInteger(std::floor((x0 + i + 0.5 - dest.x) * stepX));
        columns[static_cast<size_t>(i)] = source.x0 + std::clamp(sx, 0, sw - 1);
    }
    const bool plain = tint.fade == 255 && !tint.coloured();
    int previousRow = -1;
    bool rowOpaque = false;
    for (int row = y0; row < y1; ++row) {
        int sy =
            source.y0 + std::clamp(truncatedInteger(std::floor((row + 0.5 - dest.y) * stepY)), 0, sh - 1);
        uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                    static_cast<size_t>(row) * dstPitchBytes);
        if (sy != previousRow) {
            // Rows repeat when stretching: gather each source row once.
            const uint32_t* src = &copy.pixels[static_cast<size_t>(sy) * copy.width];
            uint32_t all = 0xFF000000u;
            for (int i = 0; i < n; ++i) {
                uint32_t p = src[columns[static_cast<size_t>(i)]];
                gathered[static_cast<size_t>(i)] = p;
                all &= p;
            }
            rowOpaque = (all & 0xFF000000u) == 0xFF000000u;
            previousRow = sy;
        }
        if (rowOpaque && plain)
            std::memcpy(out + x0, gathered.data(), static_cast<size_t>(n) * 4);
        else
            blendRow(gathered.data(), out + x0, n, tint);
    }
}

namespace {
// The pixels `source` of `copy` stretched onto `dest` and turned about `pivot` puts inside `clip`: for each
// frame row with any, `row(y, x, pixels, n)` gets the n source pixels that land on frame pixels x..x+n-1.
template <typename RowSink>
void forEachTurnedRow(const SoftwareCopy& copy, ClipBox source, DestBox dest, float pivotX, float pivotY,
                      float degrees, ClipBox clip, RowSink row) {
    source = {std::max(0, source.x0), std::max(0, source.y0), std::min(copy.width, source.x1),
              std::min(copy.height, source.y1)};
    const int sw = source.x1 - source.x0, sh = source.y1 - source.y0;
    if (sw <= 0 || sh <= 0 || !(dest.w > 0) || !(dest.h > 0) || !std::isfinite(degrees)) return;
    const double radians = static_cast<double>(degrees) * (3.14159265358979323846 / 180.0);
    const double c = std::cos(radians), s = std::sin(radians);
    // The pivot, and the rectangle's corners about it, turned: their bounds are the pixels to visit.
    const double px = dest.x + static_cast<double>(pivotX) * dest.w,
                 py = dest.y + static_cast<double>(pivotY) * dest.h;
    double left = px, right = px, top = py, bottom = py;
    for (double cornerX : {dest.x - px, dest.x + static_cast<double>(dest.w) - px})
        for (double cornerY : {dest.y - py, dest.y + static_cast<double>(dest.h) - py}) {
            const double x = px + cornerX * c - cornerY * s, y = py + cornerX * s + cornerY * c;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // Far outside any frame (damaged data): nothing to draw, and the bounds below stay inside int.
    if (!(right > clip.x0 && left < clip.x1 && bottom > clip.y0 && top < clip.y1)) return;
    const int x0 = std::max(clip.x0, static_cast<int>(std::floor(left))),
              x1 = std::min(clip.x1, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(clip.y0, static_cast<int>(std::floor(top))),
              y1 = std::min(clip.y1, static_cast<int>(std::ceil(bottom)));
    if (x0 >= x1 || y0 >= y1) return;
    // A frame pixel's centre turned back about the pivot lands in the rectangle at (u, v) source pixels;
    // one pixel to the right moves it by (du, dv), so along a row the pixels inside form one span, found
    // from where u and v cross their limits.
    const double kx = sw / static_cast<double>(dest.w), ky = sh / static_cast<double>(dest.h);
    const double du = c * kx, dv = -s * ky;
    const int n = x1 - x0;
    thread_local std::vector<uint32_t> gathered;
    gathered.resize(static_cast<size_t>(n));
    // The steps i for which lo <= start + i * step < hi, as [from, to) within [0, n).
    auto span = [](double start, double step, double hi, double& from, double& to) {
        if (std::fabs(step) < 1e-12) {
            if (start < 0 || start >= hi) from = to = 0;
            return;
        }
        double a = (0 - start) / step, b = (hi - start) / step;
        if (a > b) std::swap(a, b);
        from = std::max(from, a), to = std::min(to, b);
    };
    for (int y = y0; y < y1; ++y) {
        const double fx = x0 + 0.5 - px, fy = y + 0.5 - py;
        const double u0 = ((fx * c + fy * s) + (px - dest.x)) * kx;
        const double v0 = ((-fx * s + fy * c) + (py - dest.y)) * ky;
        double from = 0, to = n;
        span(u0, du, sw, from, to);
        span(v0, dv, sh, from, to);
        // Pixel i is inside when from <= i < to (its centre strictly inside at the far edges).
        const int first = std::max(0, static_cast<int>(std::ceil(from)));
        const int last = std::min(n, static_cast<int>(std::ceil(to)));
        if (first >= last) continue;
        // Stepped in 32.32 fixed point; clamped, as at a span's ends the rounding may put u or v a hair
        // outside.
        constexpr double kOne = 4294967296.0;
        int64_t u = std::llround((u0 + first * du) * kOne), v = std::llround((v0 + first * dv) * kOne);
        const int64_t stepU = std::llround(du * kOne), stepV = std::llround(dv * kOne);
        const int64_t maxU = static_cast<int64_t>(sw - 1), maxV = static_cast<int64_t>(sh - 1);
        const uint32_t* origin = &copy.pixels[static_cast<size_t>(source.y0) * copy.width + source.x0];
        // u and v run straight along the row: when both ends lie inside, every pixel between does.
        const int64_t uLast = u + stepU * (last - 1 - first), vLast = v + stepV * (last - 1 - first);
        auto inside = [](int64_t at, int64_t max) { return at >= 0 && (at >> 32) <= max; };
        if (inside(u, maxU) && inside(uLast, maxU) && inside(v, maxV) && inside(vLast, maxV)) {
            for (int i = first; i < last; ++i, u += stepU, v += stepV)
                gathered[static_cast<size_t>(i)] = origin[(v >> 32) * copy.width + (u >> 32)];
        } else {
            for (int i = first; i < last; ++i, u += stepU, v += stepV) {
                const int64_t sx = std::clamp<int64_t>(u >> 32, 0, maxU),
                              sy = std::clamp<int64_t>(v >> 32, 0, maxV);
                gathered[static_cast<size_t>(i)] = origin[sy * copy.width + sx];
            }
        }
        row(y, x0 + first, gathered.data() + first, last - first);
    }
}
}  // namespace

void blitRotatedOver(const SoftwareCopy& copy, ClipBox source, DestBox dest, float pivotX, float pivotY,
                     float degrees, uint32_t* dst, int dstPitchBytes, ClipBox clip, BlitTint tint) {
    forEachTurnedRow(copy, source, dest, pivotX, pivotY, degrees, clip,
                     [&](int y, int x, const uint32_t* pixels, int n) {
                         uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                                     static_cast<size_t>(y) * dstPitchBytes);
                         blendRow(pixels, out + x, n, tint);
                     });
}

TurnedCopy turnedCopy(const SoftwareCopy& copy, ClipBox source, DestBox dest, float pivotX, float pivotY,
                      float degrees, ClipBox clip) {
    // The rows as they come, then the copy over their bounds; pixels no row reaches stay clear.
    struct Row {
        int y, x, n;
        size_t at;
    };
    std::vector<Row> rows;
    std::vector<uint32_t> pixels;
    int left = INT32_MAX, right = INT32_MIN;
    forEachTurnedRow(copy, source, dest, pivotX, pivotY, degrees, clip,
                     [&](int y, int x, const uint32_t* from, int n) {
                         rows.push_back({y, x, n, pixels.size()});
                         pixels.insert(pixels.end(), from, from + n);
                         left = std::min(left, x), right = std::max(right, x + n);
                     });
    TurnedCopy turned;
    if (rows.empty() || right - left > 65535) return turned;
    auto out = std::make_shared<SoftwareCopy>();
    const int top = rows.front().y;
    out->width = right - left;
    out->height = rows.back().y - top + 1;
    out->pixels = PixelBuffer(static_cast<size_t>(out->width) * out->height);
    std::fill(out->pixels.data(), out->pixels.data() + static_cast<size_t>(out->width) * out->height, 0u);
    size_t next = 0;
    for (int y = 0; y < out->height; ++y) {
        out->rowStart.push_back(static_cast<uint32_t>(out->runs.size()));
        if (next >= rows.size() || rows[next].y != top + y) continue;
        const Row& r = rows[next++];
        uint32_t* line = &out->pixels[static_cast<size_t>(y) * out->width];
        // Runs as the copy of a picture has them: clear pixels are skipped, opaque ones copied.
        int kindOfRun = 0;  // 0 clear, 1 opaque, 2 partial
        for (int i = 0; i < r.n; ++i) {
            const uint32_t p = pixels[r.at + static_cast<size_t>(i)];
            const int x = r.x - left + i;
            line[x] = p;
            const uint32_t a = p >> 24;
            const int kind = a == 0 ? 0 : a == 255 ? 1 : 2;
            if (kind != kindOfRun) {
                if (kind != 0)
                    out->runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(x + 1), kind == 1});
                kindOfRun = kind;
            } else if (kind != 0) {
                out->runs.back().end = static_cast<uint16_t>(x + 1);
            }
        }
        attachRims(out->runs, out->rowStart.back());
    }
    out->rowStart.push_back(static_cast<uint32_t>(out->runs.size()));
    turned.copy = std::move(out);
    turned.x = left;
    turned.y = top;
    return turned;
}

}  // namespace eng::gfx_detail
