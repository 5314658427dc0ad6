/*
 * Checks the easing curves first as plain functions and then through running tweens. One table
 * drives the formula, end point and name tests, so a row added to it is covered by all three. The
 * tween cases advance the fixture's clock and read the value that the tween's setter wrote.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>

#include "tween_fixture.h"

namespace {

using eng::Ease;

// Values at t = 0.25, 0.5, 0.75 worked out from Penner's equations in double precision.
struct EaseRow {
    Ease ease;
    std::array<float, 3> expected;
};

// In and Out rows mirror each other as Out(t) = 1 - In(1 - t): InQuad gives 0.5625 at 0.75, so
// OutQuad gives 0.4375 at 0.25. Back and Elastic rows leave the range 0 to 1, so callers can't
// assume eased values stay inside it.
const EaseRow kEaseTable[] = {
    {Ease::Linear, {0.25f, 0.5f, 0.75f}},
    {Ease::InSine, {0.07612047f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f}},
    {Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
    {Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
    {Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
    {Ease::InCubic, {0.015625f, 0.125f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875f, 0.984375f}},
    {Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f}},
    {Ease::InQuart, {0.00390625f, 0.0625f, 0.3164062f}},
    {Ease::OutQuart, {0.6835938f, 0.9375f, 0.9960938f}},
    {Ease::InOutQuart, {0.03125f, 0.5f, 0.96875f}},
    {Ease::InQuint, {0.0009765625f, 0.03125f, 0.2373047f}},
    {Ease::OutQuint, {0.7626953f, 0.96875f, 0.9990234f}},
    {Ease::InOutQuint, {0.015625f, 0.5f, 0.984375f}},
    {Ease::InExpo, {0.005524272f, 0.03125f, 0.1767767f}},
    {Ease::OutExpo, {0.8232233f, 0.96875f, 0.9944757f}},
    {Ease::InOutExpo, {0.015625f, 0.5f, 0.984375f}},
    {Ease::InCirc, {0.03175416f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, {0.0669873f, 0.5f, 0.9330127f}},
    {Ease::InBack, {-0.06413656f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, {0.8174097f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.09968184f, 0.5f, 1.099682f}},
    {Ease::InElastic, {-0.005524272f, -0.015625f, 0.08838835f}},
    {Ease::OutElastic, {0.9116117f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.01196944f, 0.5f, 0.9880306f}},
    {Ease::InBounce, {0.02734375f, 0.234375f, 0.5273438f}},
    {Ease::OutBounce, {0.4726562f, 0.765625f, 0.9726562f}},
    {Ease::InOutBounce, {0.1171875f, 0.5f, 0.8828125f}},
};

TEST(Ease, EveryCurveMatchesItsFormulaAtQuarterPoints) {
    for (const auto& row : kEaseTable) {
        const float ts[] = {0.25f, 0.5f, 0.75f};
        for (int i = 0; i < 3; ++i) {
            // The tolerance absorbs float rounding in both the evaluation and the shortened table
            // values.
            EXPECT_NEAR(eng::evaluateEase(row.ease, ts[i]), row.expected[i], 2e-6f)
                << eng::easeName(row.ease) << " at " << ts[i];
        }
    }
}

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const auto& row : kEaseTable) {
        // Compared exactly, since a tween must land on its target. The bare formula would miss for
        // some curves: 2^(10(t - 1)) is 1/1024 at t = 0, not 0.
        EXPECT_EQ(eng::evaluateEase(row.ease, 0), 0.0f) << eng::easeName(row.ease);
        EXPECT_EQ(eng::evaluateEase(row.ease, 1), 1.0f) << eng::easeName(row.ease);
        EXPECT_EQ(eng::evaluateEase(row.ease, -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(eng::evaluateEase(row.ease, 1.5f), 1.0f) << "clamped above";
    }
}

TEST(Ease, BackWithoutOvershootIsTheCubicCurve) {
    for (float t : {0.1f, 0.4f, 0.8f}) {
        // The last argument is the overshoot s. With s = 0, InBack's t^2((s + 1)t - s) shrinks to
        // t^3.
        EXPECT_NEAR(eng::evaluateEase(Ease::OutBack, t, 0), eng::evaluateEase(Ease::OutCubic, t), 1e-6f);
        EXPECT_NEAR(eng::evaluateEase(Ease::InBack, t, 0), eng::evaluateEase(Ease::InCubic, t), 1e-6f);
    }
}

TEST(Ease, NamesReadBackAndUnknownNamesAreRefused) {
    for (const auto& row : kEaseTable) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(eng::parseEase(eng::easeName(row.ease), parsed));
        EXPECT_EQ(parsed, row.ease);
    }
    // Starts at a value other than the first enumerator used above, so a refused parse that still
    // wrote a default would show up.
    Ease untouched = Ease::InBounce;
    EXPECT_FALSE(eng::parseEase("outquad", untouched));
    EXPECT_FALSE(eng::parseEase(nullptr, untouched));
    EXPECT_EQ(untouched, Ease::InBounce);
}

class EaseOnTweens : public tween_test::TweenFixture {};

TEST_F(EaseOnTweens, ATweenWithoutANamedEaseUsesOutQuad) {
    float value = 0;
    eng::tweenTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    advance(0.5f);
    // OutQuad at half time is 1 - 0.5^2 = 0.75, where a linear default would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(EaseOnTweens, ACustomCurveShapesTheTween) {
    float value = 0;
    eng::tweenTo([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f).setEase([](float t) {
        return t * t * t;
    });
    advance(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);  // 8 * 0.5^3
}

}  // namespace
