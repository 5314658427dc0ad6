// The tray generator: the piece that completes the most lines somewhere, then weighted-random pieces that
// fit (the largest ones while the board is open), then weighted-random unlocked shapes.
#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hub/rules/block_bits.h"
#include "hub/rules/block_check.h"
#include "hub/rules/block_shuffle.h"

namespace {

// While more cells than this are empty, fitting pieces come only from the kLargePool biggest shapes.
constexpr int kOpenBoardCells = 50;
constexpr size_t kLargePool = 8;
// A deal of one family is thrown back; bounded so a catalogue that keeps dealing one family cannot hang.
constexpr int kMaxDeals = 64;

using Shape = BlockItem;

struct OpenLine {
    BlockBits missing;  // cells still to fill
    int missingCount;
};

struct ClearEntry {
    const Shape* shape;
    int clearingOrigins;  // how often the shape stands in the clear list
};

struct BoardLines {
    int alreadyFull = 0;
    std::vector<OpenLine> open;
};

BoardLines linesOf(const BoardBits& board, bool withBoxes) {
    BoardLines lines;
    const BlockLineSet& set = blockLineSet(board.rows, board.cols, withBoxes);
    for (int k = 0; k < set.count; ++k) {
        const BlockBits missing = set.lines[static_cast<size_t>(k)].cells & ~board.filled;
        if (missing == 0)
            ++lines.alreadyFull;
        else
            lines.open.push_back({missing, blockBitCount(missing)});
    }
    return lines;
}

// Sets the shape's clearNumMaxAfterSet and returns at how many fitting origins it completes a line.
int scanClears(Shape& shape, const BoardBits& board, const BoardLines& lines, BlockBits fits) {
    std::array<BlockBits, BlockLineSet::kMaxLines> completing{};
    int completingCount = 0;
    BlockBits anyCompleting = 0;
    for (const OpenLine& line : lines.open) {
        if (line.missingCount > shape.blockNum()) continue;
        const BlockBits origins = fits & originsCovering(board, shape, line.missing);
        if (origins == 0) continue;
        completing[static_cast<size_t>(completingCount++)] = origins;
        anyCompleting |= origins;
    }
    int most = 0;
    forEachBlockBit(anyCompleting, [&](int origin) {
        int count = 0;
        for (int k = 0; k < completingCount; ++k)
            if ((completing[static_cast<size_t>(k)] >> origin) & 1) ++count;
        most = std::max(most, count);
    });
    shape.clearNumMaxAfterSet = lines.alreadyFull + most;
    return blockBitCount(lines.alreadyFull > 0 ? fits : anyCompleting);
}

// Among the shapes completing the most lines, one at random, as often as it stands in the clear list.
const Shape* bestClearing(const std::vector<ClearEntry>& clears) {
    int most = 0;
    int entries = 0;
    for (const ClearEntry& entry : clears) {
        if (entry.shape->clearNumMaxAfterSet > most) {
            most = entry.shape->clearNumMaxAfterSet;
            entries = 0;
        }
        if (entry.shape->clearNumMaxAfterSet == most) entries += entry.clearingOrigins;
    }
    int pick = eng::random().range(0, entries);
    for (const ClearEntry& entry : clears) {
        if (entry.shape->clearNumMaxAfterSet != most) continue;
        if (pick < entry.clearingOrigins) return entry.shape;
        pick -= entry.clearingOrigins;
    }
    return clears.front().shape;
}

std::vector<const Shape*> dealOnce(int num, const BlockStage& stage, const std::vector<Shape*>& candidates) {
    const BoardBits board = BoardBits::of(stage);
    const BoardLines lines = linesOf(board, Q5_BLOCK_Check::isSudoku);
    for (Shape* shape : candidates) shape->clearNumMaxAfterSet = 0;

    std::vector<const Shape*> fitting;
    std::vector<ClearEntry> clearing;
    for (size_t i = 0; i < candidates.size();) {
        Shape& shape = *candidates[i];
        const BlockBits fits = fitOrigins(board, shape, BlockOrigins::Matrix);
        if (fits != 0) {
            fitting.push_back(&shape);
            if (const int origins = scanClears(shape, board, lines, fits); origins > 0)
                clearing.push_back({&shape, origins});
        }
        // The catalogue lists a shape that is its own rotation with its copies right after it.
        i += shape.rotateIsSame ? 5 : 1;
    }

    std::vector<const Shape*> tray;
    if (!clearing.empty()) tray.push_back(bestClearing(clearing));
    if (!fitting.empty()) {
        std::vector<const Shape*> pool = fitting;
        if (blockBitCount(board.empty) > kOpenBoardCells) {
            // Shuffled first so equal sizes at the pool's edge get in at random.
            blockShuffle(pool);
            std::stable_sort(pool.begin(), pool.end(),
                             [](const Shape* a, const Shape* b) { return a->blockNum() > b->blockNum(); });
            pool.resize(std::min(kLargePool, pool.size()));
        } else {
            std::stable_sort(pool.begin(), pool.end(),
                             [](const Shape* a, const Shape* b) { return a->weight < b->weight; });
        }
        tray.push_back(Q5_BLOCK_Check::getRanByList(pool));
        if (tray.size() == 1 && fitting.size() > 1) tray.push_back(Q5_BLOCK_Check::getRanByList(pool));
    }
    if (static_cast<int>(tray.size()) < num) {
        std::vector<const Shape*> filler(candidates.begin(), candidates.end());
        blockShuffle(filler);
        while (static_cast<int>(tray.size()) < num) tray.push_back(Q5_BLOCK_Check::getRanByList(filler));
    }
    return tray;
}

bool oneFamily(const std::vector<const Shape*>& tray) {
    return tray.size() >= 3 && tray[0]->type == tray[1]->type && tray[1]->type == tray[2]->type;
}

}  // namespace

const BlockItem* Q5_BLOCK_Check::getRanByList(std::span<const blockItem* const> list) {
    if (list.empty()) return nullptr;
    int64_t total = 0;
    for (const blockItem* shape : list) total += shape->weight;
    const double pick = static_cast<double>(total) * eng::random().rangeF(0.0f, 1.0f);
    int64_t runningSum = 0;
    for (const blockItem* shape : list) {
        runningSum += shape->weight;
        if (pick < static_cast<double>(runningSum)) return shape;
    }
    return list.back();
}

std::vector<const BlockItem*> Q5_BLOCK_Check::getBasketList(int num, const BlockStage& stage, int score) {
    std::vector<blockItem*> candidates;
    for (blockItem& shape : typeBlockList)
        if (!scoreCheck || shape.unlockScore <= score) candidates.push_back(&shape);
    if (candidates.empty()) {
        eng::logWarn("block generator: no shape unlocked at score ", score, " (catalogue of ",
                     typeBlockList.size(), "); dealing nothing");
        return {};
    }
    const bool severalFamilies =
        std::any_of(candidates.begin(), candidates.end(),
                    [&](const blockItem* shape) { return shape->type != candidates[0]->type; });
    std::vector<const blockItem*> tray;
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        tray = dealOnce(num, stage, candidates);
        if (!severalFamilies || !oneFamily(tray)) return tray;
        num = 3;
    }
    eng::logWarn("block generator: still one family after ", kMaxDeals, " deals; keeping it");
    return tray;
}
