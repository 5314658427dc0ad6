// Asset bundle archives: outside bytes as a bundle file, opened and every entry read.
#include <fstream>

#include "engine/core/asset_bundle.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const auto file = fuzz::scratch() / "archive.bundle";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (auto bundle = eng::AssetBundle::open(file)) {
        for (const auto& name : bundle->entryNames()) (void)bundle->loadBytes(name);
        (void)bundle->loadBytes("missing");
    }
    return 0;
}
