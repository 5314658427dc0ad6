// Jewel level files: outside text read as a file of levels and as one level entry.
#include <nlohmann/json.hpp>

#include "blockmodes/jewel/rules/jewel_level.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    if (auto levels = jewel::parseLevelFile(text, "fuzz levels"))
        for (const auto& level : *levels) (void)jewel::levelRecordJson(level);
    (void)jewel::parseLevelEntry(text, "fuzz level", 1);
    return 0;
}
