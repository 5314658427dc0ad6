#pragma once
// The finger guides' stored flags: "guide_0" to "guide_3" under the module prefix, false until the guide
// has run to its end once.
#include "tilematch/rules/guides.h"

class ZaPi_GuideFlags {
  public:
    static bool isDone(ZaPi_ENUM_GuideType type);
    static void markDone(ZaPi_ENUM_GuideType type);
    // The guide the level starts when its board is dealt (none once its flag is stored).
    static ZaPi_ENUM_GuideType levelGuide(int mapID, int level);
};
