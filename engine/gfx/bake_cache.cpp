#include "engine/gfx/bake_cache.h"

#include <cstdio>
#include <cstring>

#include "engine/core/file_io.h"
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
    constexpr std::size_t header = sizeof kMagic + 2 * sizeof(int32_t);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    auto read = readFile(fileFor(fingerprint), header + pixels);
    if (!read || read.bytes->size() != header + pixels) return std::nullopt;
    const char* bytes = read.bytes->data();
    int32_t size[2];
    std::memcpy(size, bytes + sizeof kMagic, sizeof size);
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0 || size[0] != width || size[1] != height)
        return std::nullopt;
    Image image(width, height);
    std::memcpy(image.rgba.data(), bytes + header, image.rgba.size());
    return image;
}

void BakeCache::store(uint64_t fingerprint, const Image& image) const {
    if (!enabled() || image.empty()) return;
    int32_t size[2] = {image.width, image.height};
    std::string bytes;
    bytes.reserve(sizeof kMagic + sizeof size + image.rgba.size());
    bytes.append(kMagic, sizeof kMagic);
    bytes.append(reinterpret_cast<const char*>(size), sizeof size);
    bytes.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    // A failed entry is only a repaint at the next start; the helper leaves nothing behind on the disk.
    auto written = writeFileAtomic(fileFor(fingerprint), bytes);
    if (!written) logWarn("sprites: cannot write bake cache entry ", written.error);
}

}  // namespace eng
