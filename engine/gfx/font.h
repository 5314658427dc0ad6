#pragma once
// One font file used at any pixel size, regular or bold. Advances and glyph pictures are cached here by
// (size, bold, character) without limit of slots, so long Chinese texts never thrash SDL_ttf's small glyph
// cache; whole labels are cached again above this (see text_cache.h).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// A glyph as coverage (0..255), its box starting `offsetX` pixels from the pen and at the line's top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    std::vector<uint8_t> coverage;
};

struct FontMetrics {
    int height = 0;    // ascent + descent
    int lineSkip = 0;  // recommended distance between baselines
    int ascent = 0;
};

class Font {
  public:
    // Null (with a log line) when the file cannot be opened as a font.
    static std::shared_ptr<Font> open(const std::string& path);
    // The CJK font from fonts-wqy-microhei, else the first TrueType/OpenType font found under the usual
    // font folders (logged), else null with an error line.
    static std::shared_ptr<Font> openDefault();
    // The path openDefault() would use; empty when there is none.
    static std::string findDefaultPath();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    FontMetrics metrics(int size, bool bold);
    // Horizontal advance in pixels (no kerning: labels are laid out one character at a time).
    float advance(char32_t ch, int size, bool bold);
    const GlyphBitmap& glyph(char32_t ch, int size, bool bold);
    // The glyph grown for an outline of `radius` pixels (glyph_outline.h); cached like the glyphs, so a
    // label that changes every frame (a score counting up) grows no glyph twice.
    const GlyphBitmap& outlineGlyph(char32_t ch, int size, bool bold, float radius);
    size_t cachedGlyphCount() const { return glyphs_.size(); }

  private:
    Font(std::string path, TTF_Font* font) : path_(std::move(path)), font_(font) {}
    void select(int size, bool bold);
    static uint64_t key(char32_t ch, int size, bool bold) {
        return (static_cast<uint64_t>(size) << 33) | (static_cast<uint64_t>(bold) << 32) | ch;
    }

    std::string path_;
    TTF_Font* font_;
    int selectedSize_ = -1;
    int selectedBold_ = -1;
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
    struct OutlineKey {
        uint64_t glyph;
        float radius;
        bool operator==(const OutlineKey&) const = default;
    };
    struct OutlineKeyHash {
        size_t operator()(const OutlineKey& k) const {
            return std::hash<uint64_t>()(k.glyph) ^ (std::hash<float>()(k.radius) * 0x9e3779b97f4a7c15ull);
        }
    };
    std::unordered_map<OutlineKey, GlyphBitmap, OutlineKeyHash> outlines_;
    std::unordered_map<uint64_t, FontMetrics> metrics_;
};

}  // namespace eng
