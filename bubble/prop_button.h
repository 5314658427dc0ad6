#pragma once
// One prop button of the game screen: its count from the stored stock (refreshed on "ON_PROP_CHANGE"), the
// price pill at count 0, the selection frame while its prop is loaded, and the free state a praise grants.
// A tap loads or unloads the prop, or opens the buy panel when there is none to load.
#include "bubble/rules/elements.h"
#include "engine/core/component.h"
#include "framework/callback.h"

namespace bubble {

class Q5_07_MoTaVe_propBtn : public eng::Component {
  public:
    BallType propType2 = BallType::bomb;
    bool isGiveStatue = false;
    int curNum() const { return curNum_; }
    void setCurNum(int n);

    void FreshNum();
    void onPropTap();
    void selectProp();
    void cancleProp();
    void giveAway(bool isGive);
    bool isSelected() const;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void showBadges();
    int curNum_ = 0;
    VoskarSDK_Action<> onChange_;
};

}  // namespace bubble
