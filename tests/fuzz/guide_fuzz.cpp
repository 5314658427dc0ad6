// Tutorial guide files: outside text as the classic guide and the save-the-wood guide, read as the games
// read them at start.
#include <fstream>

#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/savewood/savewood_game_ui.h"
#include "engine/core/world.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const auto root = fuzz::scratch() / "guides";
    for (const char* game : {"Q5_BNormal", "Q5_BSaveWood"}) {
        std::filesystem::create_directories(root / game / "config");
        std::ofstream(root / game / "config" / "guide.json", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::World world(root);
    Q5_BNormal_GuideMgr classicGuide;
    classicGuide.init("normal");
    classicGuide.init("bomb");
    Q5_BSaveWood_GameUI wood;
    wood.guideTxt = "Q5_BSaveWood/config/guide";
    wood.initGuide();
    return 0;
}
