/*
 * Tests the identity number rules from three sides: whole numbers against a table of accepted and
 * refused cases, the check character alone, and the set of region codes. The table feeds one
 * parameterised test, so a new case needs only a new row. The rules are called directly, without
 * the platform fixture.
 */
#include "platform/rules/id_card.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct IdCase {
    const char* id;
    bool accepted;
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup and prints the number; without it a failing
// parameter would show as raw bytes.
void PrintTo(const IdCase& c, std::ostream* os) {
    *os << c.id;
}

// 11010519491231002X is the standard's own worked example; the others are built on it or on valid prefixes
// with their check characters worked out by hand.
const IdCase kCases[] = {
    {"11010519491231002X", true, "check character X"},
    {"11010519491231002x", true, "check character x in lower case"},
    {"110105194912310021", false, "wrong check character"},
    {"440524188001010014", true, "check character 4"},
    {"440524188001010015", false, "off by one in the check character"},
    {"11010519491231002", false, "17 characters"},
    {"1101051949123100", false, "16 characters"},
    {"1101051949123100211", false, "19 characters"},
    {"01010519491231002X", false, "first digit 0"},
    {"10010519491231002X", false, "region 10 does not exist"},
    {"99010519491231002X", false, "region 99 does not exist"},
    {"11010519490230002X", false, "30 February"},
    {"11010519491301002X", false, "month 13"},
    {"1101051949123100A2", false, "a letter among the digits"},
    {"11010520000229001X", false, "a leap day with a wrong check character"},
    {"110105200002290013", true, "29 February of a leap year"},
    {"110105190002290017", false, "29 February of 1900 (right check character), no leap year"},
    {"110105491231002", true, "15 digits"},
    {"110105490230002", false, "15 digits, 30 February"},
    {"100105491231002", false, "15 digits, region 10"},
    {"010105491231002", false, "15 digits, first digit 0"},
    {"11010549123100X", false, "15 characters with a letter"},
    {"", false, "empty"},
};

class IdCardCheck : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdCardCheck, AcceptsExactlyWellFormedNumbers) {
    const IdCase& c = GetParam();
    EXPECT_EQ(idcard::CheckIDCard(c.id), c.accepted) << c.id << " (" << c.why << ")";
}

INSTANTIATE_TEST_SUITE_P(Numbers, IdCardCheck, ::testing::ValuesIn(kCases));

// Takes the 17 digits before the check character. For 11010519491231002 the weighted digits add up
// to 167, and 167 mod 11 is 2, which stands for x; for 44052418800101001 they give 195, remainder
// 8, which stands for 4. The result is a lower-case x, although CheckIDCard accepts both cases.
// Sixteen digits, or a letter among the 17, give '\0'.
TEST(IdCardCheckCharacter, FollowsTheWeightedSumModuloEleven) {
    EXPECT_EQ(idcard::checkCharacter("11010519491231002"), 'x');
    EXPECT_EQ(idcard::checkCharacter("44052418800101001"), '4');
    EXPECT_EQ(idcard::checkCharacter("1101051949123100"), '\0');
    EXPECT_EQ(idcard::checkCharacter("1101051949123100a"), '\0');
}

TEST(IdCardRegions, KnowsEveryProvinceLevelCodeAndNothingElse) {
    int known = 0;
    // The count notices a code added or lost anywhere in 0 to 99; the samples below then pin
    // single codes, several at a group's edge, such as 46 and 47.
    for (int code = 0; code < 100; ++code) known += idcard::isRegionCode(code) ? 1 : 0;
    EXPECT_EQ(known, 35);
    for (int code : {11, 46, 50, 65, 71, 81, 82, 91}) EXPECT_TRUE(idcard::isRegionCode(code)) << code;
    for (int code : {10, 16, 20, 47, 66, 72, 90, 99}) EXPECT_FALSE(idcard::isRegionCode(code)) << code;
}

}  // namespace
