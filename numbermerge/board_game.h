#pragma once
// The number-merge board's controller, on the scene's canvas.
#include <string>

#include "engine/core/component.h"

class Q5_3_2048_3_Game1 : public eng::Component {
  public:
    static Q5_3_2048_3_Game1* instance;

    void _useToolClick(const std::string& eveName);
    void closeToolTipBanelBtn();
    void useChangeNumClick();

  protected:
    void awake() override;
    void onDestroy() override;
};
