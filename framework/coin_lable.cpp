/*
 * Shows the shared balance less an amount held back for coins still in flight. ON_COIN_CHANGE,
 * HoldBack and Landed all end in GoldChange, which recomputes the text from the current balance.
 */
#include "framework/coin_lable.h"

#include <algorithm>

#include "framework/coin_data.h"
#include "framework/event_center.h"

void VoskarSDK_CoinLable::start() {
    if (!txt)
        txt = gameObject().getComponent<eng::Text>()
                  ? gameObject().getComponent<eng::Text>()->handleAs<eng::Text>()
                  : eng::Handle<eng::Text>();
    listener_ = VoskarSDK_Action<>::bind(this, &VoskarSDK_CoinLable::GoldChange);
    auto& events = VoskarSDK_EventCenter::GetInstance();
    events.AddEventListener(VoskarSDK_CoinData::ON_COIN_CHANGE, listener_);
    // Draws the first value; every other listener of the event runs again too.
    events.EventTrigger(VoskarSDK_CoinData::ON_COIN_CHANGE);
}

void VoskarSDK_CoinLable::GoldChange() {
    std::int64_t shown = std::max<std::int64_t>(0, VoskarSDK_CoinData::coin() - heldBack_);
    if (eng::Text* text = txt.get()) text->text = std::to_string(shown);
}

void VoskarSDK_CoinLable::HoldBack(std::int64_t amount) {
    heldBack_ = std::max<std::int64_t>(0, amount);
    GoldChange();
}

// Multiplies before dividing to keep the integer share: for 20 coins with 3 landed, 20 - 20 * 3 /
// 15 leaves 16 held back. A 12-coin flight ends with 4 held until HoldBack(0).
void VoskarSDK_CoinLable::Landed(std::int64_t amount, int landed) {
    // Spread flights land 15 coins; the last coin's callback clears what is left.
    constexpr int kCoinsPerFlight = 15;
    HoldBack(amount - amount * std::min(landed, kCoinsPerFlight) / kCoinsPerFlight);
}

void VoskarSDK_CoinLable::onDestroy() {
    if (listener_)
        VoskarSDK_EventCenter::GetInstance().RemoveEventListener(VoskarSDK_CoinData::ON_COIN_CHANGE,
                                                                 listener_);
}
