/*
 * Reads and writes the guides' flags through the key that zapi::guideFlagKey gives for a type.
 */
#include "tilematch/shell/guide_flags.h"

#include "framework/storage_mgr.h"

bool ZaPi_GuideFlags::isDone(ZaPi_ENUM_GuideType type) {
    const auto key = zapi::guideFlagKey(type);
    // A type without a key counts as done, so it is not reported as pending.
    if (key.empty()) return true;
    return VoskarSDK_StorageMgr::GetInstance().GetBool(key, false);
}

void ZaPi_GuideFlags::markDone(ZaPi_ENUM_GuideType type) {
    const auto key = zapi::guideFlagKey(type);
    if (!key.empty()) VoskarSDK_StorageMgr::GetInstance().SetBool(key, true);
}

ZaPi_ENUM_GuideType ZaPi_GuideFlags::levelGuide(int mapID, int level) {
    return zapi::levelGuide(mapID, level, [](ZaPi_ENUM_GuideType t) { return isDone(t); });
}
