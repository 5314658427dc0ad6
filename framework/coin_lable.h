#pragma once
// A text that shows the shared coin balance and follows "ON_COIN_CHANGE".
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "framework/callback.h"

class VoskarSDK_CoinLable : public eng::Component {
  public:
    eng::Handle<eng::Text> txt;
    void GoldChange();
    // While coins of a stored payment are still flying in, the label shows the balance less `amount`;
    // 0 shows the whole balance again.
    void HoldBack(std::int64_t amount);
    // A coin of the payment `amount` landed (landed of them so far): the label counts up toward it.
    void Landed(std::int64_t amount, int landed);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    VoskarSDK_Action<> listener_;
    std::int64_t heldBack_ = 0;
};
