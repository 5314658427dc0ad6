// The element catalogue: the id grammar, shared colours, the finish and must-clear tests.
#include "bubble/rules/elements.h"

#include <gtest/gtest.h>

namespace bubble {
namespace {

using Catalogue = Q5_07_MoTaVe_newElementData;

// One id with the reading it must give. The texts are compared exactly, and an empty skin means
// that the id sets none.
struct IdCase {
    const char* id;
    BallType kind;
    CoverType cover;
    const char* url;  // picture name, or the animation name for animated kinds
    bool isImg;
    const char* skin;
    const char* color;
};

class IdGrammar : public ::testing::TestWithParam<IdCase> {};

// The id is parsed once and both halves of the result are checked: curOriginalInfo for the ball
// itself and curcoverInfo for what lies on it.
TEST_P(IdGrammar, ReadsKindCoverAndArt) {
    const auto& c = GetParam();
    auto read = Catalogue::getCurTypeByID(c.id);
    EXPECT_EQ(read.curOriginalInfo.type, c.kind);
    EXPECT_EQ(read.curcoverInfo.type, c.cover);
    EXPECT_EQ(read.curOriginalInfo.url, c.url);
    EXPECT_EQ(read.curOriginalInfo.isImg, c.isImg);
    EXPECT_EQ(read.curOriginalInfo.skin, c.skin);
    EXPECT_EQ(read.curOriginalInfo.colorInfo.color, c.color);
}

// The parts of an id are joined by "&", and these rows fix how they combine. Colours are put in
// order, so "3&1" gives the picture "1&3", and a third colour does not reach the picture name:
// "1&2&3" gives "1&2". A part from 51 to 55 becomes the cover and leaves the ball's own picture
// alone, as in "3&52" with picture "3". With a cover, "15&3&51" reads as a normal ball of colour
// 3, while "15&2" without one stays a snipe and takes its skin and colour from the 2.
INSTANTIATE_TEST_SUITE_P(
    Elements, IdGrammar,
    ::testing::Values(
        IdCase{"3", BallType::normalBall, CoverType::none, "3", true, "", "#00daff"},
        IdCase{"1", BallType::normalBall, CoverType::none, "1", true, "", "#f92303"},
        IdCase{"3&1", BallType::mixBall, CoverType::none, "1&3", true, "", "#FFFFFF"},
        IdCase{"1&2&3", BallType::mixBall, CoverType::none, "1&2", true, "", "#FFFFFF"},
        IdCase{"3&52", BallType::normalBall, CoverType::doubleIronChain, "3", true, "", "#00daff"},
        IdCase{"2&51", BallType::normalBall, CoverType::ironChain, "2", true, "", "#fded00"},
        IdCase{"4&53", BallType::normalBall, CoverType::mucus, "4", true, "", "#1a61f4"},
        IdCase{"5&54", BallType::normalBall, CoverType::glass, "5", true, "", "#00f800"},
        IdCase{"6&55", BallType::normalBall, CoverType::ice, "6", true, "", "#d900e3"},
        IdCase{"15&2", BallType::snipe, CoverType::none, "snipe", false, "skin_huang", "#fded00"},
        IdCase{"15&3&51", BallType::normalBall, CoverType::ironChain, "3", true, "", "#00daff"},
        IdCase{"12", BallType::metal, CoverType::none, "stone", false, "", "#FFFFFF"},
        IdCase{"13", BallType::jewel, CoverType::none, "38", false, "", "#FFFFFF"},
        IdCase{"14", BallType::vortexBall, CoverType::none, "43", false, "", "#FFFFFF"},
        IdCase{"901", BallType::universalBall, CoverType::none, "901", false, "", "#FFFFFF"},
        IdCase{"902", BallType::bomb, CoverType::none, "902", false, "", "#FFFFFF"},
        IdCase{"903", BallType::fireBall, CoverType::none, "903", false, "", "#FFFFFF"},
        IdCase{"904", BallType::flashBallBeProactive, CoverType::none, "904", false, "", "#FFFFFF"}));

// Two ids and whether they must share a colour. withSnipe is handed to judgeCanEli as its third
// argument and decides whether a snipe's colour counts.
struct EliCase {
    const char* a;
    const char* b;
    bool withSnipe;
    bool shares;
};

class SharedColour : public ::testing::TestWithParam<EliCase> {};

// The same question is answered in two ways, by judgeCanEli on the id texts and by the colour
// masks, so a change to one that leaves the other behind shows up here.
TEST_P(SharedColour, AgreesWithTheColourMasks) {
    const auto& c = GetParam();
    EXPECT_EQ(Catalogue::judgeCanEli(c.a, c.b, c.withSnipe).has_value(), c.shares);
    if (!c.withSnipe) {
        // The mask test has no snipe switch, so snipes are ruled out by hand to match withSnipe =
        // false. For "15&2" against "2" both routes must then say no. With withSnipe = true the
        // same pair must match, and the mask comparison is skipped because this exclusion would
        // contradict it.
        bool viaMasks = !Catalogue::isSnipeId(c.a) && !Catalogue::isSnipeId(c.b) &&
                        (Catalogue::colourMaskOf(c.a) & Catalogue::colourMaskOf(c.b)) != 0;
        EXPECT_EQ(viaMasks, c.shares);
    }
}

// A three-character part gives its third character, so a board bomb "902" shares colour 2.
INSTANTIATE_TEST_SUITE_P(Elements, SharedColour,
                         ::testing::Values(EliCase{"15&2", "2", false, false},
                                           EliCase{"15&2", "2", true, true}, EliCase{"1&2", "2", false, true},
                                           EliCase{"1&2", "3&4", false, false},
                                           EliCase{"3&52", "3", false, true}, EliCase{"3", "3", false, true},
                                           EliCase{"3", "4", false, false}, EliCase{"12", "1", false, false},
                                           EliCase{"902", "2", false, true},
                                           EliCase{"6&55", "6&1", false, true}));

// Both calls pass the same cover, zero steps and the jewel's own isBeInitiative. Only the last
// argument differs, so it alone turns the answer from finished to not finished.
TEST(Elements, JewelIsFinishedOnlyByPropsThatDoNotNeedInitiative) {
    auto jewel = Catalogue::getCurTypeByID("13");
    EXPECT_TRUE(Catalogue::jdgEliOv(jewel.curcoverInfo, 0, jewel.curOriginalInfo.isBeInitiative, false));
    EXPECT_FALSE(Catalogue::jdgEliOv(jewel.curcoverInfo, 0, jewel.curOriginalInfo.isBeInitiative, true));
}

// The second argument is the number of steps taken, measured against the cover's eliTimes. The
// double chain needs 2, so 0 and 1 leave the ball on the board and 2 finishes it.
TEST(Elements, CoveredBallIsFinishedOnlyWhenItsStepsAreTaken) {
    auto chained = Catalogue::getCurTypeByID("3&52");
    EXPECT_FALSE(Catalogue::jdgEliOv(chained.curcoverInfo, 0, true, true));
    EXPECT_FALSE(Catalogue::jdgEliOv(chained.curcoverInfo, 1, true, true));
    EXPECT_TRUE(Catalogue::jdgEliOv(chained.curcoverInfo, 2, true, true));
}

// A cover does not free a colour ball from having to be cleared, so "3" is listed with each of the
// five covers. Having a colour is not enough either: "15&2" carries colour 2 and still does not
// hold up the end of a level.
TEST(Elements, OnlyColourBallsMustBeCleared) {
    for (const char* id : {"1", "6", "1&4", "3&51", "3&52", "3&53", "3&54", "3&55"}) {
        auto read = Catalogue::getCurTypeByID(id);
        EXPECT_TRUE(Catalogue::jdgEliOverCanEnd(read.curOriginalInfo.shouldEliOver, read.curcoverInfo)) << id;
    }
    for (const char* id : {"12", "13", "14", "901", "902", "903", "904", "15&2"}) {
        auto read = Catalogue::getCurTypeByID(id);
        EXPECT_FALSE(Catalogue::jdgEliOverCanEnd(read.curOriginalInfo.shouldEliOver, read.curcoverInfo))
            << id;
    }
}

TEST(Elements, CoverTableHoldsTheFiveKinds) {
    auto ice = Catalogue::getCurOriginalProp(CoverType::ice);
    EXPECT_EQ(ice.url, "ice");
    EXPECT_TRUE(ice.canExtend);
    EXPECT_TRUE(ice.isCantBeNorEli);
    EXPECT_EQ(ice.pos, (std::vector<float>{0, 2}));
    auto chain2 = Catalogue::getCurOriginalProp(CoverType::doubleIronChain);
    EXPECT_EQ(chain2.eliTimes, 2);
    // The double chain names two animations, as many as its eliTimes.
    EXPECT_EQ(chain2.brokeAni, (std::vector<std::string>{"animation2", "animation4"}));
    auto mucus = Catalogue::getCurOriginalProp(CoverType::mucus);
    EXPECT_TRUE(mucus.isInsulate);
    EXPECT_TRUE(mucus.soundUrl.empty());
    // Asking for no cover is allowed and gives an entry that needs zero steps.
    EXPECT_EQ(Catalogue::getCurOriginalProp(CoverType::none).eliTimes, 0);
    EXPECT_EQ(Catalogue::GetBallSkeName("ice"), "bingkuai_SkeletonData");
    // An unknown name gives an empty string, so a caller has to check the result before using it
    // as a skeleton name.
    EXPECT_EQ(Catalogue::GetBallSkeName("nothing"), "");
}

}  // namespace
}  // namespace bubble
