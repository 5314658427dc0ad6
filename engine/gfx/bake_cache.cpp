#include "engine/gfx/bake_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace eng {

namespace {
constexpr char kMagic[8] = {'P', 'B', 'B', 'A', 'K', 'E', '2', '\n'};

// Entries are written without a sync (a lost one is only a repaint), so a power cut can leave one of the
// right size holding other bytes: every entry carries a checksum of its pixels, eight bytes a step.
uint64_t pixelChecksum(const uint8_t* bytes, std::size_t size) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}
// Bump when the painter changes what it draws, so old pictures are not reused.
constexpr uint64_t kPainterVersion = 3;  // 2: glyph shadows only under their ink; 3: polygons of their points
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
    constexpr std::size_t header = sizeof kMagic + 2 * sizeof(int32_t) + sizeof(uint64_t);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The pixels are read straight into the picture: a full-screen entry is megabytes, and a copy through
    // a buffer of the whole file cost as much again at start-up.
    const std::filesystem::path file = fileFor(fingerprint);
    // Non-blocking, so that a pipe of that name cannot hang the start; only a regular file of the exact
    // size is read.
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return std::nullopt;
    auto readAll = [in](void* into, std::size_t size) {
        auto* at = static_cast<char*>(into);
        while (size > 0) {
            const ssize_t got = ::read(in, at, size);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            at += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    };
    std::optional<Image> image;
    struct stat facts {};
    char head[header];
    if (::fstat(in, &facts) == 0 && S_ISREG(facts.st_mode) &&
        static_cast<std::uint64_t>(facts.st_size) == header + pixels && readAll(head, header) &&
        std::memcmp(head, kMagic, sizeof kMagic) == 0) {
        int32_t size[2];
        std::memcpy(size, head + sizeof kMagic, sizeof size);
        uint64_t checksum;
        std::memcpy(&checksum, head + sizeof kMagic + sizeof size, sizeof checksum);
        if (size[0] == width && size[1] == height) {
            image.emplace(width, height);
            if (!readAll(image->rgba.data(), pixels)) {
                image.reset();
            } else if (pixelChecksum(image->rgba.data(), pixels) != checksum) {
                logWarn("sprites: bake cache entry ", file.filename().string(),
                        " is damaged; painting again");
                image.reset();
            }
        }
    }
    ::close(in);
    return image;
}

void BakeCache::store(uint64_t fingerprint, const Image& image) const {
    if (!enabled() || image.empty()) return;
    int32_t size[2] = {image.width, image.height};
    std::string bytes;
    const uint64_t checksum = pixelChecksum(image.rgba.data(), image.rgba.size());
    bytes.reserve(sizeof kMagic + sizeof size + sizeof checksum + image.rgba.size());
    bytes.append(kMagic, sizeof kMagic);
    bytes.append(reinterpret_cast<const char*>(size), sizeof size);
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    bytes.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    // A failed entry is only a repaint at the next start; the helper leaves nothing behind on the disk.
    auto written = writeFileAtomic(fileFor(fingerprint), bytes, Durability::Unsynced);
    if (!written) logWarn("sprites: cannot write bake cache entry ", written.error);
}

}  // namespace eng
