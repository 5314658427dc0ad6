/*
 * Serves text labels as textures through a least-recently-used cache. A lookup packs style, box
 * and text into a byte key; a hit moves its entry to the front of a list, while a miss lays the
 * text out, rasterizes it, uploads the picture and may push out the oldest entries. The list owns
 * the labels and the map points into it, so both must change together.
 */
#include "engine/gfx/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_raster.h"

namespace eng {
namespace {
// Compares by bit pattern, so a NaN box side still finds its own entry. T must be plain data
// without padding, or equal values could give different keys.
template <class T>
void appendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Every field that changes the pixels, as raw bytes, then the text itself.
void buildKey(std::string& key, std::string_view text, const TextStyle& s, Vec2 box) {
    key.clear();
    appendBytes(key, s.size);
    appendBytes(key, s.color);
    appendBytes(key, s.bold);
    appendBytes(key, s.hAlign);
    appendBytes(key, s.vAlign);
    appendBytes(key, s.outlineColor);
    appendBytes(key, s.outlineWidth);
    appendBytes(key, s.wrap);
    appendBytes(key, s.bestFit);
    appendBytes(key, s.minSize);
    appendBytes(key, s.letterSpacing);
    appendBytes(key, s.lineSpacing);
    appendBytes(key, box.x);
    appendBytes(key, box.y);
    // Goes last because its length varies: everything before it has a fixed size, so two different
    // inputs cannot run together into one key.
    key.append(text);
}
}  // namespace

PixelRect RenderedText::destIn(const PixelRect& box) const {
    if (!texture) return {box.x, box.y, 0, 0};
    return {box.x + offset.x, box.y + offset.y, static_cast<float>(texture->width()),
            static_cast<float>(texture->height())};
}

TextCache::TextCache(Renderer& renderer, std::shared_ptr<Font> font, size_t capacity)
    : renderer_(renderer), font_(std::move(font)), capacity_(std::max<size_t>(1, capacity)) {}

std::shared_ptr<const RenderedText> TextCache::get(std::string_view text, const TextStyle& style, Vec2 box) {
    buildKey(keyScratch_, text, style, box);
    if (auto it = entries_.find(keyScratch_); it != entries_.end()) {
        // Splicing relinks the node without moving it, so the iterator stored in entries_ stays
        // valid.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }
    auto label = render(text, style, box);
    order_.emplace_front(keyScratch_, label);
    entries_.emplace(keyScratch_, order_.begin());
    // The map entry goes first, since its key is read from the list node that pop_back destroys.
    // Capacity is at least 1, so the new label at the front survives, and callers still holding an
    // evicted label keep it alive.
    while (entries_.size() > capacity_) {
        entries_.erase(order_.back().first);
        order_.pop_back();
    }
    return label;
}

std::shared_ptr<const RenderedText> TextCache::render(std::string_view text, const TextStyle& style,
                                                      Vec2 box) {
    // Counts blank labels too; they are cached like any other.
    ++renderCount_;
    auto label = std::make_shared<RenderedText>();
    if (!font_) return label;
    // A box from damaged data (past any screen, negative, NaN) lays out in a bounded one, so glyph positions
    // stay well inside int and the picture inside memory.
    auto bounded = [](float side) { return std::isnan(side) ? 0.0f : std::clamp(side, 0.0f, kMaxBoxSide); };
    box = {bounded(box.x), bounded(box.y)};
    TextLayout layout = layoutText(*font_, text, style, box);
    label->size = layout.size;
    label->contentSize = layout.contentSize;
    label->lineCount = layout.lineCount;
    label->fits = layout.fits;
    TextPicture picture = rasterizeText(*font_, layout, style);
    label->offset = picture.offset;
    if (!picture.image.empty()) label->texture = renderer_.createTexture(picture.image);
    return label;
}

Vec2 TextCache::measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return font_ ? measureText(*font_, text, style, maxWidth) : Vec2{};
}

void TextCache::clear() {
    entries_.clear();
    order_.clear();
}

}  // namespace eng
