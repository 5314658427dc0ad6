#pragma once
// Labels rendered once into textures and kept until something that changes their pixels changes: the text,
// the style (size, colour, outline, alignment, spacing, best fit, bold) or the box. Fades and tints belong
// in DrawParams::tint at draw time, not in the style, so they never re-render.
//
// Typical use by a label widget each frame:
//   auto label = texts.get(text, style, {box.w, box.h});
//   if (label->texture) renderer.draw(*label->texture, {.dest = label->destIn(box)});
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gfx/draw_types.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture.h"

namespace eng {

class Font;
class Renderer;

struct RenderedText {
    TextureRef texture;  // null for blank text (or without a font)
    Vec2 offset;         // texture top-left relative to the box top-left
    int size = 0;        // pixel size used (best fit may shrink it)
    Vec2 contentSize;    // measured text block
    int lineCount = 0;
    bool fits = true;
    // Where to draw the texture for a box placed at `box` (frame pixels).
    PixelRect destIn(const PixelRect& box) const;
};

class TextCache {
  public:
    // The widest and tallest box a label is laid out in; larger boxes are clamped to it.
    static constexpr float kMaxBoxSide = 8192;
    // `font` may be null: every label is then blank (the missing font was logged when opening it).
    TextCache(Renderer& renderer, std::shared_ptr<Font> font, size_t capacity = 1024);

    // The label for these inputs; rendered now only when not cached. A box side of 0 is unbounded.
    std::shared_ptr<const RenderedText> get(std::string_view text, const TextStyle& style, Vec2 box);
    // Preferred size without rendering (wrapped at maxWidth when > 0).
    Vec2 measure(std::string_view text, const TextStyle& style, float maxWidth = 0);

    Font* font() const { return font_.get(); }
    // Labels rendered (cache misses) since construction; the cache tests and the profiler read it.
    size_t renderCount() const { return renderCount_; }
    size_t size() const { return entries_.size(); }
    void clear();

  private:
    using Entry = std::pair<std::string, std::shared_ptr<const RenderedText>>;
    std::shared_ptr<const RenderedText> render(std::string_view text, const TextStyle& style, Vec2 box);

    Renderer& renderer_;
    std::shared_ptr<Font> font_;
    size_t capacity_;
    size_t renderCount_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
    std::string keyScratch_;
};

}  // namespace eng
