/*
 * Overwrites the saved game's five preference entries together, either with a finished round that
 * keeps its score or with a blank state; the entries under kTopScore and kPlayIndex are left
 * alone.
 */
#include "colourblock/colour_snapshot.h"

#include "engine/prefs/preferences.h"

namespace colour_snapshot {

void saveFinished(int currentScore) {
    auto& prefs = eng::preferences();
    prefs.setString(kCenterArea, "[]");
    prefs.setInt(kSelectColorNum, 0);
    prefs.setString(kSelectArea, "[]");
    prefs.setString(kHolderArea, "[]");
    prefs.setInt(kCurrentScore, currentScore);
}

void clear() {
    auto& prefs = eng::preferences();
    prefs.setString(kCenterArea, "");
    prefs.setString(kSelectArea, "");
    prefs.setString(kHolderArea, "");
    prefs.setInt(kSelectColorNum, 0);
    prefs.setInt(kCurrentScore, 0);
}

}  // namespace colour_snapshot
