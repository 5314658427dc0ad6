#include "engine/sys/device_id.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

TEST(DeviceId, HexIdHasTwoLowercaseDigitsPerByte) {
    EXPECT_TRUE(std::regex_match(eng::randomHexId(), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(eng::randomHexId(5).size(), 10u);
    EXPECT_EQ(eng::randomHexId(0), "");
}

TEST(DeviceId, UuidIsVersionFourWithTheRfcVariant) {
    const std::string uuid = eng::randomUuid();
    EXPECT_TRUE(std::regex_match(
        uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << uuid;
}

TEST(DeviceId, IdsDoNotRepeat) {
    // A broken source (zero-filled buffer, fixed seed) shows up as repeats long before 200 draws.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(eng::randomHexId());
    EXPECT_EQ(seen.size(), 200u);
}

TEST(DeviceId, LargeRequestsAreFilledCompletely) {
    // getrandom may return short reads above 256 bytes; every byte must still be random, so the tail of a
    // large id is not a run of zeros.
    const std::string id = eng::randomHexId(4096);
    ASSERT_EQ(id.size(), 8192u);
    EXPECT_NE(id.substr(id.size() - 64), std::string(64, '0'));
}

}  // namespace
