#pragma once
// The nine-grid catalogue the jewel mode loads, and boards written as rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "hub/rules/block_check.h"
#include "hub/rules/block_stage.h"

namespace jewel_test {

// Keeps the log lines written while it lives.
struct LogCapture {
    LogCapture() {
        previous =
            eng::setLogSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { eng::setLogSink(previous); }
    std::vector<std::string> lines;
    eng::LogSink previous;
};

inline void loadJewelCatalogue() {
    auto text = eng::readFile(std::string(TEST_SOURCE_DIR) + "/resources/Q5_BTarget/config/blockItem.json");
    ASSERT_TRUE(text) << text.error;
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(*text.bytes, true));
    Q5_BLOCK_Check::scoreCheck = true;
}

// An empty 9x9 board with `code` on the given cells.
inline BlockStage boardWith(std::initializer_list<std::pair<BlockCell, int>> cells) {
    BlockStage stage(9, 9);
    for (const auto& [cell, code] : cells) stage.at(cell.n, cell.m) = code;
    return stage;
}

inline void fillRow(BlockStage& stage, int n) {
    for (int m = 0; m < 9; ++m)
        if (stage.at(n, m) == BlockCode::Empty) stage.at(n, m) = BlockCode::Block;
}

}  // namespace jewel_test
