#pragma once
// What an input field accepts, as pure rules on UTF-8 text. Typing appends at the end (the caret always
// sits after the last character), so a minus sign is only accepted as the first character.
//   Standard       anything printable; line breaks and control characters are dropped (single line)
//   IntegerNumber  digits, one leading '-'
//   DecimalNumber  digits, one leading '-', one '.'
//   Alphanumeric   ASCII letters and digits
#include <string>
#include <string_view>

namespace eng {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

// current plus the accepted part of typed; characterLimit counts characters (0 = no limit).
std::string appendTyped(std::string_view current, std::string_view typed, ContentType type,
                        int characterLimit);
// current without its last character (a whole UTF-8 sequence).
std::string withoutLastCharacter(std::string_view current);
size_t characterCount(std::string_view utf8);

}  // namespace eng
