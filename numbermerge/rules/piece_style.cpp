/*
 * Turns values into colours, ink and short labels, where the ink follows from the luminance of the
 * tile colour that colorOf picks.
 */
#include "numbermerge/rules/piece_style.h"

#include <cmath>
#include <cstdlib>

#include "numbermerge/rules/board.h"

namespace merge {

namespace {

// Relative luminance of "#rrggbb" (sRGB), 1 for text that is no colour.
double luminance(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return 1;
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int k = 0; k < 3; ++k) {
        // The copy is needed because strtol reads up to a terminating null, which a string_view
        // does not provide.
        const std::string part(hex.substr(static_cast<size_t>(1 + 2 * k), 2));
        const double c = static_cast<double>(std::strtol(part.c_str(), nullptr, 16)) / 255.0;
        sum += weights[k] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

}  // namespace

int colorIndex(std::int64_t value) {
    const int power = log2Exact(value);
    if (power < 1) return -1;
    // 2 gives 0, 16384 gives 13 and 32768 is back at 0.
    return (power - 1) % 14;
}

std::string colorOf(std::int64_t value) {
    const int index = colorIndex(value);
    return index < 0 ? std::string(kEmptyColor) : std::string(kColorArr[static_cast<size_t>(index)]);
}

std::string numberInk(std::int64_t value) {
    if (colorIndex(value) < 0) return kLightInk;
    // White has luminance 1, hence 1.05 on top; dark ink starts at a tile luminance above 0.475.
    // The tile of 8 has about 0.51, a contrast near 1.88, and gets dark ink.
    const double whiteContrast = 1.05 / (luminance(colorOf(value)) + 0.05);
    return whiteContrast < 2.0 ? kDarkInk : kLightInk;
}

std::string pieceLabel(std::int64_t value) {
    if (value >= 1000) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::string cardLabel(std::int64_t value) {
    // Differs from pieceLabel at exactly 1000 only, which no power of two hits.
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
        // The tens digit is written even when 0: 1050 leaves a fraction of 5 and reads "1.05K",
        // while 1200 leaves 20 and reads "1.2K".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text + "K";
}

}  // namespace merge
