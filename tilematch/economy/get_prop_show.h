#pragma once
// The reward popup: one entry per reward (picture and "x" amount) that pops in, stays a moment, pops out and
// goes. The rewards are already credited when it shows; gold entries also fly coins to a target when one
// is given (the coin counter of the screen), prop entries send their picture to the prop's button.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/show_toast.h"
#include "tilematch/rules/award_info.h"

class ZaPi_GetPropItem : public eng::Component {
  public:
    eng::Handle<eng::UiImage> img;
    eng::Handle<eng::Text> lab;
    void SetData(const ZaPi_AwardInfo& info);
    // The picture of an award kind (the gold coin for 4; unknown kinds show the undo's).
    static std::string spriteOf(int awardId);
};

class ZaPi_GetPropShow : public eng::Component {
  public:
    static constexpr const char* kTemplate = "prefab/other/getPropShow";

    VoskarSDK_ToasShowType showType = VoskarSDK_ToasShowType::Scale;
    VoskarSDK_ToasShowType hideType = VoskarSDK_ToasShowType::Scale;
    float stayTime = 1;
    float range = 1;
    float speed = 1;
    float posYPct = 0.3f;
    eng::Handle<eng::GameObject> getPropItemPre;
    eng::Handle<eng::GameObject> itemPa;
    eng::Vec2 initPos;
    float time = 1;
    float moveDis = 100;
    eng::Tween tween;
    eng::Sequence sequence;
    eng::Handle<eng::CanvasGroup> canvasGroup;
    // Where gold entries' coins fly when the popup shows (none: no flight).
    eng::Handle<eng::GameObject> coinTarget;
    // Where a prop entry's picture flies when the popup shows (the button of that prop), by award id; unset
    // or nullptr: the entry stays in the popup only. The flier lives beside the popup, so it lands also
    // when the popup has gone.
    static inline std::function<eng::GameObject*(int awardId)> propTarget;
    static constexpr float kPropFlight = 0.6f;

    // Loads the popup under `parent` and starts it with the rewards; nullptr when the template is missing.
    static ZaPi_GetPropShow* Show(eng::GameObject& parent, const std::vector<ZaPi_AwardInfo>& awards,
                                  eng::GameObject* coinTarget = nullptr);

    void SetData(const std::vector<ZaPi_AwardInfo>& awardInfoArr);
    void DoAction();
    void _hideAction();

  private:
    float duration() const { return time * speed; }
    eng::Handle<eng::CanvasGroup> group();
    void flyRewards();
    void flyProp(const eng::GameObject& entry, int awardId, eng::GameObject& target);
    void _showAction();
    std::vector<ZaPi_AwardInfo> awards_;
    std::vector<eng::Handle<eng::GameObject>> entries_;
};

void ZaPi_DefineRewardPopup();
