/*
 * Reads the whole count map from storage on each call and writes it back after a successful
 * change, with no copy kept in memory between calls.
 */
#include "tilematch/economy/prop_data.h"

#include "framework/event_center.h"
#include "framework/storage_mgr.h"

namespace {

zapi::PropCounts readCounts() {
    // A missing key is written with the empty map first.
    const std::string text =
        VoskarSDK_StorageMgr::GetInstance().GetString(ZaPi_PropData::kStoreKey, "{}", true);
    return zapi::PropCounts::parse(text, "ZaPi propValue");
}

void writeCounts(const zapi::PropCounts& counts) {
    VoskarSDK_StorageMgr::GetInstance().SetString(ZaPi_PropData::kStoreKey, counts.write(), true);
}

}  // namespace

void ZaPi_PropData::Init() {
    InitNum();
}

void ZaPi_PropData::InitNum() {
    // The gift is written only when giveFirstRunProps reports a change, and no event is raised for
    // it.
    auto counts = readCounts();
    if (counts.giveFirstRunProps()) writeCounts(counts);
}

int ZaPi_PropData::getCurrentPropNum(ZaPi_ENUM_PropType type) {
    return readCounts().count(type);
}

bool ZaPi_PropData::ChangeProp(int num, ZaPi_ENUM_PropType type) {
    auto counts = readCounts();
    if (!counts.change(num, type)) return false;
    writeCounts(counts);
    // Raised after the write, so a listener that reads the count gets the new one.
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_PROP_CHANGE);
    return true;
}
