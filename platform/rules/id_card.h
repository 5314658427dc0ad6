#pragma once
// Local form checks of a national citizen identity number before it is sent for verification: the
// 18-character form (17 digits and a check character by ISO 7064 MOD 11-2) and the older 15-digit form.
// Both check the province-level region code and the birth date; neither says the number exists.
#include <string_view>

namespace idcard {

// 15 or 18 characters; any other length is refused.
bool CheckIDCard(std::string_view id);
bool CheckIDCard18(std::string_view id);
bool CheckIDCard15(std::string_view id);

// The check character of 17 leading digits: '0'..'9' or 'x'; '\0' when the input is not 17 digits.
char checkCharacter(std::string_view first17);
bool isRegionCode(int code);
bool isValidDate(int year, int month, int day);

}  // namespace idcard
