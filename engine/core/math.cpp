/*
 * Converts colours to and from hex text, two digits per channel, with alpha optional on input and
 * written on every output.
 */
#include "engine/core/math.h"

#include <cstdio>

namespace eng {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = text[i * 2 + k];
            // Moves the earlier digit up four bits: "80" gives 8, then 8 * 16 + 0 = 128, which
            // ends up as 128 / 255, about 0.502.
            value <<= 4;
            if (ch >= '0' && ch <= '9')
                value |= static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                value |= static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                value |= static_cast<unsigned>(ch - 'A' + 10);
            else
                return std::nullopt;
        }
        channels[i] = value;
    }
    return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

std::string Color::toHex() const {
    // Room for '#', eight digits and the terminating null.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", r8(), g8(), b8(), a8());
    return buffer;
}

}  // namespace eng
