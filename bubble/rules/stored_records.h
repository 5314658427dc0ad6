#pragma once
// The stored records the bubble shooter reads and writes ("propInfo", "unlockLVInfo", "tempLV"), as text
// codecs. A record that does not parse or holds out-of-range values gives its default with a log line; the
// caller stores nothing else.
#include <map>
#include <string>
#include <string_view>

#include "bubble/rules/props.h"

namespace bubble {

// Stored keys (the store puts the game name in front).
inline constexpr std::string_view kKeyTempLV = "tempLV";
inline constexpr std::string_view kKeyNewestLV = "newestLV";
inline constexpr std::string_view kKeyUnlockLVInfo = "unlockLVInfo";
inline constexpr std::string_view kKeyPropInfo = "propInfo";
inline constexpr std::string_view kKeyStarBoxNum = "starBoxNum";
inline constexpr std::string_view kKeyResurgenceAwardInd = "resurgenceAwardInd";
inline constexpr std::string_view kKeyGuide = "guide";
inline constexpr std::string_view kKeyCurBoxAwardInd = "curBoxAwardInd";
inline constexpr std::string_view kKeyCurBoxPropAwardInd = "curBoxPropAwardInd";

struct Q5_07_MoTaVe_Stct_unlockLVInfo {
    int starNum = 0;
    bool isUnlock = false;
    bool operator==(const Q5_07_MoTaVe_Stct_unlockLVInfo&) const = default;
};
// The level map reads the same record under its own name.
using Q5_07_MoTaVe_MapUnLockInfo = Q5_07_MoTaVe_Stct_unlockLVInfo;
using UnlockLVInfo = std::map<int, Q5_07_MoTaVe_Stct_unlockLVInfo>;

// A stock list of {type, num}; the default is the empty list. Unknown kinds and negative counts are refused.
PropStock parsePropInfo(std::string_view text);
std::string dumpPropInfo(const PropStock& stock);

// Level number -> {starNum 0..3, isUnlock}; the default is level 1 unlocked with no stars.
UnlockLVInfo defaultUnlockLVInfo();
UnlockLVInfo parseUnlockLVInfo(std::string_view text);
std::string dumpUnlockLVInfo(const UnlockLVInfo& info);

// What a finished level changes in the level record: the level's best stars, the next level unlocked.
struct LevelRecordChange {
    int starBoxGain = 0;   // stars above the level's earlier best (a success only): they go to the star box
    bool changed = false;  // the record must be written back
};
// The level record step for level curLV finished with `stars`: a new level keeps its stars (all of them
// go to the star box on a success); a better result raises the level's stars (the box gets the
// difference on a success); a worse one changes nothing. The next level is added or unlocked.
LevelRecordChange recordLevelEnd(UnlockLVInfo& info, int curLV, int stars, bool isSuccess);

// The level the game starts with (decimal text, at least 1); the default is 1.
int parseTempLV(std::string_view text);
// "tempLV" after winning level curLV: curLV + 1 when that is above the stored value.
int nextTempLV(int storedTempLV, int curLV);

}  // namespace bubble
