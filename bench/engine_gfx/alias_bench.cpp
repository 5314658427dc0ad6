// A full-screen picture copied (opaque) or blended into the frame, the largest part of a headless frame,
// with the frame moved by a few bytes against the picture. On CPUs that compare only the low 12 address
// bits of pending stores, a destination just past the source modulo 4096 makes each load wait and the copy
// runs several times slower (goal: every shift within 10 % of shift 0, about 30 GB/s for the copy). The
// renderer's own buffers are page-aligned alike, so it always gets the unshifted case.
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/gfx/image.h"
#include "engine/gfx/pixel_buffer.h"
#include "engine/gfx/software_blit.h"

namespace {
using namespace eng;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

Image fullScreenPicture(uint8_t alpha) {
    Image image(kWidth, kHeight);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = static_cast<uint8_t>(i / 4 % 251);
        image.rgba[i + 1] = static_cast<uint8_t>(i / 7 % 241);
        image.rgba[i + 2] = 90;
        image.rgba[i + 3] = alpha;
    }
    return image;
}

// Argument: how many bytes past the picture's page offset the frame starts.
void shiftedCopy(benchmark::State& state, uint8_t alpha) {
    auto copy = gfx_detail::SoftwareCopy::from(fullScreenPicture(alpha));
    const size_t shift = static_cast<size_t>(state.range(0));
    gfx_detail::PixelBuffer frame(static_cast<size_t>(kWidth) * kHeight + 1024);
    auto* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(frame.data()) + shift);
    std::memset(dst, 0, static_cast<size_t>(kWidth) * kHeight * 4);
    for (auto _ : state) {
        gfx_detail::blitOver(*copy, 0, 0, dst, kWidth * 4, {0, 0, kWidth, kHeight});
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
void BM_FullScreenOpaqueCopy_FrameShiftedBy(benchmark::State& state) {
    shiftedCopy(state, 255);
}
void BM_FullScreenBlend_FrameShiftedBy(benchmark::State& state) {
    shiftedCopy(state, 128);
}
BENCHMARK(BM_FullScreenOpaqueCopy_FrameShiftedBy)
    ->Arg(0)
    ->Arg(16)
    ->Arg(48)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4032)
    ->Arg(4080)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenBlend_FrameShiftedBy)
    ->Arg(0)
    ->Arg(16)
    ->Arg(48)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
