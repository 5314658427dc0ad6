// The aim trace (window, wall bounces, top line) and the marches that find the line's end and the landing.
#include "bubble/rules/aim.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace bubble {
namespace {

using testing::BoardGame;

AimSettings settingsAt(float top) {
    AimSettings s;
    s.curSendSidePosY = top;
    return s;
}

Vec2 atAngle(Vec2 from, float degrees, float length = 100) {
    return Q5_07_MoTaVe_Func::circlingMotion(degrees, length, from.x, from.y);
}

struct WindowCase {
    float degrees;
    bool canSend;
};

class AimWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(AimWindow, RefusesBothEndsAndBelow) {
    auto s = settingsAt(400);
    auto trace = getRefractionPoints(atAngle(s.lineStartPos, GetParam().degrees), s);
    EXPECT_EQ(trace.canSend, GetParam().canSend);
    if (!trace.canSend) {
        EXPECT_LE(trace.ballPos.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(BubbleAim, AimWindow,
                         ::testing::Values(WindowCase{10, false}, WindowCase{10.5f, true},
                                           WindowCase{90, true}, WindowCase{169.5f, true},
                                           WindowCase{170, false}, WindowCase{-30, false}));

TEST(BubbleAim, ShallowShotBouncesOffBothWallsAndEndsOnTheTopLine) {
    auto s = settingsAt(700);
    auto trace = getRefractionPoints(atAngle(s.lineStartPos, 30), s);
    ASSERT_TRUE(trace.canSend);
    ASSERT_GE(trace.ballPos.size(), 4u);
    EXPECT_FLOAT_EQ(trace.ballPos[1].x, s.curSendSidePosX);
    EXPECT_FLOAT_EQ(trace.ballPos[2].x, -s.curSendSidePosX);
    // Each bounce keeps the climb: equal rise over the full width.
    float firstRise = trace.ballPos[2].y - trace.ballPos[1].y;
    EXPECT_NEAR(firstRise, 2 * s.curSendSidePosX * std::tan(30 * 0.017453292f), 0.05f);
    EXPECT_FLOAT_EQ(trace.ballPos.back().y, 700);
    EXPECT_LE(std::fabs(trace.ballPos.back().x), s.curSendSidePosX);
    // The drawn line keeps the start and three more points by default.
    EXPECT_EQ(trace.linePos.size(), std::min<size_t>(4, trace.ballPos.size()));
}

TEST(BubbleAim, StraightUpGoesToTheTopLineWithoutBounces) {
    auto s = settingsAt(500);
    auto trace = getRefractionPoints({0, 0}, s);
    ASSERT_TRUE(trace.canSend);
    EXPECT_FLOAT_EQ(trace.angle, 90);
    EXPECT_EQ(trace.ballPos.back(), (Vec2{0, 500}));
}

TEST(BubbleAim, LandsInTheLastEmptyCellBeforeTheFirstBall) {
    BoardGame g({"1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 . 1 1 1 1 1"});
    const auto& rules = g.rules;
    auto s = settingsAt(rules.boardY);
    // Straight up under the hole in row 2 (its centre lies on x = 0).
    Vec2 hole = rules.gridManager.gridInfo[2][5].pos();
    ASSERT_NEAR(hole.x, 0, 0.01f);
    auto trace = getRefractionPoints({0, rules.boardY + 100}, s);
    ASSERT_TRUE(trace.canSend);
    Q5_07_MoTaVe_graphicMarch march;
    march.doMovePrepare(rules.gridManager, trace.linePos, trace.ballPos, rules.boardY, false);
    EXPECT_EQ(march.droppoint, g.cell(2, 5));
    ASSERT_GE(march.ballPoint.size(), 2u);
    // The flight ends half a pitch before the landing cell's centre.
    Vec2 end = march.ballPoint.back();
    EXPECT_NEAR(hole.y + rules.boardY - end.y, Q5_07_MoTaVe_BoardGeometry::ballOccupyX * 0.5f, 1.0f);
    // The dotted line stops at the first occupied cell: the start and the last free point.
    EXPECT_EQ(march.acturllyLinePoint.size(), 2u);
    auto shot = g.rules.shootBall(march.ballPointOnBoard(rules.boardY), march.droppoint);
    EXPECT_TRUE(g.has(2, 5) || shot.cleared > 0);
}

TEST(BubbleAim, APathPastTheBoardEdgeLandsInTheCellAtItsEnd) {
    BoardGame g({". . . . . . . . . . 1"});
    auto s = settingsAt(g.rules.boardY);
    auto trace = getRefractionPoints({-200, g.rules.boardY}, s);  // toward the empty left side
    Q5_07_MoTaVe_graphicMarch march;
    march.doMovePrepare(g.rules.gridManager, trace.linePos, trace.ballPos, g.rules.boardY, false);
    Vec2 last = trace.ballPos.back();
    auto expected = g.rules.gridManager.getGridInfoByPos({last.x, last.y - g.rules.boardY}, false);
    EXPECT_EQ(march.droppoint, expected.curInd);
    EXPECT_EQ(march.acturllyLinePoint.size(), trace.linePos.size());
}

}  // namespace
}  // namespace bubble
