#include "engine/ui/image_fill.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(LinearFill, ShowsThePartFromTheOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, 0.6f, {0, 0, 1, 0.6f}},
        {FillMethod::Vertical, 1, 0.6f, {0, 0.4f, 1, 0.6f}},
        {FillMethod::Horizontal, 0, 1.7f, {0, 0, 1, 1}},
        {FillMethod::Horizontal, 0, -1, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Rect r = linearFillRect({c.method, c.origin, c.amount, true});
        EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(r.w, c.expected.w, 1e-6f);
        EXPECT_NEAR(r.h, c.expected.h, 1e-6f);
    }
}

TEST(RadialFill, SweepsFromTheOriginInTheChosenDirection) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Vec2 uv;
        bool inside;
    };
    // Points just beside the centre in each direction: right (1, 0.5), top (0.5, 1), left, bottom.
    const Case cases[] = {
        {0, true, 0.25f, {0.2f, 0.45f}, true},  // bottom origin, clockwise: first quarter is bottom-left
        {0, true, 0.25f, {0.8f, 0.45f}, false},
        {0, false, 0.25f, {0.8f, 0.45f}, true},  // counter-clockwise: bottom-right first
        {2, true, 0.5f, {0.9f, 0.5f}, true},     // top origin, clockwise half: the right side
        {2, true, 0.5f, {0.1f, 0.5f}, false},
        {1, true, 0.75f, {0.5f, 0.95f}, true},    // right origin: bottom, left, top within 3/4
        {1, true, 0.70f, {0.55f, 0.95f}, false},  // just before the top is reached
        {3, true, 0.0f, {0.5f, 0.5f}, false},
        {3, true, 1.0f, {0.99f, 0.01f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "origin " << c.origin << " amount " << c.amount << " at " << c.uv.x << "," << c.uv.y);
        EXPECT_EQ(fillContains({FillMethod::Radial360, c.origin, c.amount, c.clockwise}, c.uv), c.inside);
    }
}

}  // namespace
}  // namespace eng
