#include "engine/gfx/line_breaker.h"

#include <string_view>

namespace eng {
namespace {
constexpr std::u32string_view kClosing = U"，。！？、；：）》」』】〕〉〗〙〛”’…‥～・ー｝］｠｡､％,.!?;:)]}%";
constexpr std::u32string_view kOpening = U"（《「『【〔〈〖〘〚“‘｛［｟([{";

bool isSpace(char32_t ch) {
    return ch == U' ' || ch == U'\t';
}

bool canBreakBefore(char32_t previous, char32_t current) {
    if (isClosingPunctuation(current) || isOpeningPunctuation(previous)) return false;
    if (isSpace(previous) && !isSpace(current)) return true;
    return isCjkCharacter(current) || isCjkCharacter(previous);
}

struct Breaker {
    std::span<const char32_t> text;
    std::span<const float> advances;
    float spacing;
    LineBreakResult result;

    void emit(size_t begin, size_t end) {
        while (end > begin && isSpace(text[end - 1])) --end;
        float width = 0;
        for (size_t k = begin; k < end; ++k) width += advances[k];
        if (end > begin) width += spacing * static_cast<float>(end - begin - 1);
        result.lines.push_back({begin, end, width});
    }
};
}  // namespace

bool isCjkCharacter(char32_t ch) {
    return (ch >= 0x1100 && ch <= 0x11FF) || (ch >= 0x2E80 && ch <= 0x2FDF) ||
           (ch >= 0x3000 && ch <= 0x4DBF) || (ch >= 0x4E00 && ch <= 0x9FFF) ||
           (ch >= 0xA960 && ch <= 0xA97F) || (ch >= 0xAC00 && ch <= 0xD7AF) ||
           (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFE30 && ch <= 0xFE4F) ||
           (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0x20000 && ch <= 0x3FFFF);
}

bool isClosingPunctuation(char32_t ch) {
    return kClosing.find(ch) != std::u32string_view::npos;
}

bool isOpeningPunctuation(char32_t ch) {
    return kOpening.find(ch) != std::u32string_view::npos;
}

LineBreakResult breakLines(std::span<const char32_t> text, std::span<const float> advances, float maxWidth,
                           float letterSpacing) {
    Breaker breaker{text, advances, letterSpacing, {}};
    const size_t n = std::min(text.size(), advances.size());
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t lineStart = 0, lastBreak = kNone;
    float width = 0;  // from lineStart through the current character
    size_t i = 0;
    while (i < n) {
        char32_t ch = text[i];
        if (ch == U'\n') {
            breaker.emit(lineStart, i);
            lineStart = i + 1, lastBreak = kNone, width = 0, i = lineStart;
            continue;
        }
        if (i > lineStart && canBreakBefore(text[i - 1], ch)) lastBreak = i;
        width += advances[i] + (i > lineStart ? letterSpacing : 0);
        if (maxWidth > 0 && width > maxWidth && i > lineStart && !isSpace(ch)) {
            size_t cut = lastBreak;
            if (cut == kNone) {
                breaker.result.forcedBreak = true;
                cut = i;
                // Even a forced cut keeps closing punctuation with the character before it.
                if (isClosingPunctuation(ch) && i - 1 > lineStart) cut = i - 1;
            }
            breaker.emit(lineStart, cut);
            lineStart = cut;
            while (lineStart < n && isSpace(text[lineStart])) ++lineStart;
            lastBreak = kNone, width = 0, i = lineStart;
            continue;
        }
        ++i;
    }
    if (lineStart < n || breaker.result.lines.empty() || (n > 0 && text[n - 1] == U'\n')) {
        breaker.emit(lineStart, n);
    }
    return std::move(breaker.result);
}

}  // namespace eng
