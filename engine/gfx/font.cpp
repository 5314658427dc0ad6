/*
 * Opens a font through SDL_ttf and answers metrics, advance, glyph and outline requests from maps
 * kept per font. On a miss, select() first puts the one shared TTF_Font into the wanted size and
 * weight, then SDL_ttf is asked and the answer stored; outlines are grown from glyph()'s result
 * instead. The default font is a fixed path or, failing that, the best ranked file of a folder
 * search. Each Font holds SDL_ttf from open() until its destructor.
 */
#include "engine/gfx/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/gfx/glyph_outline.h"
#include "engine/gfx/sdl_context.h"

namespace eng {
namespace {
constexpr const char* kPreferredFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Beyond this many cached glyphs (many sizes of a long Chinese text) the cache starts over.
constexpr size_t kGlyphCacheLimit = 16384;
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

std::string searchFontFolders() {
    namespace fs = std::filesystem;
    std::string best;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts", "/System/Library/Fonts"}) {
        // The error-code overloads keep a missing or unreadable folder from throwing: its walk
        // ends, and the best file found so far stands.
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::string ext = it->path().extension().string();
            // Lower-cased so that names ending in .TTF or .Otf pass the test too.
            std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
            if (ext != ".ttf" && ext != ".ttc" && ext != ".otf") continue;
            std::string candidate = it->path().string();
            // Prefer sans faces that cover CJK, then any sans, then whatever sorts first (stable choice).
            auto rank = [](const std::string& p) {
                // Lower wins: a path with both "CJK" and "Sans" ranks 0, one with "wqy" but no
                // "Sans" 1, a plain "Sans" 2, anything else 3. Equal ranks go to the smaller path,
                // since directory order is unspecified.
                return (p.find("CJK") != std::string::npos || p.find("wqy") != std::string::npos ? 0 : 2) +
                       (p.find("Sans") != std::string::npos ? 0 : 1);
            };
            if (best.empty() || rank(candidate) < rank(best) ||
                (rank(candidate) == rank(best) && candidate < best))
                best = candidate;
        }
    }
    return best;
}
}  // namespace

std::string Font::findDefaultPath() {
    std::error_code ec;
    if (std::filesystem::exists(kPreferredFont, ec)) return kPreferredFont;
    return searchFontFolders();
}

std::shared_ptr<Font> Font::openDefault() {
    std::string path = findDefaultPath();
    if (path.empty()) {
        logError("gfx: no font found (install fonts-wqy-microhei); text will not show");
        return nullptr;
    }
    if (path != kPreferredFont)
        logWarn("gfx: ", kPreferredFont, " missing; using ", path, " (CJK may not show)");
    return open(path);
}

std::shared_ptr<Font> Font::open(const std::string& path) {
    // A successful acquire is paired with one release: below when the file does not open,
    // otherwise in the destructor.
    if (!gfx_detail::acquireTtf()) return nullptr;
    // The 16 only serves to open the file; selectedSize_ starts at -1, so the first select() sets
    // a real size.
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    if (!font) {
        logError("gfx: cannot open font ", path, ": ", TTF_GetError());
        gfx_detail::releaseTtf();
        return nullptr;
    }
    // Layout places characters one by one, so kerning would make drawing and measuring disagree.
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::shared_ptr<Font>(new Font(path, font));
}

Font::~Font() {
    // Closed before the release, because the font must not outlive the library that made it.
    TTF_CloseFont(font_);
    gfx_detail::releaseTtf();
}

// Must run before any SDL_ttf query, as the handle keeps whatever size and style the last caller
// left. Unchanged values are skipped because setting them can flush SDL_ttf's own glyph cache.
void Font::select(int size, bool bold) {
    size = std::clamp(size, kMinSize, kMaxSize);
    if (size != selectedSize_) {
        TTF_SetFontSize(font_, size);
        selectedSize_ = size;
    }
    if (static_cast<int>(bold) != selectedBold_) {
        TTF_SetFontStyle(font_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        selectedBold_ = bold;
    }
}

FontMetrics Font::metrics(int size, bool bold) {
    uint64_t k = key(0, size, bold);
    if (auto it = metrics_.find(k); it != metrics_.end()) return it->second;
    select(size, bold);
    FontMetrics m{TTF_FontHeight(font_), TTF_FontLineSkip(font_), TTF_FontAscent(font_)};
    metrics_.emplace(k, m);
    return m;
}

float Font::advance(char32_t ch, int size, bool bold) {
    uint64_t k = key(ch, size, bold);
    if (auto it = advances_.find(k); it != advances_.end()) return it->second;
    select(size, bold);
    int adv = 0;
    // A failed lookup counts as zero width, and that zero is cached as well.
    if (TTF_GlyphMetrics32(font_, ch, nullptr, nullptr, nullptr, nullptr, &adv) != 0) adv = 0;
    advances_.emplace(k, static_cast<float>(adv));
    return static_cast<float>(adv);
}

const GlyphBitmap& Font::glyph(char32_t ch, int size, bool bold) {
    uint64_t k = key(ch, size, bold);
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return it->second;
    // Clearing ends every reference glyph() handed out before; plain insertions leave them valid,
    // as unordered_map never moves its elements.
    if (glyphs_.size() >= kGlyphCacheLimit) glyphs_.clear();
    select(size, bold);
    GlyphBitmap bitmap;
    int minX = 0;
    TTF_GlyphMetrics32(font_, ch, &minX, nullptr, nullptr, nullptr, nullptr);
    // SDL_ttf widens the picture to the left for a negative bearing; the rest lines up with the pen.
    bitmap.offsetX = std::min(0, minX);
    SDL_Surface* surface = nullptr;
    // Blanks get no picture: an entry of zero width and height is cached.
    if (ch != U' ' && ch != U'\t' && ch != U'\n') {
        surface = TTF_RenderGlyph32_Blended(font_, ch, SDL_Color{255, 255, 255, 255});
    }
    if (surface) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb) {
            bitmap.width = argb->w;
            bitmap.height = argb->h;
            bitmap.coverage.resize(static_cast<size_t>(argb->w) * argb->h);
            for (int y = 0; y < argb->h; ++y) {
                // Surface rows are pitch bytes apart and may be padded, while coverage is packed
                // at width bytes a row. The text is drawn white, so only the alpha in the top byte
                // matters: 0x80ffffff gives 128.
                auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                              static_cast<size_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x)
                    bitmap.coverage[static_cast<size_t>(y) * argb->w + x] = row[x] >> 24;
            }
            SDL_FreeSurface(argb);
        }
    }
    return glyphs_.emplace(k, std::move(bitmap)).first->second;
}

const GlyphBitmap& Font::outlineGlyph(char32_t ch, int size, bool bold, float radius) {
    OutlineKey k{key(ch, size, bold), radius};
    if (auto it = outlines_.find(k); it != outlines_.end()) return it->second;
    if (outlines_.size() >= kGlyphCacheLimit) outlines_.clear();
    // glyph() may empty glyphs_ but never outlines_, and its reference is used up before any other
    // call. Radii 2 and 3 of one glyph are separate entries.
    return outlines_.emplace(k, growGlyph(glyph(ch, size, bold), radius)).first->second;
}

}  // namespace eng
