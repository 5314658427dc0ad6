/*
 * Checks the colours, inks and shortened numbers drawn on tiles, cards and the score. Each
 * function maps a number directly to text, with no shared state. Colour and ink follow the power
 * of two behind a value, while labels cut down to thousands of 1000, not 1024.
 */
#include "numbermerge/rules/piece_style.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

TEST(PieceStyleTest, ColoursRunOnAFourteenStepCycle) {
    // The index is the power minus one, taken modulo 14: 16384 is the 14th power and gets index
    // 13, and 32768 starts over with the colour of 2. Zero, negatives, 1 and other values that are
    // not tiles get the grey.
    const std::pair<std::int64_t, const char*> cases[] = {
        {2, "#ff6b6d"},     {4, "#ffb15d"},
        {8, "#00d1e0"},     {64, "#ff4e48"},
        {1024, "#f800f6"},  {16384, "#f00800"} /* index 13; the fifteenth colour is never reached */,
        {32768, "#ff6b6d"}, {65536, "#ffb15d"},
        {0, "#b4b4b4"},     {3, "#b4b4b4"},
        {1, "#b4b4b4"},     {-4, "#b4b4b4"}};
    for (const auto& [value, colour] : cases) EXPECT_EQ(merge::colorOf(value), colour) << value;
    EXPECT_EQ(merge::colorIndex(16384), 13);
}

TEST(PieceStyleTest, EveryValueTheBoardReachesHasItsOwnColourWithinTheCycle) {
    std::set<std::string> seen;
    for (int power = 1; power <= 14; ++power) seen.insert(merge::colorOf(std::int64_t{1} << power));
    EXPECT_EQ(seen.size(), 14u);
}

TEST(PieceStyleTest, NumbersOnTheLightestTilesTakeTheDarkInk) {
    // Ink goes with the colour and repeats with it: 65536 is the 16th power, index 15 modulo 14 =
    // 1, the same as 4. Values that are not tiles keep the light ink.
    const std::pair<std::int64_t, const char*> cases[] = {
        {2, merge::kLightInk},    {4, merge::kDarkInk},
        {8, merge::kDarkInk},     {16, merge::kLightInk},
        {128, merge::kLightInk},  {512, merge::kDarkInk},
        {2048, merge::kLightInk}, {65536, merge::kDarkInk} /* the ramp's 4 again */,
        {0, merge::kLightInk},    {3, merge::kLightInk}};
    for (const auto& [value, ink] : cases) EXPECT_EQ(merge::numberInk(value), ink) << value;
}

TEST(PieceStyleTest, PieceAndCardLabelsShortenThousands) {
    // The two labels differ at 1000, which a piece shortens and a card writes in full. 131072
    // becomes 131K because it is divided by 1000.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {2, "2", "2"},      {512, "512", "512"}, {999, "999", "999"}, {1000, "1K", "1000"},
        {1024, "1K", "1K"}, {2048, "2K", "2K"},  {4096, "4K", "4K"},  {131072, "131K", "131K"}};
    for (const auto& [value, piece, card] : cases) {
        EXPECT_EQ(merge::pieceLabel(value), piece) << value;
        EXPECT_EQ(merge::cardLabel(value), card) << value;
    }
}

TEST(PieceStyleTest, BestScoreCutsToHundredthsOfThousands) {
    // Digits are cut, not rounded, so 1059 shows 1.05K and 1999 stays below 2K. Trailing zeros go:
    // 1100 shows 1.1K.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},       {999, "999"},    {1000, "1K"},      {1050, "1.05K"},  {1059, "1.05K"},
        {1100, "1.1K"}, {1999, "1.99K"}, {12340, "12.34K"}, {100000, "100K"}, {100009, "100K"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(merge::scoreLabel(score), text) << score;
}

}  // namespace
