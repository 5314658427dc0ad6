#include "engine/gfx/pixel_buffer.h"

#include <cstdlib>
#include <new>

namespace eng::gfx_detail {

PixelBuffer::PixelBuffer(size_t count) : size_(count) {
    if (count == 0) return;
    const size_t bytes = count * sizeof(uint32_t);
    const size_t alignment = alignmentFor(bytes);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const size_t rounded = (bytes + alignment - 1) / alignment * alignment;
    void* memory = std::aligned_alloc(alignment, rounded);
    if (!memory) throw std::bad_alloc();
    pixels_.reset(static_cast<uint32_t*>(memory));
}

void PixelBuffer::Free::operator()(uint32_t* p) const {
    std::free(p);
}

}  // namespace eng::gfx_detail
