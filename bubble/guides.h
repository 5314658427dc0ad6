#pragma once
// The bubble shooter's tutorials: the guide data and its done flags (one stored record), the dispatcher
// that shows a pending guide as the in-game overlay or as picture pages, the overlay itself (a step of the
// shared tutorial runner: a text board, the finger, a circle or rect hole with a soft edge, ended by the
// action it teaches) and the picture-page panel.
#include <string>
#include <string_view>

#include "bubble/rules/guide_data.h"
#include "engine/core/handle.h"
#include "framework/base_panel.h"

namespace kit {
class TutorialRunner;
}

namespace bubble {

class Q5_07_MoTaVe_elementGuideData {
  public:
    // Loads "config/guideData" and the stored flags; with no flags stored, stores every cookie as not done.
    static void OnInit();
    static const Q5_07_MoTaVe_Stct_guideInfo* getCurLvGuideInfo(std::string_view key);
    static void finishCurLvGuideInfo(std::string_view key);
    static GuideBook& book();
};

class Q5_07_MoTaVe_GuideManager {
  public:
    // Shows the guide of `key` when it is pending (true then).
    static bool ShowGuide(const std::string& key);
    // The game's actions ("shot", "swap"): ends an open overlay's step waiting for it.
    static void act(std::string_view action);
    // The loaded prop was taken off: its guide, when showing, is done.
    static void propUnloaded();
};

// Not a dialog: the game keeps its touches, and only a hole mask, when the guide has one, narrows them.
class Q5_07_MoTaVe_GuideInGamePanel : public eng::Component {
  public:
    static Q5_07_MoTaVe_GuideInGamePanel* instance;
    std::string guideKey, guideCookie;

    void SetGuide(const std::string& key, const Q5_07_MoTaVe_Stct_guideInfo& info);
    void FinishedGuide(bool closePanel);
    kit::TutorialRunner* runner() const;
    bool finished() const { return finished_; }

  protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

  private:
    bool finished_ = false;
    eng::Handle<eng::GameObject> target_;
    float fingerClock_ = 0;
    bool fingerDrag_ = false;
};

class Q5_07_MoTaVe_guidePanel : public VoskarSDK_BasePanel {
  public:
    int curStemp = 1;
    std::string guideInfoKey;
    Q5_07_MoTaVe_Stct_guideInfo curGuideInfo;

    void init(const std::string& key);
    void setStemp(int value);
    void buttonCallBack(const std::string& id);
    void onShow() override;
    void onClose() override;

  private:
    bool closing_ = false;
};

void registerGuideComponents();

}  // namespace bubble
