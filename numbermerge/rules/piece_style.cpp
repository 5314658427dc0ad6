#include "numbermerge/rules/piece_style.h"

#include "numbermerge/rules/board.h"

namespace merge {

int colorIndex(std::int64_t value) {
    const int power = log2Exact(value);
    if (power < 1) return -1;
    return (power - 1) % 14;
}

std::string colorOf(std::int64_t value) {
    const int index = colorIndex(value);
    return index < 0 ? std::string(kEmptyColor) : std::string(kColorArr[static_cast<size_t>(index)]);
}

std::string pieceLabel(std::int64_t value) {
    if (value >= 1000) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::string cardLabel(std::int64_t value) {
    if (value > 1000) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::string scoreLabel(std::int64_t score) {
    if (score < 1000) return std::to_string(score);
    const std::int64_t hundredths = score / 10;  // thousands with two decimals, cut
    std::string text = std::to_string(hundredths / 100);
    const std::int64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text + "K";
}

}  // namespace merge
