#pragma once
// The 7-day check-in panel over the current game's check-in record. Tapping today's cell checks in, stores
// the day's coins and then flies them into the panel's coin label; any other cell, or a second tap on the
// same day, shows the toast that the check-in is not possible.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "framework/base_panel.h"
#include "framework/callback.h"
#include "framework/check_data.h"
#include "framework/coin_lable.h"

class CheckCell : public eng::Component {
  public:
    int day = 0;
    eng::Handle<eng::Text> lab_day;
    eng::Handle<eng::Text> lab_coin;
    eng::Handle<eng::GameObject> curDay;
    eng::Handle<eng::GameObject> hasCheck;

    void Init(int day, VoskarSDK_CHECK_IN_STATE state, int coins);

  protected:
    void start() override;
};

class CheckPanel : public VoskarSDK_BasePanel {
  public:
    static inline CheckPanel* instance = nullptr;

    eng::Handle<eng::GameObject> checkItemPa;
    // Coins paid for check-in day 1..7; a missing day pays the last listed amount.
    std::vector<int> dayCoins{20, 30, 40, 50, 60, 80, 150};
    // Where the paid coins fly to; none: no flight.
    eng::Handle<VoskarSDK_CoinLable> coinLable;

    void Init();
    void Check(int day);
    void ButtonClick(const std::string& eveName);
    int CoinsOfDay(int day) const;

    void onDestroyed() override;

  protected:
    void start() override;

  private:
    VoskarSDK_Action<> onCheckIn_;
};

// The panel's and the cell's template fields, for them and for copies derived from them.
template <class T>
void CheckPanelFields(eng::ComponentDefinition<T> def) {
    using eng::ui_fields::member;
    VoskarSDK_BasePanelFields(def);
    def.field("checkItemPa", member<T>(&CheckPanel::checkItemPa))
        .field("dayCoins", member<T>(&CheckPanel::dayCoins))
        .field("coinLable", member<T>(&CheckPanel::coinLable))
        .method("ButtonClick", static_cast<void (T::*)(const std::string&)>(&CheckPanel::ButtonClick));
}

template <class T>
void CheckCellFields(eng::ComponentDefinition<T> def) {
    using eng::ui_fields::member;
    def.field("day", member<T>(&CheckCell::day))
        .field("lab_day", member<T>(&CheckCell::lab_day))
        .field("lab_coin", member<T>(&CheckCell::lab_coin))
        .field("curDay", member<T>(&CheckCell::curDay))
        .field("hasCheck", member<T>(&CheckCell::hasCheck));
}
