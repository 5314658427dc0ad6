#pragma once
// What the heads-up displays of the tray block modes share: the star-goal bar with its gift box and the
// box's "not yet" tip, the magnet button's cool-down and its rewarded video, the rotate button's look, the
// "+N" / "-N" pop-ups over the prop buttons, the no-more-moves mask, the top mask, the board shake and the
// fade of the parts the tutorial hides. Each mode's HUD says whose records it reads and how its magnet
// cools down.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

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

class BlockTrayHud : public eng::Component {
  public:
    static constexpr int magnetCoolTime = 8;

    bool bestIsShow = false;
    float proStarRate = 0;
    int64_t magnetTime = 0;
    bool magnetIsCan = false;
    // The star-goal steps, read from the mode's guide text.
    static inline std::vector<ClassicStarGoal> starGoalConfig;

    void updateStarPro(bool anima);
    void updatemagnet();
    bool checkCanUseMagnet();
    bool checkOpenGift() const;
    void giftBoxClick();
    virtual void giftBoxOpen() = 0;
    // The gift box's close: a copy of the rotate icon flies from the first award to the rotate button.
    void flyGiftAward(Q5_BLOCK_OpenGift& box);
    // The prop buttons' counts.
    virtual void updateProp() = 0;
    void CameraShake();
    void showOverMask(std::function<void()> call, const std::string& descKey);
    void reduceLabAnima(const std::string& button, int num);
    void showTopMask(bool show);
    // The tutorial's instruction line ("guideTip") for a step of `stepType` ("basket", "pliers", "rotate",
    // "jewel").
    void showGuideTip(const std::string& stepType);
    void setRotateLook(bool on);
    const ClassicStarGoal& currentGoal() const;
    // Where a flying star ends: the bar's star, or the gift box when the bar has none.
    virtual eng::GameObject* barStar() const = 0;

  protected:
    // The mode's star-goal record {cycle, stars}.
    virtual std::array<int, 2> goalStarRecord() const = 0;
    // The mode's count of a prop, after adding `add`.
    virtual int propCount(std::string_view key, int add) const = 0;
    // The magnet may be used again at `now` (seconds).
    virtual bool magnetCooled(int64_t now) const = 0;
    // The analytics name of the magnet's video, without its "_show" / "_finish" ending.
    virtual std::string magnetVideoEvent() const = 0;

    // The goal is reached: its awards are stored and the goal moves on in this frame (a kill while the box
    // shows loses nothing), then the hub's gift box opens over the paused game to show them, double them for
    // a video and fly them to the prop buttons.
    void openStarGift();
    virtual void nextGoalCycle() = 0;
    virtual void setPaused(bool paused) = 0;

    static int64_t nowSeconds();
    // The goal is not reached yet: the gift box shows its tip for two seconds and true is returned.
    bool showGiftTipUntilFull();
    // The tutorial layout (false): the objects at `paths` fade out, the skip button shows, the tray
    // centres; true brings them back.
    void fadeTutorialParts(std::initializer_list<const char*> paths, bool show);
    void setLabel(const std::string& path, const std::string& text);
    eng::GameObject* node(const std::string& path) const;
};

// The records a mode's HUD reads from its state class: the star goal and the prop counts.
template <class Global>
class BlockTrayHudOf : public BlockTrayHud {
  protected:
    std::array<int, 2> goalStarRecord() const override { return Global::goalStar(); }
    int propCount(std::string_view key, int add) const override { return Global::getPropNumByKey(key, add); }
    void nextGoalCycle() override { Global::nextGoalCycle(); }
    void setPaused(bool paused) override { Global::isPause = paused; }
};
