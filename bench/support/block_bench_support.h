#pragma once
// What the block-rule benchmarks share: the classic piece catalogue and boards drawn as rows of text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hub/rules/block_check.h"

namespace bench_support {

inline std::string resourceText(const std::string& relative) {
    const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::ifstream in(root / "resources" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void loadClassic() {
    static const std::string text = resourceText("Q5_BNormal/config/blockItem.json");
    if (!Q5_BLOCK_Check::initBlockItem(text, false)) std::abort();
    Q5_BLOCK_Check::scoreCheck = true;
}

// A 10x10 board from ten rows of '#' (block) and '.' (empty).
inline BlockStage stageFromRows(const char* const (&rows)[10]) {
    BlockStage stage(10, 10);
    for (int n = 0; n < 10; ++n)
        for (int m = 0; m < 10; ++m) stage.at(n, m) = rows[n][m] == '#' ? BlockCode::Block : BlockCode::Empty;
    return stage;
}

}  // namespace bench_support
