#pragma once
// Steps the task and shop panels share: the coin counter, the coin burst where flying coins land, the two
// tabs side by side and the fit of the list area to the screen and the banner.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace merge_front {

// "coinNum" of the coin counter shows the shared balance.
void showCoinBalance(eng::GameObject* coinNode);
// A copy of the burst template under target (scale 1, local (1, 1, 1)), gone after 1 s.
void burstAt(eng::GameObject* burstTemplate, eng::GameObject* target);

struct TabStyle {
    const char* chosen;
    const char* chosenLabel;
    const char* other;
    const char* otherLabel;
};

// The tab buttons "taoCan" (tab 1) and "duiHuan" (tab 2): the chosen one is tinted, the holder of both tabs
// slides to x 0 or -1000 over 0.2 s, and when it arrives the tab index changes and `arrived` runs with it.
// Presses while a slide runs, and a press on the tab shown, do nothing.
void switchTab(eng::Component& panel, const std::string& name, const TabStyle& style,
               const std::vector<eng::Handle<eng::GameObject>>& tabButtons, const eng::Handle<eng::GameObject>& holder,
               bool& canChoose, int& current, std::function<void(int)> arrived);

// Lifts the panel on very tall screens, scales it on narrow ones, shortens the scroll areas by the banner's
// height and fits the "shopLayer"/"bg" backdrop to the first of them.
void fitListPanel(eng::GameObject& panel, const std::vector<eng::Handle<eng::GameObject>>& scrollAreas);

}  // namespace merge_front
