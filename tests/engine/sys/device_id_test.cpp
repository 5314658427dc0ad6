#include "engine/sys/device_id.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// 'h' stands for a lowercase hexadecimal digit; every other pattern character must appear as written.
bool hasShape(const std::string& text, const std::string& pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (pattern[i] == 'h' ? !hex : c != pattern[i]) return false;
    }
    return true;
}

TEST(DeviceId, HexIdHasTwoLowercaseDigitsPerByte) {
    EXPECT_TRUE(hasShape(eng::randomHexId(), std::string(32, 'h')));
    EXPECT_EQ(eng::randomHexId(5).size(), 10u);
    EXPECT_EQ(eng::randomHexId(0), "");
}

TEST(DeviceId, UuidIsVersionFourWithTheRfcVariant) {
    const std::string uuid = eng::randomUuid();
    EXPECT_TRUE(hasShape(uuid, "hhhhhhhh-hhhh-4hhh-hhhh-hhhhhhhhhhhh")) << uuid;
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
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
