/*
 * Typed text is decoded to code points, filtered one at a time against the text built so far, and
 * encoded back to UTF-8, so rules, limit and count all work on code points rather than bytes.
 */
#include "engine/ui/input_filter.h"

#include "engine/gfx/utf8.h"

namespace eng {

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool accepts(std::u32string_view text, char32_t c, ContentType type) {
    switch (type) {
        case ContentType::Standard:
            return c >= 0x20 && c != 0x7f;
        case ContentType::IntegerNumber:
            return isDigit(c) || (c == U'-' && text.empty());
        case ContentType::DecimalNumber:
            return isDigit(c) || (c == U'-' && text.empty()) ||
                   (c == U'.' && text.find(U'.') == std::u32string_view::npos);
        case ContentType::Alphanumeric:
            return isDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

}  // namespace

std::string appendTyped(std::string_view current, std::string_view typed, ContentType type,
                        int characterLimit) {
    std::u32string text = decodeUtf8(current);
    // Each accepted character joins text before the next is judged: typing "1-2.3.4" into an empty
    // DecimalNumber field gives "12.34". A current text already at the limit comes back without
    // additions, not cut.
    for (char32_t c : decodeUtf8(typed)) {
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
        if (accepts(text, c, type)) text.push_back(c);
    }
    return encodeUtf8(text);
}

std::string withoutLastCharacter(std::string_view current) {
    std::u32string text = decodeUtf8(current);
    if (!text.empty()) text.pop_back();
    return encodeUtf8(text);
}

size_t characterCount(std::string_view utf8) {
    return decodeUtf8(utf8).size();
}

}  // namespace eng
