#include "engine/gfx/sprite_library.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_baker.h"

namespace eng {
namespace {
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
}  // namespace

SpriteLibrary::SpriteLibrary(Renderer& renderer, std::shared_ptr<Font> font)
    : renderer_(renderer), font_(std::move(font)) {}

bool SpriteLibrary::loadSheetFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        logWarn("sprites: no sheet at ", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return loadSheetText(text.str(), path);
}

bool SpriteLibrary::loadSheetText(std::string_view json, std::string_view source) {
    SpriteSheet sheet = parseSpriteSheet(json, source);
    if (sheet.sprites.empty()) return false;
    sheet_.merge(std::move(sheet));
    sheetFingerprint_ = BakeCache::fingerprint(sheetFingerprint_, json);
    clearCache();
    return true;
}

void SpriteLibrary::loadGame(const std::string& resourceRoot, const std::string& game) {
    namespace fs = std::filesystem;
    fs::path root(resourceRoot);
    loadSheetFile((root / "common" / "sprites.json").string());
    if (!game.empty()) {
        std::error_code ec;
        fs::path gameSheet = root / game / "sprites.json";
        if (fs::exists(gameSheet, ec)) loadSheetFile(gameSheet.string());
        addImageFolder((root / game).string());
    }
    addImageFolder((root / "common").string());
}

void SpriteLibrary::addImageFolder(const std::string& folder) {
    imageFolders_.push_back(folder);
    pngs_.clear();
    baked_.clear();
}

bool SpriteLibrary::has(std::string_view name) const {
    return find(name) != nullptr;
}

const SpriteDesc* SpriteLibrary::find(std::string_view name) const {
    auto it = sheet_.sprites.find(name);
    return it == sheet_.sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, desc] : sheet_.sprites) out.push_back(name);
    return out;
}

Vec2 SpriteLibrary::nativeSize(std::string_view name) const {
    auto& self = const_cast<SpriteLibrary&>(*this);
    if (TextureRef png = self.pngOverride(std::string(name)))
        return {static_cast<float>(png->width()), static_cast<float>(png->height())};
    const SpriteDesc* desc = find(name);
    return desc ? desc->nativeSize : placeholder().nativeSize;
}

TextureRef SpriteLibrary::pngOverride(const std::string& name) {
    if (imageFolders_.empty()) return nullptr;
    if (auto it = pngs_.find(name); it != pngs_.end()) return it->second;
    TextureRef found;
    for (const auto& folder : imageFolders_) {
        std::error_code ec;
        std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        Image image = loadImageFile(path.string());
        if (!image.empty()) found = renderer_.createTexture(image);
        if (found) break;
    }
    pngs_.emplace(name, found);
    return found;
}

TextureRef SpriteLibrary::get(std::string_view name) {
    Vec2 size = nativeSize(name);
    return get(name, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

TextureRef SpriteLibrary::get(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    keyScratch_.assign(name);
    keyScratch_ += '@';
    keyScratch_ += std::to_string(width);
    keyScratch_ += 'x';
    keyScratch_ += std::to_string(height);
    if (auto it = baked_.find(keyScratch_); it != baked_.end()) return it->second;

    std::string key = keyScratch_;
    TextureRef texture = pngOverride(std::string(name));
    if (!texture) {
        const SpriteDesc* desc = find(name);
        if (!desc) {
            if (reportedMissing_.insert(std::string(name)).second)
                logWarn("sprites: no sprite named \"", name, "\"; drawing a placeholder");
            desc = &placeholder();
        }
        bool worthAFile = static_cast<long>(width) * height >= BakeCache::kMinPixels && bakeCache_.enabled();
        uint64_t fingerprint = worthAFile ? BakeCache::fingerprint(sheetFingerprint_, key) : 0;
        std::optional<Image> picture =
            worthAFile ? bakeCache_.load(fingerprint, width, height) : std::nullopt;
        if (!picture) {
            ++bakeCount_;
            picture = bakeSprite(*desc, width, height, font_.get());
            if (worthAFile) bakeCache_.store(fingerprint, *picture);
        }
        texture = renderer_.createTexture(*picture);
    }
    baked_.emplace(std::move(key), texture);
    return texture;
}

void SpriteLibrary::clearCache() {
    baked_.clear();
}

}  // namespace eng
