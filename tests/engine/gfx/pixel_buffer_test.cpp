/*
 * Checks that pixel memory starts at aligned addresses: on 64 bytes for small buffers, on 4096
 * from 1024 pixels up. The table tests PixelBuffer itself, and the last test checks that
 * SoftwareCopy pictures get the same page alignment.
 */
#include "engine/gfx/pixel_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/gfx/image.h"
#include "engine/gfx/software_blit.h"

namespace {

using eng::gfx_detail::PixelBuffer;

uintptr_t address(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

struct AlignmentCase {
    size_t pixels;
    size_t alignment;
};

class PixelBufferAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(PixelBufferAlignment, StartsOnACacheLineAndLargeOnesOnAPage) {
    // Several at once, so a lucky first address proves nothing.
    std::vector<PixelBuffer> buffers;
    // The buffers stay alive together, so they must have different addresses, and the vector may
    // relocate them as it grows.
    for (int i = 0; i < 8; ++i) buffers.emplace_back(GetParam().pixels);
    for (const PixelBuffer& buffer : buffers) {
        ASSERT_NE(buffer.data(), nullptr);
        EXPECT_EQ(address(buffer.data()) % GetParam().alignment, 0u) << GetParam().pixels << " pixels";
        EXPECT_EQ(buffer.size(), GetParam().pixels);
    }
}

// 1023 and 1024 pixels sit on either side of the switch to page alignment; 64 * 64 + 3 shows that
// a large size needn't be a round one.
INSTANTIATE_TEST_SUITE_P(Sizes, PixelBufferAlignment,
                         ::testing::Values(AlignmentCase{1, 64}, AlignmentCase{15, 64},
                                           AlignmentCase{1023, 64}, AlignmentCase{1024, 4096},
                                           AlignmentCase{64 * 64 + 3, 4096},
                                           AlignmentCase{720 * 1280, 4096}));

TEST(PixelBuffer, EmptyHoldsNothing) {
    // Zero pixels is a valid size and gives a null pointer, so callers must check empty() before
    // using data().
    PixelBuffer none(0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.data(), nullptr);
}

TEST(SoftwareCopy, FullScreenPicturesStartOnAPageLikeTheFrame) {
    eng::Image picture(720, 1280);
    // Every fourth byte, from index 3, is an alpha value; setting them to 255 makes the picture
    // opaque.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    auto first = eng::gfx_detail::SoftwareCopy::from(picture);
    auto second = eng::gfx_detail::SoftwareCopy::from(picture);
    EXPECT_EQ(address(first->pixels.data()) % 4096, 0u);
    EXPECT_EQ(address(second->pixels.data()) % 4096, 0u);
}

}  // namespace
