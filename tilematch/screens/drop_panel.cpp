/*
 * Plays the drop entrance and a rise 0.1 shorter, at least 0.05.
 */
#include "tilematch/screens/drop_panel.h"

#include <algorithm>

void ZaPi_DropPanel::_customShow() {
    _dropShow(kDrop, true, bgOpacity / 255.0f);
}

void ZaPi_DropPanel::_customClose() {
    _riseClose(kDrop, std::max(0.05f, showTime - 0.1f));
}
