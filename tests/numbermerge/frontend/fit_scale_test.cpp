/*
 * Checks the scale that scaleFor gives for several screen sizes, including its lower and upper
 * bounds.
 */
#include "numbermerge/frontend/q5_3_2048_fit_scale.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    int width, height;
    float min, max;
    float expected;
};

class FitScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitScale, ScaleFollowsTheWholeAspectRatioWithinItsBounds) {
    const FitCase& c = GetParam();
    EXPECT_FLOAT_EQ(Q5_3_2048_FitScale::scaleFor(c.width, c.height, c.min, c.max, 1.3f), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitScale,
                         ::testing::Values(FitCase{1080, 1920, 0.58f, 0.7692308f, 0.7692308f},
                                           FitCase{1080, 2400, 0.58f, 0.7692308f, 0.58f},
                                           FitCase{1920, 1080, 0.58f, 0.7692308f, 0.7692308f},
                                           FitCase{1080, 3300, 0.1f, 0.9f, 1.0f / 3.0f / 1.3f},
                                           FitCase{1080, 2400, 0, 0, 1.0f}));

}  // namespace
