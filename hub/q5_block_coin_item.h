#pragma once
// A coin counter: the balance on a label that rolls to every new value, a "-N" text that floats away when
// coins are spent, and a "+" button that opens the store.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/callback.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

class Q5_BLOCK_CoinItem : public eng::Component {
  public:
    eng::Handle<eng::Text> numLab;
    eng::Handle<eng::GameObject> addBtn;

    void updateLab(bool anima);
    void showCoinAnima(int num);
    void addClickCall();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    VoskarSDK_Action<bool> litenFun;
    bool listening_ = false;
};
