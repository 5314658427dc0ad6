/*
 * Checks the JSON form of a saved classic game, both the exact text written and what the reader
 * accepts. Small helpers build a record around one chosen stage row and the remaining members, so
 * a case shows just what it changes. Reading needs the variant, which decides the valid cell
 * codes, and a lookup from shape id to shape, which here knows two shapes. A record that breaks a
 * rule is refused as a whole and leaves a log line naming the reason.
 */
#include "blockmodes/classic/rules/game_archive.h"

#include <gtest/gtest.h>

#include "tests/hub/rules/block_test_support.h"

namespace {

using classic::ArchiveEntry;
using classic::GameArchive;

const BlockItem kBar(12, 6, {{1, 1, 1}});
// The corner has a hole at [0, 1], which the star checks below rely on.
const BlockItem kCorner(7, 10, {{1, 0}, {1, 1}});

// Returning null for other ids is what lets id 99 stand for a shape the game does not know.
const BlockItem* lookup(int id) {
    if (id == kBar.id) return &kBar;
    if (id == kCorner.id) return &kCorner;
    return nullptr;
}

// Fills the stage up to ten rows behind the given one, so a damaged first row is the sole fault in
// the stage.
std::string emptyRows(std::string_view firstRow) {
    std::string rows = eng::cat("[", firstRow);
    for (int k = 1; k < 10; ++k) rows += ",[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";
    return rows + "]";
}

std::string record(std::string_view firstRow, std::string_view rest) {
    return eng::cat("{\"stage\":", emptyRows(firstRow), ",", rest, "}");
}

TEST(ClassicGameArchive, WritesTheMembersInTheirFixedOrder) {
    GameArchive archive;
    archive.stage = BlockStage(10, 10);
    archive.stage.at(0, 2) = 1;
    archive.stage.at(0, 3) = 3;
    archive.score = 230;
    // A tray piece is written as [id], or as [id, row, column] when it carries a star. The writer
    // does not check the star against the shape: [0, 1] is the corner's hole, and the reader
    // refuses the same entry.
    archive.basket = {{12, std::nullopt}, {7, BlockCell{0, 1}}};
    const std::string text = archive.toJson();
    EXPECT_EQ(text, record("[-1,-1,1,3,-1,-1,-1,-1,-1,-1]",
                           "\"score\":230,\"basket\":[[12],[7,0,1]],\"staging\":null,\"bestIsShow\":false,"
                           "\"timeModeValue\":0"));
}

TEST(ClassicGameArchive, ReadsBackTheExactRecord) {
    GameArchive archive;
    archive.stage = BlockStage(10, 10);
    archive.stage.at(9, 9) = 11;  // a bomb with 7 steps
    archive.score = 5120;
    // The star is on the filled cell [1, 1], because a star on the hole would make the reader drop
    // the record.
    archive.basket = {{7, BlockCell{1, 1}}};
    archive.staging = ArchiveEntry{12, std::nullopt};
    archive.bestIsShow = true;
    archive.timeModeValue = 38;
    const auto back = GameArchive::parse(archive.toJson(), ClassicVariant::Bomb, lookup);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, archive);
}

struct BadCase {
    const char* name;
    std::string text;
    const char* logPart;
};

class ClassicGameArchiveBad : public ::testing::TestWithParam<BadCase> {};

// Each case must fail for its own reason, so the log text is compared as well; a record refused by
// some other check would otherwise pass unnoticed.
TEST_P(ClassicGameArchiveBad, IsDroppedWithALogLine) {
    block_test::LogCapture log;
    EXPECT_FALSE(GameArchive::parse(GetParam().text, ClassicVariant::Normal, lookup));
    EXPECT_TRUE(log.contains(GetParam().logPart)) << (log.lines().empty() ? "" : log.lines().back());
}

const std::string kRow = "[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]";
// The score, tray and staging here are valid, which leaves the stage as the cause in the cases
// that end with this text.
const std::string kTail = "\"score\":10,\"basket\":[[12]],\"staging\":null";

INSTANTIATE_TEST_SUITE_P(
    Records, ClassicGameArchiveBad,
    ::testing::Values(
        BadCase{"NotJson", "{\"stage\":[[", "saved game"}, BadCase{"NotAnObject", "[1,2]", "not an object"},
        BadCase{"NineRows", "{\"stage\":[" + kRow + "]," + kTail + "}", "10 rows"},
        BadCase{"ShortRow", record("[-1,-1]", kTail), "10 cells"},
        BadCase{"UnknownCode", record("[-1,-1,-1,-1,-1,-1,-1,-1,-1,2]", kTail), "unknown code"},
        BadCase{"BombCodeOutsideTheBombVariant", record("[-1,-1,-1,-1,-1,-1,-1,-1,-1,11]", kTail),
                "unknown code"},
        BadCase{"NegativeScore", record(kRow, "\"score\":-5,\"basket\":[]"), "score"},
        BadCase{"UnknownShape", record(kRow, "\"score\":0,\"basket\":[[99]]"), "unknown shape"},
        BadCase{"FourTrayPieces", record(kRow, "\"score\":0,\"basket\":[[12],[12],[12],[12]]"), "tray"},
        BadCase{"StarOnAHole", record(kRow, "\"score\":0,\"basket\":[[7,0,1]]"), "off its shape"},
        BadCase{"BadStaging", record(kRow, "\"score\":0,\"basket\":[],\"staging\":[12,5]"), "malformed"},
        BadCase{"ClockOutOfRange", record(kRow, "\"score\":0,\"basket\":[],\"timeModeValue\":75"), "clock"}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes 4 and 14 are accepted for bomb while 15 is refused, which fixes the upper end of the
// range. These records hold just a stage, score and basket, so the accepted one also shows that
// the other members may be absent.
TEST(ClassicGameArchive, TheBombVariantReadsBombSteps) {
    const std::string text = record("[-1,-1,-1,-1,-1,-1,-1,-1,4,14]", "\"score\":0,\"basket\":[]");
    EXPECT_TRUE(GameArchive::parse(text, ClassicVariant::Bomb, lookup));
    EXPECT_FALSE(GameArchive::parse(record("[-1,-1,-1,-1,-1,-1,-1,-1,4,15]", "\"score\":0,\"basket\":[]"),
                                    ClassicVariant::Bomb, lookup));
}

}  // namespace
