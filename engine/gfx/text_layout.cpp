/*
 * Turns UTF-8 text into glyph positions inside a box. The text is decoded, measured and broken
 * into lines at the style's size; if it does not fit and best fit is on, smaller sizes are tried.
 * The chosen measurement then gives the block and each line their alignment offsets, and a pen
 * walks along every line placing glyphs.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/font.h"
#include "engine/gfx/line_breaker.h"
#include "engine/gfx/utf8.h"

namespace eng {
namespace {
struct Measured {
    LineBreakResult breaks;
    Vec2 size;
    float lineStep = 0;
};

// Overwrites `advances` with the widths at this size, so after several calls the vector matches
// only the last size measured.
Measured measureAt(Font& font, const std::u32string& text, std::vector<float>& advances,
                   const TextStyle& style, int size, float wrapWidth) {
    advances.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) advances[i] = font.advance(text[i], size, style.bold);
    Measured m;
    m.breaks = breakLines(text, advances, style.wrap ? wrapWidth : 0, style.letterSpacing);
    FontMetrics metrics = font.metrics(size, style.bold);
    // Whole-pixel steps keep the spacing between lines even once glyphs are rounded to pixels.
    m.lineStep = std::round(metrics.lineSkip * style.lineSpacing);
    float widest = 0;
    for (const auto& line : m.breaks.lines) widest = std::max(widest, line.width);
    size_t lines = m.breaks.lines.size();
    // The last line counts with its full height, not a step: 3 lines with step 30 and height 28
    // give 2 * 30 + 28 = 88.
    m.size = {widest, lines == 0 ? 0 : m.lineStep * static_cast<float>(lines - 1) + metrics.height};
    return m;
}

// Half a pixel of overflow is tolerated, so a width of 100.4 fits a box of 100. A forced break
// fails the fit even if the resulting lines are narrow enough, but only when the width is bounded.
bool fitsBox(const Measured& m, Vec2 box) {
    const float slack = 0.5f;
    if (box.x > 0 && (m.size.x > box.x + slack || m.breaks.forcedBreak)) return false;
    return !(box.y > 0 && m.size.y > box.y + slack);
}

// Mode follows the enum order: 0 start, 1 centre, 2 end. Content larger than the room gets a
// negative offset: 120 centred in 100 starts at -10, spilling equally on both sides.
float alignOffset(float room, float used, int mode) {
    return mode == 0 ? 0 : mode == 1 ? std::round((room - used) / 2) : room - used;
}
}  // namespace

TextLayout layoutText(Font& font, std::string_view utf8, const TextStyle& style, Vec2 box) {
    std::u32string text = decodeUtf8(utf8);
    std::vector<float> advances;
    int size = std::max(1, style.size);
    Measured m = measureAt(font, text, advances, style, size, box.x);
    bool fits = fitsBox(m, box);
    if (!fits && style.bestFit && size > style.minSize) {
        // Fit shrinks monotonically with size, so the largest fitting size is found by bisection.
        int low = std::max(1, style.minSize), high = size - 1, best = low;
        while (low <= high) {
            int mid = (low + high) / 2;
            if (fitsBox(measureAt(font, text, advances, style, mid, box.x), box)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        size = best;
        // Needed even though this size may have been probed: the last probe can be another size,
        // and both `m` and `advances` must belong to the chosen one.
        m = measureAt(font, text, advances, style, size, box.x);
        fits = fitsBox(m, box);
    }

    TextLayout layout;
    layout.size = size;
    layout.fits = fits;
    layout.contentSize = m.size;
    layout.lineCount = static_cast<int>(m.breaks.lines.size());
    // An unbounded side takes the content's own size, so the block starts at 0 and shorter lines
    // align against the widest one.
    Vec2 room{box.x > 0 ? box.x : m.size.x, box.y > 0 ? box.y : m.size.y};
    float top = alignOffset(room.y, m.size.y, static_cast<int>(style.vAlign));
    float blockLeft = alignOffset(room.x, m.size.x, static_cast<int>(style.hAlign));
    layout.contentOrigin = {blockLeft, top};
    layout.glyphs.reserve(text.size());
    for (size_t li = 0; li < m.breaks.lines.size(); ++li) {
        const LineRange& line = m.breaks.lines[li];
        float x = alignOffset(room.x, line.width, static_cast<int>(style.hAlign));
        float y = top + m.lineStep * static_cast<float>(li);
        for (size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({text[i], x, y});
            x += advances[i] + style.letterSpacing;
        }
    }
    return layout;
}

Vec2 measureText(Font& font, std::string_view utf8, const TextStyle& style, float maxWidth) {
    std::u32string text = decodeUtf8(utf8);
    std::vector<float> advances;
    return measureAt(font, text, advances, style, std::max(1, style.size), maxWidth).size;
}

}  // namespace eng
