// Bake files: outside bytes as a cached picture, read back at the sizes a sprite asks for.
#include <cstdio>
#include <fstream>

#include "engine/gfx/bake_cache.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const auto dir = fuzz::scratch() / "bakes";
    std::filesystem::create_directories(dir);
    eng::BakeCache cache;
    cache.setFolder(dir);
    // Whatever file the cache names for this fingerprint, every file in the folder holds the input.
    constexpr std::uint64_t kFingerprint = 42;
    cache.store(kFingerprint, eng::Image(2, 2));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (auto [w, h] : {std::pair{2, 2}, std::pair{128, 128}, std::pair{1, 4096}})
        if (auto image = cache.load(kFingerprint, w, h)) (void)image->at(0, 0);
    return 0;
}
