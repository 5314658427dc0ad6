/*
 * Checks the saved form of the pieces off the board: those in the select slots and the held one.
 * selectAreaToJson and holderAreaToJson write them as two texts, and trayFromJson reads both back
 * together with the selected count. A text is either taken whole or refused with one log line,
 * leaving the tray as it was. Positions are saved as decimal strings, so their rounding is tested
 * on its own first.
 */
#include "colourblock/rules/tray_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/log_capture.h"

namespace colourblock {
namespace {

Piece coloured(int mode, ItemColor color) {
    Piece piece = pieceShape(mode);
    for (auto& c : piece.selectArray)
        if (!c.hole()) c.color = color;
    return piece;
}

TEST(ColourBlockTrayRecord, DecimalsAreRoundedToThreePlacesInShortestForm) {
    struct Case {
        // A tiny negative value has to become "0" and not "-0", and trailing zeros are dropped.
        // -1.0625 lies exactly halfway between two results and goes to the even last digit,
        // -1.062.
        double value;
        const char* text;
    } cases[] = {{0.3, "0.3"}, {-2.075, "-2.075"}, {-3.79, "-3.79"},    {0, "0"}, {-0.0001, "0"},
                 {1.9, "1.9"}, {0.1234, "0.123"},  {-1.0625, "-1.062"}, {2, "2"}};
    for (const Case& c : cases) EXPECT_EQ(decimalText(c.value), c.text) << c.value;
}

TEST(ColourBlockTrayRecord, ExactTextAndRoundTrip) {
    Tray tray;
    // Slot 0 is left empty on purpose. The text lists filled slots without a slot number, so the
    // reader has to find slot 1 again from the position -0.8.
    tray.select[1] = coloured(1, ItemColor::Red);
    tray.hold = coloured(6, ItemColor::Green);
    tray.SelectColorNum = 1;
    const std::string select = selectAreaToJson(tray);
    EXPECT_EQ(
        select,
        R"([{"SelectArrayX":2,"SelectArrayY":1,"SelectArray":[)"
        R"({"MX":-1,"MY":-1,"MSpriteIndex":1,"MType":3,"MColor":3,"InColorItems":0,"ColorItemArray":null,)"
        R"("ColorItemArrayX":-1,"ColorItemArrayY":-1,"PosX":"-0.975","PosY":"-3.79","PosZ":"0"},)"
        R"({"MX":-1,"MY":-1,"MSpriteIndex":3,"MType":3,"MColor":3,"InColorItems":0,"ColorItemArray":null,)"
        R"("ColorItemArrayX":-1,"ColorItemArrayY":-1,"PosX":"-0.625","PosY":"-3.79","PosZ":"0"}],)"
        R"("PosX":"-0.8","PosY":"-3.79","PosZ":"0"}])");
    const std::string holder = holderAreaToJson(tray);
    auto parsed = nlohmann::ordered_json::parse(holder);
    EXPECT_EQ(parsed[0]["PosX"], "1.9");
    EXPECT_EQ(parsed[0]["SelectArray"][0]["MType"], 4) << "box cell [0, 0] of mode 6 is a hole";
    EXPECT_EQ(parsed[0]["SelectArray"][0]["MColor"], 5);

    Tray back;
    ASSERT_TRUE(trayFromJson(select, 1, holder, back));
    EXPECT_FALSE(back.select[0]);
    ASSERT_TRUE(back.select[1]);
    // No mode is written in the text, so it has to be worked out again from the box and the joint
    // indices.
    EXPECT_EQ(back.select[1]->mode, 1);
    EXPECT_EQ(back.hold->mode, 6);
    EXPECT_EQ(back.SelectColorNum, 1);
    EXPECT_EQ(selectAreaToJson(back), select);
    EXPECT_EQ(holderAreaToJson(back), holder);
}

TEST(ColourBlockTrayRecord, DamagedPiecesAreDroppedWithOneLogLine) {
    Tray tray;
    // A straight three has the joints 1, 2, 3. A middle joint of 7 matches no shape, and a width
    // of 4 does not fit three cells.
    tray.select[0] = coloured(3, ItemColor::Blue);
    const std::string good = selectAreaToJson(tray);
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* name;
        void (*damage)(Json&);
    } cases[] = {
        {"unknown colour", [](Json& j) { j[0]["SelectArray"][1]["MColor"] = 9; }},
        {"unknown shape", [](Json& j) { j[0]["SelectArray"][1]["MSpriteIndex"] = 7; }},
        {"box too big", [](Json& j) { j[0]["SelectArrayX"] = 4; }},
        {"off every slot", [](Json& j) { j[0]["PosX"] = "5"; }},
        {"position not a number", [](Json& j) { j[0]["PosX"] = "left"; }},
        {"same slot twice", [](Json& j) { j.push_back(j[0]); }},
        {"not a list", [](Json& j) { j = Json::object(); }},
    };
    for (const auto& c : cases) {
        Json json = Json::parse(good);
        c.damage(json);
        Tray read;
        // A value that no case would set, so a write to the tray before the refusal would show.
        read.SelectColorNum = 7;
        eng::test::LogCapture log;
        // With a count of 2 the doubled entry does not exceed the number of pieces counted, so the
        // shared slot is what remains to refuse it.
        EXPECT_FALSE(trayFromJson(json.dump(), 2, "", read)) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_EQ(read.SelectColorNum, 7) << "a refused text leaves the tray alone: " << c.name;
    }
    Tray read;
    eng::test::LogCapture log;
    // The select text is whole here, and the damaged holder text alone is enough to refuse both.
    EXPECT_FALSE(trayFromJson(good, 1, "{broken", read));
    EXPECT_FALSE(trayFromJson(good, 0, "[]", read)) << "fewer pieces counted than saved";
    EXPECT_TRUE(trayFromJson("", 0, "[]", read));
    // The two refusals log one line each; the empty tray is accepted without one.
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace colourblock
