// Picture-puzzle level files: outside text read as a level and written back.
#include "blockmodes/picturepuzzle/rules/puzzle_level.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    if (auto level = puzzle::parseLevel(fuzz::text(data, size), "fuzz level"))
        (void)puzzle::levelToJson(*level);
    return 0;
}
