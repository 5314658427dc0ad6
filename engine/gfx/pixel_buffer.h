#pragma once
// Internal: 32-bit pixels of the software path, aligned for the copy and blend loops. Every buffer starts on
// a 64-byte cache line, and a buffer of a page or more starts on a page, so a full-screen frame and a
// full-screen picture sit at the same offset within their pages. Two buffers a few bytes apart modulo
// 4096 make each load of the source wait on the previous stores to the destination (the CPU compares only
// the low 12 address bits): a full-screen copy then runs several times slower.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace eng::gfx_detail {

class PixelBuffer {
  public:
    static constexpr size_t kLineAlignment = 64;
    static constexpr size_t kPageAlignment = 4096;

    PixelBuffer() = default;
    // `count` pixels, left uninitialised (callers write every one).
    explicit PixelBuffer(size_t count);

    uint32_t* data() { return pixels_.get(); }
    const uint32_t* data() const { return pixels_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint32_t& operator[](size_t i) { return pixels_[i]; }
    const uint32_t& operator[](size_t i) const { return pixels_[i]; }

    // The alignment a buffer of `bytes` gets.
    static size_t alignmentFor(size_t bytes) {
        return bytes >= kPageAlignment ? kPageAlignment : kLineAlignment;
    }

  private:
    struct Free {
        void operator()(uint32_t* p) const;
    };
    std::unique_ptr<uint32_t[], Free> pixels_;
    size_t size_ = 0;
};

}  // namespace eng::gfx_detail
