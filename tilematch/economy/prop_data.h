#pragma once
// The player's prop counts, stored under "propValue" (game prefix) and changed only through here: every
// change is stored at once and raises "ON_PROP_CHANGE", on which the prop buttons refresh.
#include <vector>

#include "tilematch/rules/prop_table.h"

using zapi::ZaPi_ENUM_PropType;
using zapi::ZaPi_propConfig;
using zapi::ZaPi_systemConfig;

class ZaPi_PropData {
  public:
    static constexpr const char* ON_PROP_CHANGE = "ON_PROP_CHANGE";
    static constexpr const char* kStoreKey = "propValue";

    static const std::vector<ZaPi_propConfig>& allPropConfig() { return zapi::propTable(); }
    // The module start's step: the first-run gift of one of each level prop.
    static void Init();
    static void InitNum();
    static int getCurrentPropNum(ZaPi_ENUM_PropType type);
    static ZaPi_propConfig getCurrentPropData(ZaPi_ENUM_PropType type) { return zapi::propConfigOf(type); }
    // Adds num (negative to spend); false, with nothing stored or raised, when it would go below zero.
    static bool ChangeProp(int num, ZaPi_ENUM_PropType type);
};
