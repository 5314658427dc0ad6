#pragma once
// The number-merge board's controller, on the scene's canvas.
#include <string>

#include "engine/core/component.h"

class Q5_3_2048_3_Game1 : public eng::Component {
  public:
    static Q5_3_2048_3_Game1* instance;
    // The scene's creation, before its objects are built: framework start-up under the board's game name,
    // its sounds and the first-run defaults.
    static void prepareScene();

    void _useToolClick(const std::string& eveName);
    void closeToolTipBanelBtn();
    void useChangeNumClick();

  protected:
    void awake() override;
    void onDestroy() override;
};
