#pragma once
// The module's curtain over every scene change inside it: closes ("close"), holds ("stay") until the entered
// scene has marked its load finished, then opens ("open"). It lives on the framework's persistent canvas.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class GameObject;
class SkeletalAnimation;
}  // namespace eng

class ZaPi_Curtain : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_Curtain> instance;

    eng::Handle<eng::GameObject> shader;
    eng::Handle<eng::SkeletalAnimation> curtainSke;
    std::function<void()> openFinisedCallBack;
    bool isLoadFinished = false;
    std::function<void()> closeFinishedCallBack;
    int curType = 1;  // 0 closing, 1 opening (or open), other: holding closed

    // 0 close, 1 open, other: hold.
    void showCurtainAni(int type, std::function<void()> closeFinishedCallBack = {});
    void setSkeData();
    // The entered scene has finished loading (sets isLoadFinished).
    void markLoaded();
    // Whether the curtain covers the screen or is moving (closing, holding or opening).
    bool running() const { return running_; }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void onComplete(const std::string& animation);
    bool listening_ = false;
    bool running_ = false;
};
