#pragma once
// The module's home scene: the next level ("map-level"), the card of the current map, and the buttons for
// play, maps, themes, settings, check-in, tasks and the way back to the block hub. On every second arrival
// it opens the check-in (while today's is open) or the tasks (while a reward waits) by itself.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class CanvasGroup;
class Text;
class UiImage;
}  // namespace eng

class ZaPi_Home : public eng::Component {
  public:
    static inline ZaPi_Home* instance = nullptr;
    static constexpr float kAutoPanelDelay = 1.5f;

    eng::Handle<eng::GameObject> logo;
    eng::Handle<eng::GameObject> task_tip;
    eng::Handle<eng::GameObject> check_tip;
    eng::Handle<eng::CanvasGroup> canvasGroup;
    eng::Handle<eng::Text> lab_lvInfo;
    eng::Handle<eng::GameObject> btnCloseOrShowTheme;
    std::vector<eng::Handle<eng::UiImage>> liziArr;  // the floating tiles behind the buttons
    eng::Handle<eng::UiImage> bg;
    eng::Handle<eng::UiImage> mapCard;  // the picture of the next level's map
    eng::Handle<eng::Text> lab_mapStars;

    void ButtonClick(const std::string& eventName);
    void ShowPanel();
    void ShowLizi(bool isShowLizi);
    void TaskTipSatue();
    void CheckTipStatue();
    void changeBgByRes(const std::string&) {}
    void SetLvInfo();

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void openPanel(const char* name);
    void showLogo();
    float clock_ = 0;
};
