/*
 * Checks how JSON numbers become integers of a narrower type: the fraction is cut toward zero, a
 * value out of range is clamped to the nearer limit with a log line, and NaN or a non-number gives
 * no value. The first two tests call checkedInteger directly. The last one goes through a
 * registered component field, to see the same clamping when a World builds an object from a
 * template.
 */
#include "engine/core/checked_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace {

// An empty expected value means refused. Logging is a separate flag because NaN and a string are
// both refused, but only NaN is logged.
struct Case {
    nlohmann::json value;
    std::optional<int> expected;
    bool logs;
};

TEST(CheckedNumberTest, ClampsOrRefusesWhatAnIntCannotHoldAndSaysSo) {
    // A double holds both int limits exactly, so 2147483647.0 must pass silently, and
    // 2147483648.0, one higher, must clamp and log.
    const Case cases[] = {
        {3, 3, false},
        {-7, -7, false},
        {3.9, 3, false},
        {-3.9, -3, false},
        {2147483647.0, INT_MAX, false},
        {-2147483648.0, INT_MIN, false},
        {2147483648.0, INT_MAX, true},
        {1e10, INT_MAX, true},
        {-1e30, INT_MIN, true},
        {std::numeric_limits<double>::infinity(), INT_MAX, true},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, true},
        {std::uint64_t{1} << 40, INT_MAX, true},
        {-(std::int64_t{1} << 40), INT_MIN, true},
        {"12", std::nullopt, false},  // not a number at all: the caller decides what to say
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the line count belongs to that value alone.
        eng::test::LogCapture log;
        EXPECT_EQ(eng::checkedInteger<int>(c.value, "sheet.json: size"), c.expected) << c.value;
        EXPECT_EQ(log.lines.size(), c.logs ? 1u : 0u) << c.value;
        if (c.logs) {
            EXPECT_TRUE(log.contains("sheet.json: size")) << c.value;
        }
    }
}

TEST(CheckedNumberTest, NarrowTypesClampToTheirOwnRange) {
    eng::test::LogCapture log;
    EXPECT_EQ(eng::checkedInteger<std::uint8_t>(300.0, "alpha"), 255);
    EXPECT_EQ(eng::checkedInteger<std::uint8_t>(-1.0, "alpha"), 0);
    EXPECT_EQ(eng::checkedInteger<std::uint8_t>(nlohmann::json(-5), "alpha"), 0);
    EXPECT_EQ(log.lines.size(), 3u);
}

// An integer field of a template given a number past the int range.
TEST(CheckedNumberTest, TemplateIntegerFieldsClampHugeValues) {
    struct Counter : eng::Component {
        int count = 0;
    };
    // A local static is initialised once per process, so the type is not registered again if the
    // test body is repeated.
    static const bool registered = [] {
        eng::defineComponent<Counter>("CheckedCounter").field("count", &Counter::count);
        return true;
    }();
    (void)registered;
    eng::World world;
    // The two unsigned values at the end do not fit a signed 64-bit integer. Read as one they
    // would turn negative and clamp to INT_MIN instead of INT_MAX.
    const std::pair<nlohmann::json, int> cases[] = {
        {1e10, INT_MAX},
        {-1e10, INT_MIN},
        {12.0, 12},
        {12, 12},
        {INT_MIN, INT_MIN},
        {INT_MAX, INT_MAX},
        {std::int64_t{1} << 40, INT_MAX},
        {-(std::int64_t{1} << 40), INT_MIN},
        {std::uint64_t{1} << 63, INT_MAX},
        {std::numeric_limits<std::uint64_t>::max(), INT_MAX},
    };
    for (const auto& [value, expected] : cases) {
        // JSON numbers compare by value across their kinds, so 12.0 equals 12 and does not count
        // as clamped.
        const bool clamped = value != expected;
        eng::test::LogCapture log;
        nlohmann::json description = {{"name", "C"},
                                      {"components", {{{"type", "CheckedCounter"}, {"count", value}}}}};
        eng::GameObject* object = world.instantiate(description);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getComponent<Counter>()->count, expected);
        EXPECT_EQ(log.contains("clamped"), clamped) << value;
        if (clamped) {
            EXPECT_TRUE(log.contains("CheckedCounter.count")) << testing::PrintToString(log.lines);
        }
    }
}

}  // namespace
