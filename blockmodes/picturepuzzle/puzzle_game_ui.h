#pragma once
// The picture puzzle's HUD on "Canvas": the level label, the skip-level button (400 coins), the pause
// button with the settings dialog (restart, level list), the hint button and the tutorial's fade.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BPuzzle_GameUI : public eng::Component {
  public:
    eng::Handle<eng::GameObject> levelLab;
    std::vector<eng::Handle<eng::GameObject>> hideList;
    eng::Handle<eng::GameObject> jumpBtn;

    void updateUI();
    void showGuideAboutUI(bool show);
    void btnClick(const std::string& type);
    void updateProp() {}

    // The confirmed skip: the price is taken now, then the level is recorded and the next one starts; false
    // (with the toast) when the price is refused.
    static bool skipLevel();
    // Sets the skip dialog's confirm action.
    static void armSkip(eng::Handle<eng::GameObject> dialog);
};
