#include "engine/sys/screen.h"

#include "engine/core/log.h"

namespace eng {
namespace {

ScreenFacts& currentFacts() {
    static ScreenFacts facts;
    return facts;
}

}  // namespace

ScreenFacts screenFacts() {
    return currentFacts();
}

void setScreenFacts(const ScreenFacts& facts) {
    if (facts.widthPixels <= 0 || facts.heightPixels <= 0 || !(facts.dpi > 0.0f)) {
        logWarn("screen facts ignored: ", facts.widthPixels, "x", facts.heightPixels, " at ", facts.dpi,
                " dpi");
        return;
    }
    currentFacts() = facts;
}

}  // namespace eng
