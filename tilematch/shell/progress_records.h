#pragma once
// The stored JSON forms of the progress records: members named as the record's fields.
#include <nlohmann/json.hpp>

#include "tilematch/shell/level_data.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZaPi_SaveStarInfo, mapStar, levelStar)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZaPi_unlockNewLevelInfo, dotLevel, isShow)

namespace zapi {
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZaPi_LevelAndMap, level, mapID)
}  // namespace zapi
