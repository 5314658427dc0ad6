// The committed level files and their proofs (written by tools/jewel_levels).
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "blockmodes/jewel/rules/jewel_board.h"
#include "blockmodes/jewel/rules/jewel_level.h"
#include "blockmodes/jewel/rules/jewel_proof.h"
#include "engine/core/json.h"
#include "tests/blockmodes/jewel/rules/jewel_fixture.h"

namespace {

// Loads the levels and their proofs once for the whole suite, so the 100 files are not parsed
// again for each test. The tests only read this shared data, which keeps them independent of their
// order.
class JewelLevels : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        jewel_test::loadJewelCatalogue();
        // A file is named after its last level: 50, 100 and so on. Reading them in ascending order
        // puts level n at index n - 1, which level() relies on.
        for (int file = 50; file <= jewel::kMaxLevel; file += 50) {
            const std::string path = std::string(TEST_SOURCE_DIR) + "/resources/Q5_BTarget/config/level" +
                                     std::to_string(file) + ".json";
            auto text = eng::readFile(path);
            ASSERT_TRUE(text) << path;
            auto levels = jewel::parseLevelFile(*text.bytes, path);
            ASSERT_TRUE(levels) << path;
            // A file with too few or too many records would shift the levels after it to wrong
            // indices, so loading stops here.
            ASSERT_EQ(levels->size(), 50u) << path;
            for (auto& level : *levels) all.push_back(std::move(level));
        }
        auto proofs = eng::readFile(std::string(TEST_SOURCE_DIR) + "/tools/jewel_levels/level_proofs.json");
        ASSERT_TRUE(proofs);
        proofText = nlohmann::json::parse(*proofs.bytes);
    }
    static void TearDownTestSuite() { all.clear(); }

    // Takes a level number counted from 1, no higher than the number of levels loaded; the index
    // is not range-checked.
    static const jewel::JewelLevel& level(int number) { return all[static_cast<size_t>(number - 1)]; }

    static inline std::vector<jewel::JewelLevel> all;
    static inline nlohmann::json proofText;
};

TEST_F(JewelLevels, AllFiveThousandAreInOrderAndInBounds) {
    ASSERT_EQ(all.size(), 5000u);
    for (int number = 1; number <= 5000; ++number) {
        const jewel::JewelLevel& l = level(number);
        SCOPED_TRACE(number);
        EXPECT_EQ(l.level, number);
        const int jewels = static_cast<int>(jewel::jewelsOn(l.content).size());
        EXPECT_GE(jewels, 1);
        // The stored target counts whole jewels, not cells, so a 2x2 jewel adds one.
        EXPECT_EQ(l.jewelNumber, jewels);
        EXPECT_TRUE(Q5_BLOCK_Check::getCanClearList(l.content).empty()) << "a line starts full";
        EXPECT_TRUE(jewel::boardFault(l.content).empty());
        const auto proof = proofText.find(std::to_string(number));
        // find gives the end iterator for a level without a proof, so the test must stop before
        // proof is dereferenced.
        ASSERT_NE(proof, proofText.end());
        // A move is written as three characters, so 60 characters stand for 20 moves and need a
        // step limit of at least 20.
        EXPECT_LE(proof->at("moves").get<std::string>().size() / 3, static_cast<size_t>(l.step))
            << "the step limit leaves room for the proof";
    }
}

TEST_F(JewelLevels, ASampleAcrossTheRangeIsWonByReplayingItsProof) {
    std::vector<int> sample{1, 2, 50, 51, 5000};
    // Steps of 97 from 37 add 52 levels, the last being 4984, to the five named above, which cover
    // both ends of the range and the border between the first two files.
    for (int number = 37; number < 5000; number += 97) sample.push_back(number);
    for (int number : sample) {
        SCOPED_TRACE(number);
        const auto& entry = proofText.at(std::to_string(number));
        auto moves = jewel::decodeMoves(entry.at("moves").get<std::string>());
        ASSERT_TRUE(moves);
        // The seed comes from the same entry as the moves; the two form one proof and have to be
        // replayed together.
        const jewel::ReplayResult result =
            jewel::replayProof(level(number).content, {entry.at("seed").get<uint64_t>(), *moves});
        EXPECT_TRUE(result.won) << result.fault;
        EXPECT_LE(result.movesPlayed, level(number).step);
    }
}

TEST_F(JewelLevels, AProofThatSkipsAMoveDoesNotWin) {
    const auto& entry = proofText.at("4321");
    auto moves = jewel::decodeMoves(entry.at("moves").get<std::string>());
    // More than one move is required, so the shortened proof still has something to play.
    ASSERT_TRUE(moves && moves->size() > 1);
    moves->pop_back();
    // The cut proof must end without a win, which shows that the replay does not report a win for
    // whatever it is given.
    EXPECT_FALSE(jewel::replayProof(level(4321).content, {entry.at("seed").get<uint64_t>(), *moves}).won);
}

TEST_F(JewelLevels, DifficultyRisesWithTheLevel) {
    struct Totals {
        double jewels = 0, ice = 0, blocks = 0, largeJewels = 0, spare = 0;
    };
    // Sums a band of levels, both ends included. The bands compared below hold 500 levels apiece,
    // so raw totals can be compared without averaging.
    auto totalsOf = [&](int from, int to) {
        Totals t;
        for (int number = from; number <= to; ++number) {
            const jewel::JewelLevel& l = level(number);
            const jewel::JewelBoard board(l.content);
            for (const auto& j : jewel::jewelsOn(l.content)) {
                t.jewels += 1;
                // The comparison adds 1 for a jewel larger than one cell and 0 otherwise.
                t.largeJewels += j.size > 1;
            }
            t.ice += board.iceCount();
            for (int n = 0; n < 9; ++n)
                for (int m = 0; m < 9; ++m) t.blocks += l.content.at(n, m) == BlockCode::Block;
            // Spare is the step limit less the moves of the proof: a limit of 20 with a
            // 45-character proof adds 5.
            t.spare +=
                l.step - static_cast<double>(
                             proofText.at(std::to_string(number)).at("moves").get<std::string>().size() / 3);
        }
        return t;
    };
    const Totals first = totalsOf(1, 500);
    const Totals middle = totalsOf(2251, 2750);
    const Totals last = totalsOf(4501, 5000);
    EXPECT_LT(first.jewels, middle.jewels);
    EXPECT_LT(middle.jewels, last.jewels);
    EXPECT_LT(first.ice, middle.ice);
    EXPECT_LT(middle.ice, last.ice);
    // Large jewels, blocks and spare moves are compared at the two ends only, so the middle band
    // may stray without failing the test.
    EXPECT_LT(first.largeJewels, last.largeJewels);
    EXPECT_LT(first.blocks, last.blocks);
    EXPECT_GT(first.spare, last.spare);
}

}  // namespace
