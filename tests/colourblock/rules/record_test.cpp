/*
 * Checks the saved form of a board: its exact text, the order of its records, the refusal of
 * damaged text and the fallback to new start rows. boardToJson writes the objects in the order
 * they were made, and boardFromJson has to rebuild a board that writes the same text again. To
 * make that order readable, recordWords turns the records into short words, which the order tests
 * compare at both ends of the list. Ordered JSON is used throughout because the order of members
 * is part of what is checked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board_fixture.h"
#include "colourblock/rules/board_record.h"
#include "tests/support/log_capture.h"

namespace colourblock::test {
namespace {

// Builds a board with single cells, a row bar and a zigzag, whose lower-left hole shares slot (1,
// 0) with a yellow cell. It needs columns 2 to 5 of row 0 free, since the zigzag's foot goes to
// (2, 0) and the bar to columns 3 to 5.
Board sampleBoard() {
    Board board = boardFrom({"......", "R.....", "BY...."});
    addRowBar(board, 3, 0, "GGR");
    Piece zig = pieceShape(6);  // holes at its lower left, which lies over the yellow cell
    for (auto& c : zig.selectArray)
        if (!c.hole()) c.color = ItemColor::Red;
    // An ASSERT macro returns without a value, so it cannot stand in a function that returns a
    // Board.
    EXPECT_FALSE(board.place(zig, 1, 0).empty());
    return board;
}

TEST(ColourBlockRecord, RoundTripKeepsCellsBarsAndMemberOrder) {
    Board board = sampleBoard();
    std::string text = boardToJson(board);
    // The oldest object left is the free empty cell of slot (3, 1), made with the board.
    EXPECT_EQ(text.rfind(R"([{"MX":3,"MY":1,"MSpriteIndex":0,"MType":4,"MColor":5,"InColorItems":1,)"
                         R"("ColorItemArray":null,"ColorItemArrayX":-1,"ColorItemArrayY":-1,)"
                         R"("PosX":null,"PosY":null,"PosZ":null})",
                         0),
              0u)
        << text.substr(0, 200);
    std::optional<Board> back = boardFromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(rowsOf(*back, 4), rowsOf(board, 4));
    EXPECT_EQ(boardToJson(*back), text);
    // The restored bars still fall and break as bars.
    int bars = 0;
    // The list may hold broken bars as well, so the living ones are counted and not the list's
    // size.
    for (const auto& bar : back->bars()) bars += bar.alive;
    EXPECT_EQ(bars, 2);
}

// Edits a valid record into a damaged one.
using Damage = void (*)(nlohmann::ordered_json&);

// Gives the first record of a single cell. The damage cases need one because the list opens with a
// free empty cell.
nlohmann::ordered_json& firstSingle(nlohmann::ordered_json& list) {
    for (auto& r : list)
        if (r["MType"] == 0) return r;
    return list.front();
}

// Searches from the back, so in the sample it finds the zigzag, which was placed after the row
// bar. Its box is three high, so a height of 1 no longer fits its cells.
nlohmann::ordered_json& lastBar(nlohmann::ordered_json& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)["ColorItemArray"].is_array()) return *it;
    return list.back();
}

TEST(ColourBlockRecord, DamagedRecordsAreDroppedWithOneLogLine) {
    const std::string good = boardToJson(sampleBoard());
    struct Case {
        const char* name;
        Damage damage;
    } cases[] = {
        {"slot missing", [](nlohmann::ordered_json& j) { j.erase(j.begin()); }},
        {"slot twice", [](nlohmann::ordered_json& j) { j.push_back(j[0]); }},
        {"unknown colour", [](nlohmann::ordered_json& j) { firstSingle(j)["MColor"] = 7; }},
        {"joint index out of range", [](nlohmann::ordered_json& j) { firstSingle(j)["MSpriteIndex"] = 300; }},
        {"off the board", [](nlohmann::ordered_json& j) { j[0]["MX"] = 9; }},
        {"text for a number", [](nlohmann::ordered_json& j) { j[0]["MY"] = "0"; }},
        {"bar box too small", [](nlohmann::ordered_json& j) { lastBar(j)["ColorItemArrayY"] = 1; }},
        {"bar cell moved", [](nlohmann::ordered_json& j) { lastBar(j)["ColorItemArray"][1]["MX"] = 0; }},
        {"not a list", [](nlohmann::ordered_json& j) { j = nlohmann::ordered_json::object(); }},
        {"entry not a record", [](nlohmann::ordered_json& j) { j[0] = 3; }},
    };
    for (const auto& c : cases) {
        // Each case starts from the whole text again, so one kind of damage cannot hide another.
        // The log is also made anew, which lets the count of one apply to this case alone.
        auto json = nlohmann::ordered_json::parse(good);
        c.damage(json);
        eng::test::LogCapture log;
        EXPECT_FALSE(boardFromJson(json.dump())) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
    }
    eng::test::LogCapture log;
    EXPECT_FALSE(boardFromJson("[{\"MX\":"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// The saved records as short words, in order: "e20" a free empty cell of slot (2, 0), "R01" a red single
// cell, "bar10" a bar with its lower-left corner on (1, 0) followed by its holes, "+10" registered in their
// slot, "-10" not.
std::vector<std::string> recordWords(const Board& board) {
    std::vector<std::string> words;
    auto at = [](const nlohmann::ordered_json& r) {
        // Row 10 is written as "a" so that each slot takes exactly two characters.
        const char digits[] = "0123456789a";
        return std::string{digits[r["MX"].get<int>()], digits[r["MY"].get<int>()]};
    };
    for (const auto& r : nlohmann::ordered_json::parse(boardToJson(board))) {
        if (r["ColorItemArray"].is_array()) {
            const auto& cells = r["ColorItemArray"];
            words.push_back("bar" + at(cells[0]));
            // A bar's coloured cells get no words of their own; its corner and holes are enough to
            // show where it is and which slots it holds.
            for (const auto& c : cells)
                if (c["MSpriteIndex"] == 0) {
                    std::string word(1, c["InColorItems"] == 1 ? '+' : '-');
                    words.push_back(word.append(at(c)));
                }
            continue;
        }
        const int colour = r["MColor"];
        // Colour 5, the empty one, has to be tested first, since it lies beyond the end of the
        // four letters.
        std::string word(1, colour == 5 ? 'e' : "BYGR"[colour]);
        words.push_back(word.append(at(r)));
    }
    return words;
}

Piece allRed(int mode) {
    Piece piece = pieceShape(mode);
    for (auto& c : piece.selectArray)
        if (!c.hole()) c.color = ItemColor::Red;
    return piece;
}

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(ColourBlockRecord, TheBoardIsSavedInTheOrderItsObjectsWereMadeWithHolesOverFreeSlotsRegistered) {
    using Build = Board (*)();
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the builders captures anything.
        Build build;
        std::vector<std::string> first;   // the first records
        std::vector<std::string> last;    // the last records
        std::vector<std::string> absent;  // records that must not be there
    };
    const Case cases[] = {
        {"a new board: its empty cells row by row from the bottom",
         [] { return Board(); },
         {"e00", "e10", "e20", "e30", "e40", "e50", "e01"},
         {"e59", "e0a", "e1a", "e2a", "e3a", "e4a", "e5a"},
         {}},
        {"a piece whose lower-left hole lies over a free slot: the hole stands for that slot",
         [] {
             Board board;
             board.place(allRed(6), 1, 0);
             return board;
         },
         {"e00"},
         {"bar10", "+10", "+22"},
         {"e10", "e22"}},
        {"the same hole over a single cell: the single keeps its slot",
         [] {
             // R01 comes before B00 because the drawing is filled from its top row down. The
             // yellow cell was there first, so the hole over it is written as "-10", while the
             // upper hole over free slot (2, 2) takes that slot over.
             Board board = boardFrom({"......", "R.....", "BY...."});
             board.place(allRed(6), 1, 0);
             return board;
         },
         {"e30"},
         {"R01", "B00", "Y10", "bar10", "-10", "+22"},
         {"e10"}},
        {"a cleared cell's new empty cell comes last",
         [] {
             Board board = boardFrom({"R....."});
             board.CleaerColor(0, 0);
             return board;
         },
         {"e10"},
         {"e5a", "e00"},
         {"R00"}},
        {"a broken bar's cells follow in its order, then the cleared slot's new empty cell",
         [] {
             // Clearing the middle cell turns both ends into singles at the end of the list,
             // although their slots come before others on the board.
             Board board;
             addRowBar(board, 0, 0, "GGR");
             board.CleaerColor(1, 0);
             return board;
         },
         {"e30"},
         {"G00", "R20", "e10"},
         {"bar00"}},
        {"a rise keeps every object's place and makes the bottom row's empty cells anew",
         [] {
             // The empty cell that was at (1, 0) is still the oldest and is now at (1, 1), hence
             // "e11" first. The blue cell moves up without being made again, so it stays ahead of
             // the six new empty cells.
             Board board = boardFrom({"B....."});
             board.MoveOneRow();
             return board;
         },
         {"e11"},
         {"B01", "e00", "e10", "e20", "e30", "e40", "e50"},
         {"B00"}},
        {"a fallen cell keeps its place; its old slot's new empty cell comes last",
         [] {
             // The yellow cell takes slot (0, 0) from the empty cell there, which disappears, so
             // the list now opens with e10.
             Board board = boardFrom({"Y.....", "......"});
             board.DropColorWithArray();
             return board;
         },
         {"e10"},
         {"Y00", "e01"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Board board = c.build();
        const std::vector<std::string> words = recordWords(board);
        // Without this check the iterators below could run past the ends of a list that is too
        // short.
        ASSERT_GE(words.size(), c.first.size() + c.last.size());
        EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(c.first.size())),
                  c.first);
        EXPECT_EQ(std::vector<std::string>(words.end() - static_cast<long>(c.last.size()), words.end()),
                  c.last);
        for (const std::string& w : c.absent) EXPECT_FALSE(contains(words, w)) << w;
        std::optional<Board> back = boardFromJson(boardToJson(board));
        ASSERT_TRUE(back) << "a whole board";
        EXPECT_EQ(boardToJson(*back), boardToJson(board)) << "read back and written again unchanged";
    }
}

TEST(ColourBlockRecord, ARestoredBarBreaksColumnByColumnAPlacedOneRowByRow) {
    // Both boards write the same text, yet they differ in the order in which a bar hands out its
    // cells. After the upper right cell of the square goes, the placed bar gives (1, 0) before (0,
    // 1) and the restored one the reverse. The new empty cell of (1, 1) comes last in both.
    Board placed;
    placed.place(allRed(5), 0, 0);  // the square
    std::optional<Board> restored = boardFromJson(boardToJson(placed));
    ASSERT_TRUE(restored);
    placed.CleaerColor(1, 1);
    restored->CleaerColor(1, 1);
    auto tail = [](const Board& board) {
        const std::vector<std::string> words = recordWords(board);
        return std::vector<std::string>(words.end() - 4, words.end());
    };
    EXPECT_EQ(tail(placed), (std::vector<std::string>{"R00", "R10", "R01", "e11"}));
    EXPECT_EQ(tail(*restored), (std::vector<std::string>{"R00", "R01", "R10", "e11"}));
}

TEST(ColourBlockRecord, RestoreFallsBackToNewStartRows) {
    // An empty text and an empty list count as having no saved board and log nothing; text that
    // cannot be parsed logs one line. All three lead to new start rows.
    for (const char* text : {"", "[]", "not json"}) {
        eng::Random random(6);
        eng::test::LogCapture log;
        Board board = restoreBoard(text, random);
        EXPECT_TRUE(board.rowHasColour(0)) << text;
        EXPECT_EQ(log.lines.size(), std::string_view(text) == "not json" ? 1u : 0u) << text;
    }
    eng::Random random(6);
    Board saved = sampleBoard();
    EXPECT_EQ(rowsOf(restoreBoard(boardToJson(saved), random), 4), rowsOf(saved, 4));
}

}  // namespace
}  // namespace colourblock::test
