/*
 * Builds a jewel level from its number alone: the number sets a difficulty, the difficulty and an
 * attempt number seed a random start board, and a proof search decides whether that board is kept.
 * makeLevel drives the rest, taking new attempts until searchProof frees every jewel, then adds
 * spare steps to the length of that proof. Because the random source is seeded from level and
 * attempt, a pair can be built again on its own.
 */
#include "blockmodes/jewel/rules/jewel_level_maker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "blockmodes/jewel/rules/jewel_board.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"

namespace jewel {

namespace {

constexpr int kAttempts = 40;
constexpr std::array<int, 3> kBeamWidths{2, 8, 24};
constexpr int kMaxProofMoves = 160;

float progress(int level) {
    return static_cast<float>(std::clamp(level, 1, kMaxLevel) - 1) / static_cast<float>(kMaxLevel - 1);
}

bool sameLine(int n1, int m1, int n2, int m2) {
    return n1 == n2 || m1 == m2 || (n1 / 3 == n2 / 3 && m1 / 3 == m2 / 3);
}

bool hasFullLine(const BlockStage& stage) {
    return !Q5_BLOCK_Check::getCanClearList(stage).empty();
}

}  // namespace

LevelDesign designFor(int level) {
    const float t = progress(level);
    LevelDesign design;
    // The level part stops growing at 40, where it gives 2. With t = 1 the sum is 1 + 5 + 2 = 8,
    // which the clamp brings to 7; level 1 gives 1 + round(0.05) = 1.
    design.jewels =
        std::clamp(1 + static_cast<int>(std::lround(t * 5.0f + std::min(level, 40) / 20.0f)), 1, 7);
    design.largeChance = level < 15 ? 0.0f : std::min(0.45f, 0.1f + t * 0.5f);
    design.hugeChance = level < 600 ? 0.0f : std::min(0.12f, 0.02f + t * 0.1f);
    design.iceChance = level < 8 ? 0.0f : std::min(0.7f, 0.15f + t * 0.6f);
    design.density = 0.08f + t * 0.30f;
    design.holes = level < 300 ? 0 : static_cast<int>(std::lround(t * 3.0f));
    // Falls from 15 at t = 0 to 2 at t = 1.
    design.spareSteps = std::max(2, static_cast<int>(std::lround(15.0f - t * 13.0f)));
    return design;
}

BlockStage makeBoard(int level, int attempt) {
    const LevelDesign design = designFor(level);
    eng::Random rng(static_cast<uint64_t>(level) * 1000003ull + static_cast<uint64_t>(attempt) * 7919ull +
                    17ull);
    BlockStage stage(kSide, kSide);
    std::vector<BlockCell> jewelCells;
    int placed = 0;
    // The tries are capped because a crowded board may have no free square left, so fewer jewels
    // than designed can come out.
    for (int tries = 0; placed < design.jewels && tries < 400; ++tries) {
        int size = 1;
        const float roll = rng.value();
        if (roll < design.hugeChance)
            size = 3;
        else if (roll < design.hugeChance + design.largeChance)
            size = 2;
        const bool iced = rng.chance(design.iceChance);
        // The tens digit tells ice (2) from no ice (1) and the units digit is the side, so 23 is
        // an iced 3x3 jewel. The code is written to each cell of the square.
        const int code = (iced ? 20 : 10) + size;
        const int n0 = rng.range(0, kSide - size + 1);
        const int m0 = rng.range(0, kSide - size + 1);
        // The square and a ring around it must be free, so two jewels never touch and read as one.
        bool free = true;
        for (int n = n0 - 1; n <= n0 + size && free; ++n)
            for (int m = m0 - 1; m <= m0 + size && free; ++m)
                if (stage.contains(n, m) && stage.at(n, m) != BlockCode::Empty) free = false;
        if (!free) continue;
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) {
                stage.at(n0 + i, m0 + j) = code;
                jewelCells.push_back({n0 + i, m0 + j});
            }
        }
        ++placed;
    }
    for (int holes = 0, tries = 0; holes < design.holes && tries < 200; ++tries) {
        const int n = rng.range(0, kSide);
        const int m = rng.range(0, kSide);
        if (stage.at(n, m) != BlockCode::Empty) continue;
        // A hole never shares a line with a jewel, so every jewel keeps all its lines.
        if (std::any_of(jewelCells.begin(), jewelCells.end(),
                        [&](const BlockCell& c) { return sameLine(n, m, c.n, c.m); }))
            continue;
        stage.at(n, m) = kHoleCode;
        ++holes;
    }
    for (int n = 0; n < kSide; ++n)
        for (int m = 0; m < kSide; ++m)
            if (stage.at(n, m) == BlockCode::Empty && rng.chance(design.density))
                stage.at(n, m) = BlockCode::Block;
    // No line may start full: take blocks out of full lines until none is.
    while (hasFullLine(stage)) {
        const BlockLines lines = Q5_BLOCK_Check::getCanClearList(stage);
        std::vector<BlockCell> blocks;
        for (const BlockCell& cell : lines.front())
            if (stage.at(cell.n, cell.m) == BlockCode::Block) blocks.push_back(cell);
        if (blocks.empty()) break;
        const BlockCell pick = blocks[static_cast<size_t>(rng.range(0, static_cast<int>(blocks.size())))];
        stage.at(pick.n, pick.m) = BlockCode::Empty;
    }
    return stage;
}

std::optional<MadeLevel> makeLevel(int level) {
    const LevelDesign design = designFor(level);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        BlockStage board = makeBoard(level, attempt);
        // Counted on the board and not taken from the design, since makeBoard may have placed
        // fewer.
        const int jewels = static_cast<int>(jewelsOn(board).size());
        if (jewels == 0 || hasFullLine(board)) continue;
        const uint64_t seed = static_cast<uint64_t>(level) * 2654435761ull + static_cast<uint64_t>(attempt);
        // Narrow beams cost least and go first; a wider one runs only when the narrower found no
        // proof. All widths use the same seed.
        for (int width : kBeamWidths) {
            auto proof = searchProof(board, seed, width, kMaxProofMoves);
            if (!proof) continue;
            MadeLevel made;
            made.level.level = level;
            // The type changes every five levels and repeats after three: levels 1-5 give 1, 6-10
            // give 2, 11-15 give 3, 16 gives 1 again.
            made.level.jewelType = (level - 1) / 5 % 3 + 1;
            made.level.jewelNumber = jewels;
            made.level.step = static_cast<int>(proof->moves.size()) + design.spareSteps;
            made.level.content = std::move(board);
            made.proof = std::move(*proof);
            made.attempts = attempt + 1;
            return made;
        }
    }
    return std::nullopt;
}

}  // namespace jewel
