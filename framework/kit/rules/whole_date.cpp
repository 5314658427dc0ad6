/*
 * Packs dates into decimal integers and compares two stamps for inequality.
 */
#include "framework/kit/rules/whole_date.h"

namespace kit {

int dateStamp(const WholeDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

bool isNewDay(int storedStamp, int todayStamp) {
    return storedStamp != todayStamp;
}

}  // namespace kit
