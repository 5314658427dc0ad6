#include "engine/gfx/bake_cache.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr char kMagic[8] = {'P', 'B', 'B', 'A', 'K', 'E', '1', '\n'};
// Bump when the painter changes what it draws, so old pictures are not reused.
constexpr uint64_t kPainterVersion = 1;
}  // namespace

void BakeCache::setFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        logWarn("sprites: bake cache folder ", folder_.string(), " unusable (", ec.message(),
                "); painting every start");
        folder_.clear();
    }
}

uint64_t BakeCache::fingerprint(uint64_t seed, std::string_view text) {
    // FNV-1a over the text, chained from the seed.
    uint64_t hash = seed ^ 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::filesystem::path BakeCache::fileFor(uint64_t fingerprint) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bake",
                  static_cast<unsigned long long>(fingerprint ^ kPainterVersion));
    return folder_ / name;
}

std::optional<Image> BakeCache::load(uint64_t fingerprint, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return std::nullopt;
    std::ifstream in(fileFor(fingerprint), std::ios::binary);
    if (!in) return std::nullopt;
    char magic[8];
    int32_t size[2];
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        !in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] != width || size[1] != height)
        return std::nullopt;
    Image image(width, height);
    if (!in.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size())))
        return std::nullopt;
    return image;
}

void BakeCache::store(uint64_t fingerprint, const Image& image) const {
    if (!enabled() || image.empty()) return;
    auto target = fileFor(fingerprint);
    auto temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        int32_t size[2] = {image.width, image.height};
        out.write(kMagic, sizeof kMagic);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(image.rgba.data()),
                  static_cast<std::streamsize>(image.rgba.size()));
        if (!out) {
            logWarn("sprites: cannot write bake cache entry ", temporary.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace eng
