// The committed levels (written by tools/bubble_levels): every file and level in its format, and every proof
// replayed: the simulated player clears each level within its shots for each proof seed, with the shots the
// generator recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "bubble/rules/level_content.h"
#include "bubble/rules/level_file.h"
#include "bubble/rules/player.h"
#include "engine/core/file_io.h"

namespace bubble {
namespace {

// Starts from TEST_SOURCE_DIR, which the build must define as a string, so that the committed
// files are the ones read.
const std::string kModule = std::string(TEST_SOURCE_DIR) + "/resources/Q5_07_MoTaVe/";

// Level L sits at index L - 1. The vector has its full size from the start, so a level that cannot
// be read leaves a default entry in its place and does not shift the ones after it. EXPECT is used
// throughout because gtest's ASSERT macros need a function that returns void.
std::vector<Q5_07_MoTaVe_Stct_levelData> loadAll() {
    std::vector<Q5_07_MoTaVe_Stct_levelData> levels(kLevelCount);
    for (int file = 1; file <= levelFileOf(kLevelCount); ++file) {
        auto text = eng::readFile(kModule + levelFilePath(file));
        EXPECT_TRUE(text.bytes.has_value()) << file;
        if (!text) continue;
        auto parsed = parseLevelFile(*text.bytes, levelFilePath(file));
        EXPECT_TRUE(parsed.has_value()) << file;
        if (!parsed) continue;
        // A file holds 100 levels: file 3 covers 201 to 300. The last file ends at kLevelCount and
        // may be shorter.
        int first = (file - 1) * 100 + 1, last = std::min(kLevelCount, file * 100);
        EXPECT_EQ(static_cast<int>(parsed->size()), last - first + 1) << file;
        for (int L = first; L <= last; ++L) {
            auto it = parsed->find(std::to_string(L));
            EXPECT_NE(it, parsed->end()) << L;
            if (it != parsed->end()) levels[static_cast<size_t>(L - 1)] = it->second;
        }
    }
    return levels;
}

// Checks each level on its own, then compares the sums of the first and the last hundred.
// Difficulty may therefore dip from one level to the next as long as the two ends differ enough.
TEST(BubbleLevelSet, EveryLevelIsWellFormedAndRisesInDifficulty) {
    auto levels = loadAll();
    int earlyColours = 0, lateColours = 0, earlyRows = 0, lateRows = 0;
    for (int L = 1; L <= kLevelCount; ++L) {
        const auto& level = levels[static_cast<size_t>(L - 1)];
        EXPECT_EQ(levelFault(level), "") << "level " << L;
        EXPECT_EQ(level.rec.size(), 3u) << L;
        // The three record scores must not fall; equal neighbours pass.
        EXPECT_TRUE(std::is_sorted(level.rec.begin(), level.rec.end())) << L;
        auto rows = boardRows(level.data);
        int colours = 0;
        for (char c = '1'; c <= '6'; ++c) colours += level.data.find(c) != std::string::npos;
        if (L <= 100) {
            earlyColours += colours;
            earlyRows += static_cast<int>(rows.size());
        }
        if (L > kLevelCount - 100) {
            lateColours += colours;
            lateRows += static_cast<int>(rows.size());
        }
        // The flag stored in the level and the rule in isBossLevel must agree in both directions.
        EXPECT_EQ(level.isBoss, isBossLevel(L)) << L;
    }
    EXPECT_LT(earlyColours, lateColours);
    // The last hundred levels need more than twice the rows of the first hundred: with 600 early
    // rows, 1200 would not be enough.
    EXPECT_LT(earlyRows * 2, lateRows);
}

// A cell passes when it is empty or a single character no higher than '3'. The length test keeps
// out longer ids such as "12" and mixes or covers such as "1&2".
TEST(BubbleLevelSet, TheFirstLevelsUseTwoOrThreeColoursAndNoSpecials) {
    auto levels = loadAll();
    for (int L = 1; L <= 20; ++L) {
        for (const auto& row : boardRows(levels[static_cast<size_t>(L - 1)].data))
            for (const auto& cell : row)
                EXPECT_TRUE(cell == "0" || (cell.size() == 1 && cell[0] <= '3')) << L;
    }
}

// Replays the levels on several threads. The workers only note what went wrong, and the details
// are reported after they have been joined.
TEST(BubbleLevelSet, EveryProofReplays) {
    auto levels = loadAll();
    auto proofText = eng::readFile(std::string(TEST_SOURCE_DIR) + "/tools/bubble_levels/level_proofs.json");
    ASSERT_TRUE(proofText.bytes.has_value());
    auto proofs = nlohmann::json::parse(*proofText.bytes);
    // The counts must match before the replay starts, so a level added without its proof stops the
    // test here.
    ASSERT_EQ(static_cast<int>(proofs.size()), kLevelCount);
    std::atomic<int> next{0};
    std::atomic<int> failures{0};
    std::vector<std::string> failed(kLevelCount);
    auto work = [&] {
        // fetch_add hands each index to exactly one worker. Each entry of failed therefore has a
        // single writer, and a slow level does not hold up the other threads.
        for (int i; (i = next.fetch_add(1)) < kLevelCount;) {
            int L = i + 1;
            const auto& proof = proofs[std::to_string(L)];
            auto seeds = proof["seeds"].get<std::vector<std::uint64_t>>();
            auto used = proof["shotsUsed"].get<std::vector<int>>();
            const auto& level = levels[static_cast<size_t>(i)];
            // A proof needs at least three seeds and one recorded shot count for each, since used
            // is read by the seed's index below.
            if (seeds.size() < 3 || seeds.size() != used.size()) {
                failed[static_cast<size_t>(i)] = "too few proof seeds";
                ++failures;
                continue;
            }
            for (size_t s = 0; s < seeds.size(); ++s) {
                auto run = playLevel(level, L, seeds[s]);
                // Winning is not enough: the shot count must equal the recorded one, so a rule
                // change that alters play is noticed even when the level is still cleared. The
                // first seed that differs ends the level, which keeps it to one failure.
                if (!run.won || run.shotsUsed != used[s] || run.shotsUsed > level.num) {
                    failed[static_cast<size_t>(i)] = "seed " + std::to_string(seeds[s]) + " won " +
                                                     std::to_string(run.won) + " in " +
                                                     std::to_string(run.shotsUsed);
                    ++failures;
                    break;
                }
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the lower bound still gives
    // one worker.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // The joins must come before failed is read and before the locals that work captures by
    // reference go out of scope.
    for (auto& t : pool) t.join();
    EXPECT_EQ(failures.load(), 0);
    for (int L = 1; L <= kLevelCount; ++L)
        if (!failed[static_cast<size_t>(L - 1)].empty())
            ADD_FAILURE() << "level " << L << ": " << failed[static_cast<size_t>(L - 1)];
}

TEST(BubbleLevelSet, ConfigurationFilesReadBack) {
    // A file that cannot be read is passed to its parser as an empty text, so its absence has to
    // show in the checks on the parsed result.
    auto read = [](const char* name) { return eng::readFile(kModule + "config/" + name).bytes.value_or(""); };
    auto boss = parseBossLv(read("bossLv"));
    ASSERT_TRUE(boss.has_value());
    // Boss levels are kept as text in this file, hence the comparison with "20" and not with a
    // number.
    EXPECT_EQ(boss->front(), "20");
    EXPECT_GT(parseGameSystemConfig(read("gameSystemConfig"))->giveBallNum, 0);
    EXPECT_GT(parseSuccessBoxConfig(read("successBoxConfig"))->starTarget, 0);
    auto shop = parseShopConfig(read("shopConfig"));
    ASSERT_TRUE(shop.has_value());
    EXPECT_FALSE(shop->empty());
    EXPECT_EQ(shop->front().spendType, "video");
    EXPECT_GT(shop->front().getAward.at("gold"), 0);
    EXPECT_TRUE(parseComboAward(read("comboAward")).has_value());
    EXPECT_FALSE(parseAddUpTreasureBoxConfig(read("addUpTreasureBoxConfig"))->empty());
}

}  // namespace
}  // namespace bubble
