/*
 * Finds named sprites in two sheets, one shared and one for the current game, and hands out
 * textures at an exact pixel size. A request tries the textures already made, then a PNG that
 * replaces the sprite, then the bake cache on disk, and bakes from the description last. Finished
 * bakes wait in a pending list until flushBakeCache() writes them out. Sheets are folded into
 * fingerprints as they load, so changed text leads to other cache entries. Shared sheets must load
 * before a game's, whose parsing draws on them.
 */
#include "engine/gfx/sprite_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/checked_number.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/software_blit.h"
#include "engine/gfx/sprite_baker.h"

namespace eng {
namespace {
// Stands in for names no sheet holds. The layer keeps the default Rect shape and full box; as
// lengths scale with the sprite, the corner radius of 8 on the native 64 x 64 becomes 16 when
// baked at 128 x 128.
const SpriteDesc& placeholder() {
    static const SpriteDesc desc = [] {
        SpriteDesc d;
        d.name = "placeholder";
        Layer layer;
        layer.shape.cornerRadius = 8;
        layer.fill.color = Color{0.55f, 0.55f, 0.6f, 1};
        d.layers.push_back(layer);
        return d;
    }();
    return desc;
}

// One counter serves every library in the process, so two libraries never share a number. Relaxed
// order is enough because only uniqueness matters; no other data is published through it.
uint64_t nextGeneration() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

SpriteLibrary::SpriteLibrary(Renderer& renderer, std::shared_ptr<Font> font)
    : renderer_(renderer), font_(std::move(font)), generation_(nextGeneration()) {}

// Bakes still pending would otherwise be lost and painted again next run.
SpriteLibrary::~SpriteLibrary() {
    flushBakeCache();
}

// Writes the pending bakes and empties the list. get() only queues them, which keeps file writing
// out of the call that needs the texture.
void SpriteLibrary::flushBakeCache() {
    // Once a run, after the first frame is out: what earlier runs left is cleared off the start's path.
    if (!bakeCacheTidied_) {
        bakeCacheTidied_ = true;
        bakeCache_.tidy();
    }
    for (const PendingBake& pending : pendingBakes_) {
        if (!pending.opaqueTexture) {
            // An opaque bake kept no picture of its own, since its words moved into the texture;
            // they are read back from the texture's software copy. Without such a copy nothing is
            // stored, and the sprite is simply baked again another time.
            bakeCache_.store(pending.fingerprint, pending.picture);
        } else if (const gfx_detail::SoftwareCopy* copy = pending.opaqueTexture->softwareCopy()) {
            bakeCache_.storeOpaque(pending.fingerprint, copy->pixels.data(), copy->width, copy->height);
        }
    }
    pendingBakes_.clear();
}

bool SpriteLibrary::loadSheetFile(const std::string& path) {
    auto read = readFile(path);
    if (!read) {
        logWarn("sprites: no sheet: ", read.error);
        return false;
    }
    return loadSheetText(*read.bytes, path);
}

// Adds a sheet to the shared ones. The parser also gets what is already shared, so a later sheet
// can build on an earlier one. A text yielding neither sprites nor icons returns false and leaves
// sheets, fingerprint and textures untouched.
bool SpriteLibrary::loadSheetText(std::string_view json, std::string_view source) {
    SpriteSheet sheet = parseSpriteSheet(json, source, &shared_);
    if (sheet.sprites.empty() && sheet.icons.empty()) return false;
    shared_.merge(std::move(sheet));
    sharedFingerprint_ = BakeCache::fingerprint(sharedFingerprint_, json);
    clearCache();
    return true;
}

// The order matters: setGame() needs resourceRoot_ to find the folder and parses the game's sheet
// against the shared one. A missing common sheet is only logged. The folder check keeps a second
// call from listing the common folder twice.
void SpriteLibrary::loadGame(const std::string& resourceRoot, const std::string& game) {
    namespace fs = std::filesystem;
    resourceRoot_ = resourceRoot;
    fs::path common = fs::path(resourceRoot) / "common";
    loadSheetFile((common / "sprites.json").string());
    if (std::find(imageFolders_.begin(), imageFolders_.end(), common.string()) == imageFolders_.end())
        addImageFolder(common.string());
    setGame(game);
}

// Returns to the shared sheets alone. PNG lookups go too, because a bare name may have resolved to
// a file in the old game's folder.
void SpriteLibrary::dropGame() {
    gameSheet_ = {};
    game_.clear();
    gamePrefix_.clear();
    gameImageFolder_.clear();
    gameFingerprint_ = 0;
    pngs_.clear();
    clearCache();
}

// Naming the current game again does nothing, so its files are not reread. An empty name just
// drops the game.
void SpriteLibrary::setGame(const std::string& game) {
    if (game == game_) return;
    dropGame();
    if (game.empty()) return;
    namespace fs = std::filesystem;
    if (resourceRoot_.empty()) {
        // No resource folder yet (sheets given as text): only the namespace changes.
        game_ = game;
        gamePrefix_ = game + "/";
        return;
    }
    fs::path folder = fs::path(resourceRoot_) / game;
    if (auto text = readFile(folder / "sprites.json")) {
        // Must come before the area sheets: it calls dropGame(), which would wipe anything merged
        // earlier.
        setGameSheetText(game, *text.bytes, (folder / "sprites.json").string());
    } else {
        game_ = game;
        gamePrefix_ = game + "/";
    }
    // A large game splits its sheet by area (sprites_<area>.json): they join the game's sheet, in name order,
    // so they are read only while that game runs.
    std::vector<fs::path> areas;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("sprites_") && name.ends_with(".json")) areas.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same merge order and the same fingerprint
    // on each run.
    std::sort(areas.begin(), areas.end());
    for (const fs::path& area : areas) {
        auto text = readFile(area);
        if (!text) continue;
        gameSheet_.merge(parseSpriteSheet(*text.bytes, area.string(), &shared_));
        gameFingerprint_ = BakeCache::fingerprint(gameFingerprint_, *text.bytes);
    }
    // Set last because setGameSheetText() clears it through dropGame().
    gameImageFolder_ = folder.string();
}

// The game is switched even when the result is false, which only says that the text held no
// sprites. The game's name goes into the fingerprint along with the text.
bool SpriteLibrary::setGameSheetText(const std::string& game, std::string_view json,
                                     std::string_view source) {
    dropGame();
    game_ = game;
    gamePrefix_ = game + "/";
    gameSheet_ = parseSpriteSheet(json, source, &shared_);
    gameFingerprint_ = BakeCache::fingerprint(BakeCache::fingerprint(0, game), json);
    return !gameSheet_.sprites.empty();
}

// Folders are searched in the order added, so an earlier one wins. Remembered misses must be
// forgotten, as the new folder may hold those files.
void SpriteLibrary::addImageFolder(const std::string& folder) {
    imageFolders_.push_back(folder);
    pngs_.clear();
    clearCache();
}

// With a game "chess", "chess/king" looks for "king" in the game's sheet only, while a bare "king"
// tries the game first and then the shared sheet. plainName is a view into the caller's string,
// and desc points into a sheet, so neither may be kept past a change to its source.
SpriteLibrary::Lookup SpriteLibrary::lookup(std::string_view name) const {
    Lookup out;
    out.plainName = name;
    if (name.starts_with(kCommonPrefix)) {
        out.plainName = name.substr(kCommonPrefix.size());
        out.sharedOnly = true;
    } else if (!gamePrefix_.empty() && name.starts_with(gamePrefix_)) {
        out.plainName = name.substr(gamePrefix_.size());
        out.gameOnly = true;
    }
    if (!out.sharedOnly) {
        if (auto it = gameSheet_.sprites.find(out.plainName); it != gameSheet_.sprites.end()) {
            out.desc = &it->second;
            return out;
        }
    }
    if (!out.gameOnly) {
        if (auto it = shared_.sprites.find(out.plainName); it != shared_.sprites.end())
            out.desc = &it->second;
    }
    return out;
}

bool SpriteLibrary::has(std::string_view name) const {
    return find(name) != nullptr;
}

const SpriteDesc* SpriteLibrary::find(std::string_view name) const {
    return lookup(name).desc;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, desc] : shared_.sprites) out.push_back(name);
    for (const auto& [name, desc] : gameSheet_.sprites)
        if (!shared_.sprites.contains(name)) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

// A replacing PNG decides the size before the sheet does. Looking for it may load the file and
// fill pngs_, hence the cast in a const method.
Vec2 SpriteLibrary::nativeSize(std::string_view name) const {
    auto& self = const_cast<SpriteLibrary&>(*this);
    if (TextureRef png = self.pngOverride(name))
        return {static_cast<float>(png->width()), static_cast<float>(png->height())};
    const SpriteDesc* desc = find(name);
    return desc ? desc->nativeSize : placeholder().nativeSize;
}

// Results are remembered under the full name, prefix included, and so are misses, so the disk is
// searched once per name until pngs_ is cleared. A file that fails to load or gives no texture
// lets the next folder try.
TextureRef SpriteLibrary::pngOverride(std::string_view name) {
    if (imageFolders_.empty() && gameImageFolder_.empty()) return nullptr;
    std::string key(name);
    if (auto it = pngs_.find(key); it != pngs_.end()) return it->second;
    Lookup where = lookup(name);
    std::vector<std::string_view> folders;
    if (!where.sharedOnly && !gameImageFolder_.empty()) folders.push_back(gameImageFolder_);
    if (!where.gameOnly)
        for (const auto& folder : imageFolders_) folders.push_back(folder);
    TextureRef found;
    for (std::string_view folder : folders) {
        std::error_code ec;
        std::filesystem::path path = std::filesystem::path(folder) / (std::string(where.plainName) + ".png");
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        Image image = loadImageFile(path.string());
        if (!image.empty()) found = renderer_.createTexture(image);
        if (found) break;
    }
    pngs_.emplace(std::move(key), found);
    return found;
}

TextureRef SpriteLibrary::get(std::string_view name) {
    Vec2 size = nativeSize(name);
    return get(name, roundedInteger(size.x), roundedInteger(size.y));
}

// The size is limited before the key is built, so oversized requests that shrink to the same size
// share one texture. A PNG is returned at its own size whatever was asked.
TextureRef SpriteLibrary::get(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // A size from damaged data would bake a picture larger than memory; it draws stretched instead.
    const int askedWidth = width;
    const int askedHeight = height;
    width = std::min(width, kMaxBakeExtent);
    height = std::min(height, kMaxBakeExtent);
    if (!bakesAsAsked(width, height)) {
        const long pixels = static_cast<long>(width) * height;
        const long frame = static_cast<long>(renderer_.frameWidth()) * renderer_.frameHeight();
        const long most = kMaxBakeScreens * std::max(kSmallestScreenPixels, frame);
        if (pixels > most) {
            // Area grows with the square of the sides, so the root keeps the proportions: at four
            // times the limit, sqrt(1/4) = 0.5 halves each side. The max() calls stop a very thin
            // picture from reaching zero.
            const double shrink = std::sqrt(static_cast<double>(most) / static_cast<double>(pixels));
            width = std::max(1, static_cast<int>(width * shrink));
            height = std::max(1, static_cast<int>(height * shrink));
        }
    }
    const bool oversize = width != askedWidth || height != askedHeight;
    // Reusing one string spares building a new one on each repeated request; the key is copied
    // only on a miss.
    keyScratch_.assign(name);
    keyScratch_ += '@';
    keyScratch_ += std::to_string(width);
    keyScratch_ += 'x';
    keyScratch_ += std::to_string(height);
    if (auto it = baked_.find(keyScratch_); it != baked_.end()) return it->second;

    std::string key = keyScratch_;
    if (oversize)
        logWarn("sprites: \"", name, "\" asked for a ", askedWidth, " x ", askedHeight,
                " picture, larger than any screen shows; baked at ", width, " x ", height);
    TextureRef texture = pngOverride(name);
    if (!texture) {
        Lookup where = lookup(name);
        const SpriteDesc* desc = where.desc;
        // A game's sprite may use the shared sheet's templates and icons, so it depends on both texts.
        auto inGame = gameSheet_.sprites.find(where.plainName);
        // Compares addresses, not just names: a shared-prefixed name can resolve to the shared
        // sheet while the game holds a sprite of the same name.
        bool fromGame = desc && inGame != gameSheet_.sprites.end() && &inGame->second == desc;
        if (!desc) {
            // insert() reports true only the first time, so a missing name is logged once, not for
            // each size.
            if (reportedMissing_.insert(std::string(name)).second)
                logWarn("sprites: no sprite named \"", name, "\"; drawing a placeholder");
            desc = &placeholder();
        }
        bool worthAFile = static_cast<long>(width) * height >= BakeCache::kMinPixels && bakeCache_.enabled();
        uint64_t fingerprint =
            worthAFile ? BakeCache::fingerprint(
                             fromGame ? sharedFingerprint_ ^ gameFingerprint_ : sharedFingerprint_, key)
                       : 0;
        std::optional<BakeCache::Entry> cached =
            worthAFile ? bakeCache_.loadEntry(fingerprint, width, height) : std::nullopt;
        if (cached && cached->opaque) {
            texture = renderer_.createOpaqueTexture(std::move(cached->argb), width, height);
        } else if (cached) {
            texture = renderer_.createTexture(cached->straight);
        } else {
            ++bakeCount_;
            BakedPicture baked = bakeSpriteForRenderer(*desc, width, height, font_.get());
            // An opaque picture is painted straight into its texture's words, which are also its entry's.
            texture = baked.opaque ? renderer_.createOpaqueTexture(std::move(baked.argb), width, height)
                                   : renderer_.createTexture(baked.straight);
            if (worthAFile && texture) {
                if (baked.opaque)
                    pendingBakes_.push_back({fingerprint, texture, {}});
                else
                    pendingBakes_.push_back({fingerprint, nullptr, std::move(baked.straight)});
            }
        }
    }
    // A null texture is stored as well, so a failed creation is not retried until clearCache().
    baked_.emplace(std::move(key), texture);
    return texture;
}

// The new generation number marks textures handed out earlier as outdated. Pending bakes stay
// queued with their own texture references and fingerprints, so they can still be written.
void SpriteLibrary::clearCache() {
    baked_.clear();
    generation_ = nextGeneration();
}

}  // namespace eng
