// Bubble level and configuration files: outside text read as a level file (each record checked and its
// board split into rows), as one level, and as each configuration file of the game.
#include "bubble/rules/level_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    if (auto file = bubble::parseLevelFile(text, "fuzz levels"))
        for (const auto& [name, level] : *file) {
            (void)bubble::levelFault(level);
            (void)bubble::boardRows(level.data);
        }
    (void)bubble::loadLevel(text, 1, "fuzz level");
    (void)bubble::parseGameSystemConfig(text);
    (void)bubble::parseSuccessBoxConfig(text);
    (void)bubble::parseShopConfig(text);
    (void)bubble::parseComboAward(text);
    (void)bubble::parseAddUpTreasureBoxConfig(text);
    (void)bubble::parseBossLv(text);
    return 0;
}
