#pragma once
// The settings dialog: music, sound and vibration switches (stored at once), and, when a block mode opens
// it as its pause dialog, continue, restart, home and the level page.
#include <array>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "hub/q5_block_dia_base.h"

namespace eng {
class GameObject;
}

class Q5_BLOCK_Setting : public Q5_BLOCK_DiaBase {
  public:
    static constexpr std::array<const char*, 3> kKeys{"Key_BgMusic", "Key_Sound", "Key_Vibrate"};
    std::vector<eng::Handle<eng::GameObject>> musicSwitch, effectSwitch, shakeSwitch;
    std::string on_sf = "switch_on";
    std::string off_sf = "switch_off";
    std::function<void()> reStartGameCall;

    void switchClick(const std::string& index);
    void continueGame() { closeDia(); }
    void restartGame();
    void homeClick();
    void showLevelPage();
    void updateSwitch();

  protected:
    void start() override;

  private:
    // Fits the panel to what it shows: only the switches (from the home screen) are spread over it, the
    // game's buttons end it.
    void fitPanel();
};
