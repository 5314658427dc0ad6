#pragma once
// Canned effects placed on objects by scenes and templates (Q5_BLOCK_TweenAction), the "+N" score pop-up,
// particle effects that hide while dialogs are open, and a quadratic Bezier mover.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "framework/callback.h"

namespace eng {
class GameObject;
class CanvasGroup;
class SkeletalAnimation;
class Text;
}  // namespace eng

enum class Q5_BLOCK_ActionType {
    homeBtn = 1,
    videoBtn,
    lightRotate,
    mileKuan,
    fadeBgItem,
    hintBlock,
    overLightRotate,
    uiDelayY,
    topMask,
    rotateLight,
    clearPartic,
    videoBtnShake,
    bombCircle1,
    bombCircle2,
    saveWoodOutDoor,
    errorMaskLight,
    levelUpAnima,
    playOneTimesSkeleton,
    delayLoopSkeleton
};

class Q5_BLOCK_TweenAction : public eng::Component {
  public:
    Q5_BLOCK_ActionType actionType = Q5_BLOCK_ActionType::homeBtn;
    eng::Handle<eng::CanvasGroup> cang;
    int delayY = 0;
    eng::Handle<eng::SkeletalAnimation> skeletonAnima;
    std::string animaName = "animation";
    float animaPlayDelay = 2;
    float particSpeedY = 5;
    // The app language for the level-up banner; empty reads the hub's.
    static inline std::function<std::string()> language;

    void playSkeletonAnima();
    std::string ownTweenName() const;

  protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

  private:
    void bombLoop(float delay);
    eng::CanvasGroup* group();
};

class Q5_BLOCK_ComboText : public eng::Component {
  public:
    eng::Handle<eng::Text> comboText;
    eng::Handle<eng::CanvasGroup> comboCang;
    void show(int num, eng::GameObject* nd);
};

// Hides its object while dialogs are open; nested hides are counted and it shows again when the last closes.
class Q5_BLOCK_ParticalHideOnUI : public eng::Component {
  public:
    bool showed = false;
    int hideDepth = 0;
    void showPartic(bool show);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    VoskarSDK_Action<bool> action;
    bool listening_ = false;
};

class Q5_BLOCK_Bezier {
  public:
    static inline float _pointCount = 100;
    static eng::Vec3 Bezier2(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, float t);
    static eng::Vec3 Bezier3(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float t);
    static std::vector<eng::Vec3> Bezier2Path(eng::Vec3 startPos, eng::Vec3 controlPos, eng::Vec3 endPos);
    static void DoAnim(eng::GameObject& goal, float time, eng::Vec3 startPos, eng::Vec3 controlPos,
                       eng::Vec3 endPos, std::function<void()> call = {});
};
