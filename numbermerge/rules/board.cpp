/*
 * Answers questions about the board by scanning its visible rows 0 to 6. The overflow row is left
 * out throughout, so a piece waiting there is neither counted nor found. Nothing here changes the
 * board.
 */
#include "numbermerge/rules/board.h"

namespace merge {

int Board::blankCount() const {
    int blanks = 0;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (!at(row, col).occupied()) ++blanks;
    return blanks;
}

int Board::firstEmptyRow(int col) const {
    // Stops at the first gap, even when occupied cells lie below it.
    for (int row = 0; row < kRows; ++row)
        if (!at(row, col).occupied()) return row;
    return -1;
}

int Board::columnCount(int col) const {
    int count = 0;
    for (int row = 0; row < kRows; ++row)
        if (at(row, col).occupied()) ++count;
    return count;
}

int Board::largestValue() const {
    int largest = 0;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) largest = std::max(largest, at(row, col).value);
    return largest;
}

int Board::lowestValue(int col) const {
    for (int row = kRows - 1; row >= 0; --row)
        if (at(row, col).occupied()) return at(row, col).value;
    return 0;
}

int log2Exact(std::int64_t value) {
    // A power of two has a single bit set, so value & (value - 1) is 0: 8 & 7 = 0 passes, 6 & 5 =
    // 4 gives -1. A value of 1 gives 0.
    if (value <= 0 || (value & (value - 1)) != 0) return -1;
    int power = 0;
    while (value > 1) {
        value >>= 1;
        ++power;
    }
    return power;
}

}  // namespace merge
