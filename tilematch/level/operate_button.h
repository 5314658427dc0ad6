#pragma once
// One prop button of the HUD: its stored count on a badge (refreshed on "ON_PROP_CHANGE"), the video
// mark when the count is 0, a lock until its tutorial step, and the press that carries out its prop. A
// count of 0 offers the prop for coins or a video; a prop's stock is spent only when the prop acts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "framework/callback.h"
#include "tilematch/economy/prop_data.h"

class ZaPi_btnShader;

class ZaPi_OperateButton : public eng::Component {
  public:
    ZaPi_ENUM_PropType propType = ZaPi_ENUM_PropType::HINT;
    int guideType = 2;  // 1 undo, 2 hint, 3 shuffle
    eng::Handle<eng::GameObject> hasNum;
    eng::Handle<eng::Text> lab_num;
    eng::Handle<eng::GameObject> btn_add;
    eng::Handle<eng::GameObject> img_lock, tipObj;
    eng::Handle<ZaPi_btnShader> btnShader;
    eng::Vec3 oldPos;

    int Num() const { return num_; }
    void setNum(int value);
    void fresh();
    bool canOperate() const;
    void setLockState(bool open);
    // Back under the bottom bar at its place (the finger guide lifts it out to highlight it).
    void setOriginal();
    void cut();
    void add(int n);
    void OnClick();
    // A count of 0: the offer of one more, for coins or a video.
    void WatchAD();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void act();
    int num_ = 0;
    bool unlocked_ = true;
    eng::Handle<eng::GameObject> home_;
    VoskarSDK_Action<> onChange_;
};
void ZaPi_DefineOperateButton();
