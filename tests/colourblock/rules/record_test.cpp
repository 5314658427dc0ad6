#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board_fixture.h"
#include "colourblock/rules/board_record.h"
#include "tests/support/log_capture.h"

namespace colourblock::test {
namespace {

Board sampleBoard() {
    Board board = boardFrom({"......", "R.....", "BY...."});
    addRowBar(board, 3, 0, "GGR");
    Piece zig = pieceShape(6);  // holes at its lower left, which lies over the yellow cell
    for (auto& c : zig.cells)
        if (!c.hole()) c.color = ItemColor::Red;
    EXPECT_FALSE(board.place(zig, 1, 0).empty());
    return board;
}

TEST(ColourBlockRecord, RoundTripKeepsCellsBarsAndMemberOrder) {
    Board board = sampleBoard();
    std::string text = boardToJson(board);
    EXPECT_EQ(text.rfind(R"([{"MX":0,"MY":0,"MSpriteIndex":0,"MType":0,"MColor":0,"InColorItems":1,)"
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
    for (const auto& bar : back->bars()) bars += bar.alive;
    EXPECT_EQ(bars, 2);
}

// Edits a valid record into a damaged one.
using Damage = void (*)(nlohmann::ordered_json&);

TEST(ColourBlockRecord, DamagedRecordsAreDroppedWithOneLogLine) {
    const std::string good = boardToJson(sampleBoard());
    struct Case {
        const char* name;
        Damage damage;
    } cases[] = {
        {"slot missing", [](nlohmann::ordered_json& j) { j.erase(j.begin()); }},
        {"slot twice", [](nlohmann::ordered_json& j) { j.push_back(j[0]); }},
        {"unknown colour", [](nlohmann::ordered_json& j) { j[0]["MColor"] = 7; }},
        {"joint index out of range", [](nlohmann::ordered_json& j) { j[0]["MSpriteIndex"] = 300; }},
        {"off the board", [](nlohmann::ordered_json& j) { j[0]["MX"] = 9; }},
        {"text for a number", [](nlohmann::ordered_json& j) { j[0]["MY"] = "0"; }},
        {"bar box too small", [](nlohmann::ordered_json& j) { j.back()["ColorItemArrayY"] = 1; }},
        {"bar cell moved", [](nlohmann::ordered_json& j) { j.back()["ColorItemArray"][1]["MX"] = 0; }},
        {"not a list", [](nlohmann::ordered_json& j) { j = nlohmann::ordered_json::object(); }},
        {"entry not a record", [](nlohmann::ordered_json& j) { j[0] = 3; }},
    };
    for (const auto& c : cases) {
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

TEST(ColourBlockRecord, RestoreFallsBackToNewStartRows) {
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
