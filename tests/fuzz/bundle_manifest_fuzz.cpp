// Asset bundle folders: outside text as the manifest of a folder holding a file and a sub-folder; opened
// and every entry read.
#include <fstream>

#include "engine/core/asset_bundle.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    static const auto folder = [] {
        auto path = fuzz::scratch() / "folder.bundle";
        std::filesystem::create_directories(path / "sub");
        std::ofstream(path / "a.txt") << "entry a";
        std::ofstream(path / "sub" / "b.bin") << "entry b";
        return path;
    }();
    std::ofstream(folder / eng::AssetBundle::kManifest, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (auto bundle = eng::AssetBundle::open(folder)) {
        for (const auto& name : bundle->entryNames()) (void)bundle->loadBytes(name);
    }
    return 0;
}
