#include "engine/gfx/bake_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace eng {

namespace {
// 4: a kind field (opaque words or straight RGBA) and a Fletcher checksum.
constexpr char kMagic[8] = {'P', 'B', 'B', 'A', 'K', 'E', '4', '\n'};
constexpr uint32_t kStraightRgba = 0, kOpaqueArgb = 1;

struct Header {
    char magic[8];
    int32_t width, height;
    uint32_t kind, reserved;
    uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

// Entries are written without a sync (a lost one is only a repaint), so a power cut can leave one of the
// right size holding other bytes (zeros, or an older file's): every entry carries a checksum of its pixels.
// It is a Fletcher sum over 64-bit words in four lanes, two at a time in SSE2 registers, then mixed: a
// changed, zeroed or moved word changes it, and it costs a fraction of the read.
uint64_t pixelChecksum(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint64_t sum[4] = {0, 0, 0, 0}, ofSums[4] = {0, 0, 0, 0};
    std::size_t i = 0;
#if defined(__x86_64__)
    __m128i a0 = _mm_setzero_si128(), a1 = a0, b0 = a0, b1 = a0;
    for (; i + 32 <= size; i += 32) {
        a0 = _mm_add_epi64(a0, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)));
        a1 = _mm_add_epi64(a1, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 16)));
        b0 = _mm_add_epi64(b0, a0);
        b1 = _mm_add_epi64(b1, a1);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), a0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sum + 2), a1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ofSums), b0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ofSums + 2), b1);
#else
    for (; i + 32 <= size; i += 32) {
        uint64_t words[4];
        std::memcpy(words, bytes + i, 32);
        for (int k = 0; k < 4; ++k) sum[k] += words[k], ofSums[k] += sum[k];
    }
#endif
    auto mix = [](uint64_t hash, uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        return hash ^ (hash >> 32);
    };
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    for (int k = 0; k < 4; ++k) hash = mix(mix(hash, sum[k]), ofSums[k]);
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}
// Bump when the painter changes what it draws, so old pictures are not reused.
constexpr uint64_t kPainterVersion = 3;  // 2: glyph shadows only under their ink; 3: polygons of their points

bool readAll(int in, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(in, at, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}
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

std::optional<BakeCache::Entry> BakeCache::loadEntry(uint64_t fingerprint, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return std::nullopt;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The pixels are read straight into the picture: a full-screen entry is megabytes, and a copy through
    // a buffer of the whole file cost as much again at start-up.
    const std::filesystem::path file = fileFor(fingerprint);
    // Non-blocking, so that a pipe of that name cannot hang the start; only a regular file of the exact
    // size is read.
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return std::nullopt;
    std::optional<Entry> entry;
    struct stat facts {};
    Header head{};
    if (::fstat(in, &facts) == 0 && S_ISREG(facts.st_mode) &&
        static_cast<std::uint64_t>(facts.st_size) == sizeof head + pixels &&
        readAll(in, &head, sizeof head) && std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 &&
        head.width == width && head.height == height &&
        (head.kind == kStraightRgba || head.kind == kOpaqueArgb)) {
        entry.emplace();
        entry->opaque = head.kind == kOpaqueArgb;
        void* into = nullptr;
        if (entry->opaque) {
            entry->argb = gfx_detail::PixelBuffer(static_cast<std::size_t>(width) * height);
            into = entry->argb.data();
        } else {
            entry->straight = Image(width, height);
            into = entry->straight.rgba.data();
        }
        if (!readAll(in, into, pixels)) {
            entry.reset();
        } else if (pixelChecksum(into, pixels) != head.checksum) {
            logWarn("sprites: bake cache entry ", file.filename().string(), " is damaged; painting again");
            entry.reset();
        } else {
            ::futimens(in, nullptr);  // used: kept longest by tidy()
        }
    }
    ::close(in);
    return entry;
}

std::optional<Image> BakeCache::load(uint64_t fingerprint, int width, int height) const {
    auto entry = loadEntry(fingerprint, width, height);
    if (!entry) return std::nullopt;
    if (!entry->opaque) return std::move(entry->straight);
    Image image(width, height);
    for (std::size_t i = 0; i < entry->argb.size(); ++i) {
        const uint32_t word = entry->argb[i];
        uint8_t* out = &image.rgba[i * 4];
        out[0] = static_cast<uint8_t>(word >> 16), out[1] = static_cast<uint8_t>(word >> 8);
        out[2] = static_cast<uint8_t>(word), out[3] = static_cast<uint8_t>(word >> 24);
    }
    return image;
}

void BakeCache::store(uint64_t fingerprint, const Image& image) const {
    if (image.empty()) return;
    write(fingerprint, image.rgba.data(), image.width, image.height, false);
}

void BakeCache::storeOpaque(uint64_t fingerprint, const uint32_t* argb, int width, int height) const {
    if (!argb || width <= 0 || height <= 0) return;
    write(fingerprint, argb, width, height, true);
}

void BakeCache::write(uint64_t fingerprint, const void* pixels, int width, int height, bool opaque) const {
    if (!enabled()) return;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    Header head{};
    std::memcpy(head.magic, kMagic, sizeof kMagic);
    head.width = width;
    head.height = height;
    head.kind = opaque ? kOpaqueArgb : kStraightRgba;
    head.checksum = pixelChecksum(pixels, size);
    // A failed entry is only a repaint at the next start; the helper leaves nothing behind on the disk.
    auto written = writeFileAtomic(fileFor(fingerprint),
                                   {std::string_view(reinterpret_cast<const char*>(&head), sizeof head),
                                    std::string_view(static_cast<const char*>(pixels), size)},
                                   Durability::Unsynced);
    if (!written) logWarn("sprites: cannot write bake cache entry ", written.error);
}

void BakeCache::tidy(std::uintmax_t keptBytes) const {
    if (!enabled()) return;
    namespace fs = std::filesystem;
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Kept> entries;
    std::uintmax_t total = 0;
    const fs::file_time_type strayBefore = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        const fs::file_time_type when = it->last_write_time(fileError);
        if (fileError) continue;
        if (name.find(".bake.tmp-") != std::string::npos) {
            if (when < strayBefore) fs::remove(path, fileError);
            continue;
        }
        if (path.extension() != ".bake") continue;
        const std::uintmax_t bytes = it->file_size(fileError);
        if (fileError) continue;
        entries.push_back({when, bytes, path});
        total += bytes;
    }
    if (ec) logWarn("sprites: cannot list the bake cache ", folder_.string(), ": ", ec.message());
    if (total <= keptBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    std::size_t removed = 0;
    for (const Kept& entry : entries) {
        if (total <= keptBytes) break;
        std::error_code fileError;
        if (fs::remove(entry.path, fileError)) {
            total -= entry.bytes;
            ++removed;
        }
    }
    logInfo("sprites: bake cache over ", keptBytes >> 20, " MB; removed the ", removed,
            " entries least recently used");
}

}  // namespace eng
