#pragma once
// The scene-change curtain: closes over the screen ("animation1"), holds while the next scene loads
// ("animation2", looping) and opens over it ("animation3"), then hides. It lives on the persistent overlay
// canvas once the first curtained change made it, and every later change reuses it.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class GameObject;
class SkeletalAnimation;
class Transform;
class World;
}  // namespace eng

class Q5_BLOCK_Curtain : public eng::Component {
  public:
    using Close = std::function<void(std::function<void()> open)>;
    static inline eng::Handle<Q5_BLOCK_Curtain> instance;

    eng::Handle<eng::GameObject> shader;
    eng::Handle<eng::SkeletalAnimation> curtainSke;
    int curType = 2;  // 0 closing, 1 closed and holding, 2 open (hidden)

    void showTransPage(Close close);
    // Reuses the curtain (drawn above its siblings) or makes it from the current game's
    // "prefab/other/curtain" on the persistent canvas.
    static void show(Close close);
    static constexpr const char* kCanvasName = "Q5_BLOCK_CurtainCanvas";
    static constexpr int kSortingOrder = 100;
    static eng::Transform& coverCanvas(eng::World& world);

  protected:
    void awake() override;

  private:
    void onComplete();
    void openBack();
    Close closeFinishedCallBack;
    bool listening_ = false;
};
