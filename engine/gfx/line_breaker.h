#pragma once
// Where a paragraph breaks into lines, from the advance of each character. Kept apart from fonts so the
// rules are plain to test:
// - Chinese, Japanese and Korean text may break between any two characters; Latin text breaks at spaces
//   (a word longer than a line is cut where it must).
// - Closing punctuation (，。！？、；：”’）》」』 ...) never starts a line and opening punctuation
// (“‘（《「『 ...)
//   never ends one: the character before it moves down with it.
// - '\n' always breaks; spaces at the end of a line take no width.
#include <span>
#include <vector>

namespace eng {

struct LineRange {
    size_t begin = 0;  // first character (index into the text)
    size_t end = 0;    // one past the last character drawn; trailing spaces and '\n' excluded
    float width = 0;   // sum of advances plus letter spacing between the drawn characters
    constexpr bool operator==(const LineRange&) const = default;
};

struct LineBreakResult {
    std::vector<LineRange> lines;
    // A line had to be cut inside a Latin word or before closing punctuation (best fit shrinks instead).
    bool forcedBreak = false;
};

bool isCjkCharacter(char32_t ch);
bool isClosingPunctuation(char32_t ch);
bool isOpeningPunctuation(char32_t ch);

// maxWidth <= 0 breaks only at '\n'.
LineBreakResult breakLines(std::span<const char32_t> text, std::span<const float> advances, float maxWidth,
                           float letterSpacing = 0);

}  // namespace eng
