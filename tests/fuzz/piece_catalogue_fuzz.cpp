// Piece catalogues: outside text read into block shapes, each rotated once round.
#include "hub/rules/block_catalogue.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    std::vector<BlockItem> shapes = readBlockCatalogue(fuzz::text(data, size));
    for (const BlockItem& shape : shapes) {
        (void)isSingleCellShape(shape);
        (void)shape.blockNum();
    }
    return 0;
}
