/*
 * Checks how sprite names are sorted into a fixed order, how a name is found by colour and joint
 * index, and which neighbours a joint index connects to. Names have the form colour_number, and
 * the number is the joint index that piece shapes carry in their cells.
 */
#include "colourblock/rules/joint_sprites.h"

#include <gtest/gtest.h>

namespace colourblock {
namespace {

std::vector<std::string> fullSet() {
    std::vector<std::string> names;
    for (const char* colour : {"yellow", "red", "green", "blue"})  // load order differs from list order
        for (int n = kJointSprites; n >= 1; --n)
            names.push_back(std::string(colour) + "_" + std::to_string(n));
    return names;
}

TEST(ColourBlockJointSprites, LookupByColourAndIndex) {
    // Four colours with 15 joints each give 60 names. Indices count from 1, so 0 and 16 fall
    // outside, and they yield an empty name just as the colours without sprites do.
    const std::vector<std::string> ordered = InitorderItemSpriteList(fullSet());
    ASSERT_EQ(ordered.size(), 60u);
    struct Case {
        ItemColor color;
        int index;
        const char* name;
    } cases[] = {{ItemColor::Blue, 1, "blue_1"}, {ItemColor::Green, 15, "green_15"},
                 {ItemColor::Red, 7, "red_7"},   {ItemColor::Yellow, 2, "yellow_2"},
                 {ItemColor::Blue, 0, ""},       {ItemColor::Red, 16, ""},
                 {ItemColor::Gray, 3, ""},       {ItemColor::Empty, 3, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(GetSpriteByColorAndIndex(ordered, c.color, c.index), c.name)
            << static_cast<int>(c.color) << " " << c.index;
}

TEST(ColourBlockJointSprites, UnknownColourWordTakesTheBlueSlot) {
    std::vector<std::string> names = fullSet();
    // The odd name comes after the full set, so it replaces blue_4, which was already sorted in;
    // the neighbouring blue_5 stays.
    names.push_back("purple_4");
    const std::vector<std::string> ordered = InitorderItemSpriteList(names);
    EXPECT_EQ(GetSpriteByColorAndIndex(ordered, ItemColor::Blue, 4), "purple_4");
    EXPECT_EQ(GetSpriteByColorAndIndex(ordered, ItemColor::Blue, 5), "blue_5");
}

TEST(ColourBlockJointSprites, ShapeJointsJoinTheirNeighbours) {
    // The sides are bits that can be added: 7 joins up and right, 4 + 2 = 6. Joints have to agree
    // in pairs, so 7's right side meets the left side of 15, and 15's lower side meets the upper
    // side of 4. Index 0 marks a hole and joins nothing.
    constexpr int L = 1, R = 2, U = 4, D = 8;
    // Mode 6's cells (left column bottom to top 7, 6; right column 4, 15) join into one zigzag.
    EXPECT_EQ(jointNeighbours(7), U | R);
    EXPECT_EQ(jointNeighbours(6), D);
    EXPECT_EQ(jointNeighbours(4), U);
    EXPECT_EQ(jointNeighbours(15), L | D);
    EXPECT_EQ(jointNeighbours(0), 0);
    EXPECT_EQ(jointNeighbours(2), L | R);
}

}  // namespace
}  // namespace colourblock
