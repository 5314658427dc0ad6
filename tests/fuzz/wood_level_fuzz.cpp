// Save-the-wood level files: outside text read as a file of boards, each board as a level, and the text
// itself as one board.
#include "blockmodes/savewood/rules/wood_level.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    const savewood::LevelFile file = savewood::parseLevelFile(text, "fuzz levels");
    for (const std::string& board : file.boards) {
        const savewood::LevelParse level = savewood::parseLevel(board);
        if (level.ok()) (void)savewood::levelText(level.woods);
    }
    (void)savewood::parseLevel(text);
    return 0;
}
