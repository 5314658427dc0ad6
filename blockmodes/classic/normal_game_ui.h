#pragma once
// The classic mode's heads-up display on "Canvas": score and best, the star-goal bar and its gift box, the
// prop buttons with their counts, the time variant's clock, the bomb warning, the no-more-moves mask, the
// camera shake and the "+N" pop-ups. The controller drives it; its own timers run the clock and magnet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "blockmodes/classic/rules/elapsed_ticks.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Q5_BLOCK_ComboText;
class Q5_BLOCK_OpenGift;

struct ClassicStarGoal {
    int starNum = 6;
    struct Award {
        int value = 1;
        std::string key;
        int type = 2;  // 1 coins, 2 a prop
    };
    std::vector<Award> award;
};

class Q5_BNormal_GameUI : public eng::Component {
  public:
    static constexpr int magnetCoolTime = 8;

    bool bestIsShow = false;
    int bestScore = 0;
    int oldScore = 0;
    float proStarRate = 0;
    int64_t magnetTime = 0;
    bool magnetIsCan = false;
    classic::TimeModeClock clock;
    eng::Handle<Q5_BLOCK_ComboText> comboText;  // the "+N" pop-up of a clear
    // The star-goal steps, read from the mode's guide text.
    static inline std::vector<ClassicStarGoal> starGoalConfig;

    void updateScore();
    void updateBest();
    void updateProp();
    void updateStarPro(bool anima);
    void updatemagnet();
    bool checkCanUseMagnet();
    void showBestAnima();
    bool checkOpenGift() const;
    void giftBoxOpen();
    void giftBoxClick();
    // The gift box's close: a copy of the rotate icon flies from the first award to the rotate button.
    void flyGiftAward(Q5_BLOCK_OpenGift& box);
    void CameraShake();
    void showOverMask(std::function<void()> call, const std::string& descKey);
    void reduceLabAnima(const std::string& button, int num);
    void showScorePopup(int points, eng::GameObject& at);
    void showTopMask(bool show);
    // The tutorial layout (false): the game-only parts fade out, the skip button shows, the tray centres.
    void showGuideAboutUI(bool show);
    void setRotateLook(bool on);
    void setPliersUsable(bool usable);
    eng::GameObject* barStar() const;
    const ClassicStarGoal& currentGoal() const;

    // Button handlers bound in the scene.
    void btnClick(const std::string& type);

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

  private:
    void timeOut();
    std::string magnetVideoEvent() const;
    void setLabel(const std::string& path, const std::string& text);
    eng::GameObject* node(const std::string& path) const;
    bool scoreRolling_ = false;
    bool timeWarned_ = false;
};
