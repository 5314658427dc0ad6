#pragma once
// Sprites by name, as textures baked at the exact pixel size they are drawn at (cached by name and size).
//
// Two namespaces: the shared sheets (resources/common/sprites.json and any loaded with loadSheetFile/Text,
// merged in load order) and the current game's sheet (resources/<Game>/sprites.json, joined by the game's
// area sheets resources/<Game>/sprites_<area>.json in name order), swapped by setGame().
// A plain name looks in the game's sheet first, then the shared one; "common/name" names only the shared
// sprite and "<Game>/name" only the current game's. The game's sheet may use the shared sheet's colours,
// templates and icons.
//
// A PNG named <folder>/<sprite name>.png wins over the sheet (the game's folder first, then the shared
// image folders); it is drawn scaled by the renderer, and its native size is the file's size.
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
    static constexpr std::string_view kCommonPrefix = "common/";
    // The widest and tallest bake; larger requests bake at this size.
    static constexpr int kMaxBakeExtent = 4096;
    // No bake holds more pixels than this many screens (and never fewer than this many 720x1280 screens): the
    // largest sprite a screen shows is its full-screen background, and a size from damaged data would
    // otherwise spend seconds baking pictures nobody sees whole. Larger requests bake smaller, same aspect,
    // and draw stretched.
    static constexpr long kMaxBakeScreens = 2;
    static constexpr long kSmallestScreenPixels = 720L * 1280;
    // Whether a bake of this size is made as asked on any screen (no side or area cap applies).
    static constexpr bool bakesAsAsked(int width, int height) {
        return width <= kMaxBakeExtent && height <= kMaxBakeExtent &&
               static_cast<long>(width) * height <= kMaxBakeScreens * kSmallestScreenPixels;
    }

    // `font` draws glyph layers; may be null.
    explicit SpriteLibrary(Renderer& renderer, std::shared_ptr<Font> font = nullptr);
    // Writes the bake-cache entries still waiting (see flushBakeCache).
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Adds the sheet's sprites to the shared namespace (same names replace earlier ones). False when the
    // file is missing or malformed (logged); the library keeps what it had.
    bool loadSheetFile(const std::string& path);
    bool loadSheetText(std::string_view json, std::string_view source);
    // The usual set-up: <root>/common/sprites.json (with <root>/common/ as an image folder), then
    // setGame(game). An empty game loads only the common sheet.
    void loadGame(const std::string& resourceRoot, const std::string& game);
    // Unloads the current game's sheet and loads <root>/<game>/sprites.json when there is one (a game
    // without a sheet of its own is fine). The same game again does nothing; an empty name only unloads.
    void setGame(const std::string& game);
    // A game sheet from text, replacing the current one (tests and tools).
    bool setGameSheetText(const std::string& game, std::string_view json, std::string_view source);
    const std::string& game() const { return game_; }
    void addImageFolder(const std::string& folder);
    // Keeps large bakes on disk between runs (off until a folder is given). A new bake's entry waits in
    // memory until flushBakeCache(), so painting a screen never waits for the disk; the program flushes
    // once each frame is out. Each entry is written whole under a temporary name and renamed, so a kill
    // at any moment leaves either the entry or nothing (and the next start paints it again).
    void setBakeCacheFolder(const std::filesystem::path& folder) { bakeCache_.setFolder(folder); }
    void flushBakeCache();
    size_t pendingBakeCacheEntries() const { return pendingBakes_.size(); }

    bool has(std::string_view name) const;
    // Size in units the sprite is designed at; 64 x 64 for unknown names.
    Vec2 nativeSize(std::string_view name) const;
    // Baked at width x height pixels. An unknown name logs once and gives the placeholder (a plain grey
    // rounded square) so a typo shows on screen without stopping the game. Null only for a size <= 0.
    TextureRef get(std::string_view name, int width, int height);
    TextureRef get(std::string_view name);  // at its native size
    const SpriteDesc* find(std::string_view name) const;
    // Every name a plain lookup finds (game and shared), sorted.
    std::vector<std::string> names() const;
    const SpriteSheet& sharedSheet() const { return shared_; }
    const SpriteSheet& gameSheet() const { return gameSheet_; }

    // Bakes done so far (cache misses); tests and the profiler read it.
    size_t bakeCount() const { return bakeCount_; }
    void clearCache();
    // Changes whenever a name may give another texture than before (sheets loaded or swapped, image
    // folders added, the bakes dropped); never the same value for two libraries, so a caller may keep a
    // texture it got together with this number.
    uint64_t generation() const { return generation_; }

  private:
    struct Lookup {
        const SpriteDesc* desc = nullptr;
        std::string_view plainName;  // without a namespace prefix
        bool gameOnly = false, sharedOnly = false;
    };
    Lookup lookup(std::string_view name) const;
    TextureRef pngOverride(std::string_view name);
    void dropGame();

    Renderer& renderer_;
    std::shared_ptr<Font> font_;
    std::string resourceRoot_;
    SpriteSheet shared_;
    SpriteSheet gameSheet_;
    std::string game_;
    std::string gamePrefix_;  // "<game>/"
    std::string gameImageFolder_;
    std::vector<std::string> imageFolders_;
    std::unordered_map<std::string, TextureRef> baked_;
    std::unordered_map<std::string, TextureRef> pngs_;  // null entry: no PNG for that name
    std::unordered_set<std::string> reportedMissing_;
    size_t bakeCount_ = 0;
    uint64_t generation_ = 0;
    std::string keyScratch_;
    BakeCache bakeCache_;
    // A bake not yet on disk: an opaque one is written from its texture's pixels, the others from their
    // picture.
    struct PendingBake {
        uint64_t fingerprint = 0;
        TextureRef opaqueTexture;
        Image picture;
    };
    std::vector<PendingBake> pendingBakes_;
    bool bakeCacheTidied_ = false;
    uint64_t sharedFingerprint_ = 0;  // of every shared sheet text loaded, in order
    uint64_t gameFingerprint_ = 0;
};

}  // namespace eng
