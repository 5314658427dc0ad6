#pragma once
// Toasts: short texts that pop up over everything, stay a moment and hide by themselves. The manager sits
// on the persistent overlay canvas and pools toast nodes cloned from the current game's
// "prefab/other/toastNode"; switching games (GameName) replaces the pool. Each node animates itself in,
// stays stayTime seconds and animates out; several can show at once, the newest on top.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/canvas_dont_destory.h"

enum class VoskarSDK_ToasShowType { Scale = 1, Fade = 2, MoveUp = 3, FadeAndMoveUp = 4 };

class VoskarSDK_ShowToastBase : public eng::Component {
  public:
    static constexpr const char* TemplatePath = "prefab/other/toastNode";

    VoskarSDK_ToasShowType showType = VoskarSDK_ToasShowType::Scale;
    VoskarSDK_ToasShowType hideType = VoskarSDK_ToasShowType::Scale;
    float stayTime = 1;
    float range = 1;
    float speed = 1;
    float posYPct = 0.3f;
    eng::Handle<eng::Text> txt;
    eng::Vec2 initPos{0, 0};
    float time = 1;
    float moveDis = 100;
    eng::TweenRef tween;
    eng::TweenRef sequence;
    eng::Handle<eng::CanvasGroup> canvasGroup;

    void showToast(std::string_view des);
    void hideQuick();
    void _showAction();
    void _hideAction();
    // Seconds of each show or hide step (time / the template's speed).
    float stepTime() const { return time * speed; }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    eng::CanvasGroup& group();
    void setLocal(eng::Vec2 at);
    void hidden();
    bool hiding_ = false;
};

class VoskarSDK_ShowToastMgr : public VoskarSDK_SingletonMonoAddToDontCanvas<VoskarSDK_ShowToastMgr> {
  public:
    std::vector<eng::Handle<eng::GameObject>> toastPool;
    std::string curGameName;

    void showToast(std::string_view des);
    void HideAllToast();
    void forget(const eng::GameObject& node);
    int VisibleCount() const;
};
