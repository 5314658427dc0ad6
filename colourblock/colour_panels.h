#pragma once
// The colour-block game's overlay panels: the game-over result, the settings (sound and vibration
// switches, restart, home), the four help pages and the background panel with the help and settings
// buttons. Opening help or settings sets the manager's open-panel flag; their close buttons clear it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Text;
class Toggle;
}  // namespace eng

class Q5_H_BlockColor_ResetPanel : public eng::Component {
  public:
    void ShowInfo();
    void ShowText();
    void ResetGame();
    void HideObj();

  protected:
    void awake() override;
    void update() override;

  private:
    eng::Handle<eng::GameObject> bgLight_, jieSuanAnima_, topText_, currentText_;
};

class Q5_H_BlockColor_SettingPanel : public eng::Component {
  public:
    int audioState = 1;
    int shakeState = 1;

    void ClickShakeToggle(bool on);
    void ClickMusicToggle(bool on);
    void ChildReworkButton();
    void DelayPlay();
    void ClickHomeButton();
    void Close();

  protected:
    void start() override;

  private:
    void showSwitch(const char* row, bool on);
};

class Q5_H_BlockColor_HelpPanel : public eng::Component {
  public:
    // Page 1..4: its text and picture.
    void ClickHelpButton(int page);
    void Close();

  protected:
    void start() override;
};

class Q5_H_BlockColor_BGPanel : public eng::Component {
  public:
    void ClickQuestionButton();
    void ClickSettingButton();
    void Save();

  protected:
    void awake() override;

  private:
    eng::Handle<eng::GameObject> helpPanel_, settingPanel_;
};

// Shows a panel with its card popping in.
void colourPanelShow(eng::GameObject& panel);
