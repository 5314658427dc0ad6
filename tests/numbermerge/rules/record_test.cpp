/*
 * Writes a board as two JSON grids, one of values and one of coin flags, and reads the pair back.
 * The round trip must give an equal board, damaged grids must give no board at all, and a coin
 * flag survives only on an occupied cell.
 */
#include <gtest/gtest.h>

#include "numbermerge/rules/board_record.h"
#include "tests/numbermerge/rules/board_rows.h"

namespace {

TEST(BoardRecordTest, WritesTheExactGridsAndReadsThemBack) {
    const merge::Board board = boardFromRows({"2 4c . . .", ". . . . 1024"});
    const std::string values = merge::mapInfoJson(board);
    const std::string coins = merge::coinInfoJson(board);
    EXPECT_EQ(values,
              "[[2,4,0,0,0],[0,0,0,0,1024],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],"
              "[0,0,0,0,0]]");
    EXPECT_EQ(coins.substr(0, 38), "[[false,true,false,false,false],[false");
    const merge::RecordResult back = merge::parseSavedBoard(values, coins);
    // The board is optional, so it is checked before it is dereferenced, and the parser's error
    // text is printed if it is absent.
    ASSERT_TRUE(back.board) << back.error;
    EXPECT_EQ(*back.board, board);
}

TEST(BoardRecordTest, RefusesDamagedRecords) {
    const std::string row = "[0,0,0,0,0]";
    // The other rows are valid zero rows and the default of 8 is the accepted count, so each grid
    // below differs from a good one in a single respect.
    auto grid = [&](const std::string& first, int rows = 8) {
        std::string text = "[" + first;
        for (int i = 1; i < rows; ++i) text += "," + row;
        return text + "]";
    };
    // A value must be 0 or a power of two from 2 upward, written as a whole number. 4294967296 is
    // a power of two but exceeds a 32-bit int. Coin grids need the full size too, and true or
    // false rather than 1.
    const std::pair<std::string, std::string> cases[] = {
        {"not json", ""},
        {"{\"a\":1}", ""},
        {grid(row, 7), ""},
        {grid("[0,0,0,0]"), ""},
        {grid("[3,0,0,0,0]"), ""},
        {grid("[1,0,0,0,0]"), ""},
        {grid("[-2,0,0,0,0]"), ""},
        {grid("[2.5,0,0,0,0]"), ""},
        {grid("[\"2\",0,0,0,0]"), ""},
        {grid("[4294967296,0,0,0,0]"), ""},
        {grid("[2,0,0,0,0]"), "[[true]]"},
        {grid("[2,0,0,0,0]"), grid("[1,0,0,0,0]")},
    };
    for (const auto& [values, coins] : cases)
        EXPECT_FALSE(merge::parseSavedBoard(values, coins).board) << values << " / " << coins;
}

TEST(BoardRecordTest, CoinFlagsOfEmptyCellsAreDropped) {
    const std::string values = merge::mapInfoJson(boardFromRows({"2"}));
    merge::Board allCoins;
    // Every cell gets a value along with its coin so that the written flags are all true. Read
    // against values that hold a single 2, just the flag at row 0, column 0 may remain.
    for (int r = 0; r < merge::kJudgeRows; ++r)
        for (int c = 0; c < merge::kCols; ++c) allCoins.at(r, c) = {2, true};
    const merge::RecordResult back = merge::parseSavedBoard(values, merge::coinInfoJson(allCoins));
    ASSERT_TRUE(back.board);
    EXPECT_TRUE(back.board->at(0, 0).coin);
    EXPECT_FALSE(back.board->at(0, 1).coin);
}

}  // namespace
