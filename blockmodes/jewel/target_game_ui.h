#pragma once
// The jewel mode's heads-up display on "Canvas": the level number (hidden in the daily challenge), the goal
// panel (jewel icon and collected / to collect), the star-goal bar shared with the nine-grid mode and its
// gift box, the rotate and magnet buttons with their counts, the no-more-moves mask and the pause button,
// which opens the mode's settings dialog. No score is shown.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"

struct ClassicStarGoal;

class Q5_BTarget_GameUI : public eng::Component {
  public:
    static constexpr int magnetCoolTime = 8;

    bool bestIsShow = false;
    float proStarRate = 0;
    int64_t magnetTime = 0;
    bool magnetIsCan = false;

    void init();
    void updateUI();
    void updateTarget();
    void updateScore() {}
    void updateBest() {}
    void updateProp();
    void updateStarPro(bool anima);
    void updatemagnet();
    bool checkCanUseMagnet();
    bool checkOpenGift() const;
    void giftBoxOpen();
    void giftBoxClick();
    void CameraShake();
    void showOverMask(std::function<void()> call, const std::string& descKey);
    void reduceLabAnima(const std::string& button, int num);
    void showTopMask(bool show);
    void showGuideAboutUI(bool show);
    void setRotateLook(bool on);
    void playGoalAnima();
    eng::GameObject* barStar() const;
    // Where a freed jewel flies: the goal icon's holder.
    eng::GameObject* targetGoal() const;
    const ClassicStarGoal& currentGoal() const;

    void btnClick(const std::string& type);

  protected:
    void start() override;

  private:
    void openSetting();
    void setLabel(const std::string& path, const std::string& text);
    eng::GameObject* node(const std::string& path) const;
};
