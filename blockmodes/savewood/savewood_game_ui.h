#pragma once
// The save-the-wood HUD on "Canvas": level and move labels, the skip-level button, the pause button with
// the settings dialog, the hint button, the tutorial's skip button and the tutorial boards read from a text
// asset.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BSaveWood_GameUI : public eng::Component {
  public:
    struct guideItem {
        std::string type;   // "hint" or "move"
        std::string stage;  // the step's board, a level text
        std::string key;
    };

    eng::Handle<eng::GameObject> levelLab, stepLab, jumpBtn;
    std::vector<eng::Handle<eng::GameObject>> hideList;
    std::string guideTxt;  // resource path of the tutorial steps
    std::vector<guideItem> guideConfig;

    void initGuide();
    void updateStep();
    void updateUI();
    void updateProp() {}
    void showGuideAboutUI(bool show);
    void btnClick(const std::string& type);

  private:
    void setText(eng::GameObject* object, const std::string& text);
};
