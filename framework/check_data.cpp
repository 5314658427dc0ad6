/*
 * Turns a stored count and time stamp into seven cell states and records new check-ins. The state
 * is static and shared, and OnInit or BuildCells must run before Checkin, which relies on the
 * cells and the stamp they set.
 */
#include "framework/check_data.h"

#include <string>

#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/kit/rules/sign_in_cycle.h"
#include "framework/storage_mgr.h"
#include "framework/text_number.h"
#include "framework/time_tool.h"

namespace {

std::int64_t readStoredNumber(const char* key, std::int64_t fallback) {
    // The fallback is also the store's default, so a missing key parses cleanly and logs no
    // warning.
    std::string text = VoskarSDK_StorageMgr::GetInstance().GetString(key, std::to_string(fallback), true);
    if (auto value = framework_text::parseInteger(text)) return *value;
    eng::logWarn("check-in: \"", VoskarSDK_StorageMgr::FullKey(key, true), "\" holds \"", text,
                 "\", not a whole number; using ", fallback);
    return fallback;
}

}  // namespace

void VoskarSDK_CheckData::OnInit() {
    checkDataTimeStemp = readStoredNumber(checkDataTimeStempSaveKEY, -1);
    std::int64_t count = readStoredNumber(checkCountSaveKey, 0);
    // A hand-edited count outside the run's range would index past the seven cells.
    if (count < 0 || count > 7) {
        eng::logWarn("check-in: stored count ", count, " is outside 0..7; clamped");
        count = count < 0 ? 0 : 7;
    }
    checkCount = static_cast<int>(count);
    BuildCells(VoskarSDK_TimeTool::GetTimeStamp(true));
}

void VoskarSDK_CheckData::BuildCells(std::int64_t now) {
    const bool sameDay = VoskarSDK_TimeTool::IsSameDay(now, checkDataTimeStemp);
    checkStatue.clear();
    todayTimeStemp = now;
    const kit::SignInDay day = kit::signInDayOf(checkCount, sameDay);
    if (day.runRestarts) {
        Reset();
        return;
    }
    isCheckToday = sameDay;
    for (int i = 0; i < kit::kSignInRunLength; ++i) {
        if (i < day.claimed)
            checkStatue.push_back(VoskarSDK_CHECK_IN_STATE::CHECKED);
        else if (i + 1 == day.todayStep && day.todayOpen)
            checkStatue.push_back(VoskarSDK_CHECK_IN_STATE::CHECKING);
        else
            checkStatue.push_back(VoskarSDK_CHECK_IN_STATE::UN_CHECK);
    }
}

// Saves the zero count at once but leaves the stamp of the last check-in alone.
void VoskarSDK_CheckData::Reset() {
    isCheckToday = false;
    checkStatue.assign(7, VoskarSDK_CHECK_IN_STATE::UN_CHECK);
    checkStatue[0] = VoskarSDK_CHECK_IN_STATE::CHECKING;
    checkCount = 0;
    VoskarSDK_StorageMgr::GetInstance().SetString(checkCountSaveKey, "0", true);
}

bool VoskarSDK_CheckData::Checkin() {
    if (isCheckToday) return false;
    if (checkCount <= 6 && checkCount < static_cast<int>(checkStatue.size()))
        checkStatue[checkCount] = VoskarSDK_CHECK_IN_STATE::CHECKED;
    isCheckToday = true;
    // Uses the stamp of the last load, not the current time, so a check-in after midnight still
    // belongs to the loaded day.
    checkDataTimeStemp = todayTimeStemp;
    ++checkCount;
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    store.SetString(checkCountSaveKey, std::to_string(checkCount), true);
    store.SetString(checkDataTimeStempSaveKEY, std::to_string(checkDataTimeStemp), true);
    // Triggered last, so listeners see the new count in memory and in the store.
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_CHECK_IN);
    return true;
}
