/*
 * Judges the form of an identity number from its characters alone, with no state kept between
 * calls. CheckIDCard chooses the 18- or 15-character check by length. Both refuse unexpected
 * characters first, because the number parsing relies on that, then test the region code and the
 * birth date; the longer form ends by recomputing its check character.
 */
#include "platform/rules/id_card.h"

#include <algorithm>
#include <array>

namespace idcard {
namespace {

constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::array<char, 11> kCheckTable = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
constexpr std::array<int, 35> kRegions = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34,
                                          35, 36, 37, 41, 42, 43, 44, 45, 46, 50, 51, 52,
                                          53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks neither characters nor overflow: callers run allDigits first and pass at most four
// digits.
int number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

bool isRegionCode(int code) {
    return std::find(kRegions.begin(), kRegions.end(), code) != kRegions.end();
}

// The month must be tested before it indexes kDays. 1900 divides by 100 but not by 400, so 29
// February 1900 is refused, while 29 February 2000 passes.
bool isValidDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int last = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

char checkCharacter(std::string_view first17) {
    if (first17.size() != 17 || !allDigits(first17)) return '\0';
    int sum = 0;
    // For a 1 followed by sixteen zeros the sum is 7, and entry 7 of the table gives '5'.
    for (std::size_t i = 0; i < 17; ++i) sum += (first17[i] - '0') * kWeights[i];
    return kCheckTable[static_cast<std::size_t>(sum % 11)];
}

bool CheckIDCard18(std::string_view id) {
    if (id.size() != 18) return false;
    std::string_view first17 = id.substr(0, 17);
    if (!allDigits(first17) || first17.front() == '0') return false;
    char last = id.back();
    // kCheckTable holds only the lower-case letter, so a capital X is folded here or the final
    // comparison would fail.
    if (last == 'X') last = 'x';
    if (!(last == 'x' || (last >= '0' && last <= '9'))) return false;
    if (!isRegionCode(number(id.substr(0, 2)))) return false;
    if (!isValidDate(number(id.substr(6, 4)), number(id.substr(10, 2)), number(id.substr(12, 2))))
        return false;
    return checkCharacter(first17) == last;
}

bool CheckIDCard15(std::string_view id) {
    if (id.size() != 15 || !allDigits(id) || id.front() == '0') return false;
    if (!isRegionCode(number(id.substr(0, 2)))) return false;
    // A two-digit year of the old form: any year of a century reads the same for the calendar, except the
    // leap day, which needs the real century (these numbers were issued in the 1900s).
    return isValidDate(1900 + number(id.substr(6, 2)), number(id.substr(8, 2)), number(id.substr(10, 2)));
}

bool CheckIDCard(std::string_view id) {
    if (id.size() == 18) return CheckIDCard18(id);
    if (id.size() == 15) return CheckIDCard15(id);
    return false;
}

}  // namespace idcard
