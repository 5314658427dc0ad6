#pragma once
// UTF-8 to code points for text layout. Invalid bytes become U+FFFD one byte at a time, so broken input from
// a server or a table still shows and never stops the layout.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace eng
