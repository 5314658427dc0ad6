#pragma once
// Sprites by name, as textures baked at the exact pixel size they are drawn at (cached by name and size).
// Sheets are merged in load order, so load the common sheet first and the game's after it. A PNG named
// <folder>/<sprite name>.png in an image folder wins over the sheet (first folder first); it is drawn
// scaled by the renderer, and its native size is the file's size.
//
// Ask for the size a sprite rests at, not every size of a running animation: a button pressed to 0.95 or a
// tile pulsing to 1.25 should draw its resting bake scaled through DrawParams::dest, or each frame would
// bake a new texture.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/bake_cache.h"
#include "engine/gfx/sprite_sheet.h"
#include "engine/gfx/texture.h"

namespace eng {

class Font;
class Renderer;

class SpriteLibrary {
  public:
    // `font` draws glyph layers; may be null.
    explicit SpriteLibrary(Renderer& renderer, std::shared_ptr<Font> font = nullptr);

    // Adds the sheet's sprites (same names replace earlier ones). False when the file is missing or malformed
    // (logged); the library keeps what it had.
    bool loadSheetFile(const std::string& path);
    bool loadSheetText(std::string_view json, std::string_view source);
    // The usual set-up: <root>/common/sprites.json then <root>/<game>/sprites.json, with PNG overrides
    // looked up in <root>/<game>/ then <root>/common/. An empty game loads only the common sheet.
    void loadGame(const std::string& resourceRoot, const std::string& game);
    void addImageFolder(const std::string& folder);
    // Keeps large bakes on disk between runs (off until a folder is given).
    void setBakeCacheFolder(const std::filesystem::path& folder) { bakeCache_.setFolder(folder); }

    bool has(std::string_view name) const;
    // Size in units the sprite is designed at; 64 x 64 for unknown names.
    Vec2 nativeSize(std::string_view name) const;
    // Baked at width x height pixels. An unknown name logs once and gives the placeholder (a plain grey
    // rounded square) so a typo shows on screen without stopping the game. Null only for a size <= 0.
    TextureRef get(std::string_view name, int width, int height);
    TextureRef get(std::string_view name);  // at its native size
    const SpriteDesc* find(std::string_view name) const;
    std::vector<std::string> names() const;

    // Bakes done so far (cache misses); tests and the profiler read it.
    size_t bakeCount() const { return bakeCount_; }
    void clearCache();

  private:
    TextureRef pngOverride(const std::string& name);

    Renderer& renderer_;
    std::shared_ptr<Font> font_;
    SpriteSheet sheet_;
    std::vector<std::string> imageFolders_;
    std::unordered_map<std::string, TextureRef> baked_;
    std::unordered_map<std::string, TextureRef> pngs_;  // null entry: no PNG for that name
    std::unordered_set<std::string> reportedMissing_;
    size_t bakeCount_ = 0;
    std::string keyScratch_;
    BakeCache bakeCache_;
    uint64_t sheetFingerprint_ = 0;  // of every sheet text loaded, in order
};

}  // namespace eng
