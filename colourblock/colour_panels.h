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
    eng::Handle<eng::GameObject> resetButton, resetPanelTopText, resetPanelCurrentText, jieSuanAnima, bgLight;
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
    void showSwitch(const eng::Handle<eng::GameObject>& toggle, const eng::Handle<eng::GameObject>& openImage,
                    const eng::Handle<eng::GameObject>& closeImage, bool on);
    eng::Handle<eng::GameObject> shakeToggle, musicToggle, shakeCloseImage, shakeOpenImage, musicCloseImage,
        musicOpenImage, ReworkButton, HomeButton;
};

class Q5_H_BlockColor_HelpPanel : public eng::Component {
  public:
    // The pages: their text and the picture standing for their tutorial animation.
    void ClickHelpButton01() { ClickHelpButton(1); }
    void ClickHelpButton02() { ClickHelpButton(2); }
    void ClickHelpButton03() { ClickHelpButton(3); }
    void ClickHelpButton04() { ClickHelpButton(4); }
    void ClickHelpButton(int page);
    void Close();

  protected:
    void start() override;

  private:
    void findParts();
    eng::Handle<eng::GameObject> HelpButton01, HelpButton02, HelpButton03, HelpButton04, HelpText, HelpAnima,
        langueLabel;
};

class Q5_H_BlockColor_BGPanel : public eng::Component {
  public:
    void ClickQuestionButton();
    void ClickSettingButton();
    void Save();

  protected:
    void awake() override;

  private:
    eng::Handle<eng::GameObject> questionButton, settingButton, canvas2, helpPanel, settingPanel;
};

// The background's fit to the screen is the canvas's; the component only marks the object.
class Q5_H_BlockColor_BgFitScale : public eng::Component {};

// Shows a panel with its card popping in.
void colourPanelShow(eng::GameObject& panel);
