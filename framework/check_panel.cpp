/*
 * Draws the check-in cells from the stored record and turns a tap on today's cell into a paid,
 * animated reward. A cell's button calls Check on the current panel; Check records the day, pays
 * the coins and starts the flight, whose callbacks let the label count up. ON_CHECK_IN leads back
 * to Init, which redraws the cells.
 */
#include "framework/check_panel.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/coin_ani_node.h"
#include "framework/coin_wallet.h"
#include "framework/common_simple_tool.h"
#include "framework/event_center.h"
#include "framework/lang_text.h"

void CheckCell::start() {
    if (auto* button = gameObject().getComponent<eng::Button>()) {
        button->addListener([this] {
            // day is read at the tap, so the value set by the latest Init counts; without a live
            // panel the tap does nothing.
            if (CheckPanel::instance) CheckPanel::instance->Check(day);
        });
    }
}

void CheckCell::Init(int day_, VoskarSDK_CHECK_IN_STATE state, int coins) {
    day = day_;
    if (auto* text = lab_day.get())
        text->text =
            VoskarSDK_LangText::pick("第" + std::to_string(day) + "天", "Day " + std::to_string(day));
    if (auto* text = lab_coin.get()) text->text = std::to_string(coins);
    if (auto* marker = curDay.get()) marker->setActive(state == VoskarSDK_CHECK_IN_STATE::CHECKING);
    if (auto* marker = hasCheck.get()) marker->setActive(state == VoskarSDK_CHECK_IN_STATE::CHECKED);
}

void CheckPanel::start() {
    instance = this;
    Init();
    onCheckIn_ = VoskarSDK_Action<>::bind(this, &CheckPanel::Init);
    VoskarSDK_EventCenter::GetInstance().AddEventListener(VoskarSDK_CheckData::ON_CHECK_IN, onCheckIn_);
}

// Day 1 is index 0 and days past the end use the last entry: with the default amounts, day 3 gives
// 40 and day 9 gives index min(8, 6) = 6, so 150. The guard keeps size() - 1 from wrapping on an
// empty list.
int CheckPanel::CoinsOfDay(int day) const {
    if (dayCoins.empty() || day < 1) return 0;
    std::size_t index = std::min(static_cast<std::size_t>(day - 1), dayCoins.size() - 1);
    return dayCoins[index];
}

void CheckPanel::Init() {
    eng::logInfo("  签到数据初始化啊");
    eng::GameObject* parent = checkItemPa.get();
    if (!parent) return;
    const auto& states = VoskarSDK_CheckData::checkStatue;
    eng::Transform& pa = parent->transform();
    for (std::size_t i = 0; i < pa.childCount(); ++i) {
        eng::GameObject& child = pa.child(i)->gameObject();
        // The record has seven days; cells beyond them are hidden.
        if (i >= states.size()) {
            child.setActive(false);
            continue;
        }
        if (auto* cell = child.getComponent<CheckCell>())
            cell->Init(static_cast<int>(i) + 1, states[i], CoinsOfDay(static_cast<int>(i) + 1));
    }
}

void CheckPanel::Check(int day) {
    // Checkin runs only when the day matches, so tapping another cell leaves the record alone.
    if (day != VoskarSDK_CheckData::GetTodayNum() || !VoskarSDK_CheckData::Checkin()) {
        VoskarSDK_CommonSimpleTool::ShowToast(VoskarSDK_LangText::pick("未能签到", "Cannot check in today"));
        return;
    }
    // The coins are stored before the flight: quitting mid-flight loses nothing.
    int coins = CoinsOfDay(day);
    VoskarSDK_CoinLable* label = coinLable.get();
    // Held back before paying, because the payment raises ON_COIN_CHANGE and the label would jump
    // to the full balance before any coin has flown.
    if (label) label->HoldBack(coins);
    kit::Payout(framework_coins::sharedWallet()).pay("checkin", kit::Grant{.coins = coins, .items = {}});
    eng::GameObject* parent = checkItemPa.get();
    eng::GameObject* cellObject = nullptr;
    if (parent && day >= 1 && static_cast<std::size_t>(day) <= parent->transform().childCount())
        cellObject = &parent->transform().child(static_cast<std::size_t>(day - 1))->gameObject();
    // No flight starts here, so no callback would release the held amount later.
    if (!label || !cellObject) {
        if (label) label->HoldBack(0);
        return;
    }
    // The callbacks capture a handle, not the raw pointer, since the label may be destroyed while
    // coins fly.
    eng::Handle<VoskarSDK_CoinLable> target = coinLable;
    VoskarSDK_CommonSimpleTool::ShowCoinAni(VoskarSDK_CoinAniNodeData(
        VoskarSDK_CoinAniNode::OverlayPositionOf(*cellObject),
        VoskarSDK_CoinAniNode::OverlayPositionOf(label->gameObject()),
        [target] {
            if (auto* l = target.get()) l->HoldBack(0);
        },
        [target, coins](int landed) {
            if (auto* l = target.get()) l->Landed(coins, landed);
        }));
}

void CheckPanel::ButtonClick(const std::string& eveName) {
    if (eveName == "close") hideSelf();
}

void CheckPanel::onDestroyed() {
    // A newer panel may have replaced instance; only the current holder clears it.
    if (instance == this) instance = nullptr;
    if (onCheckIn_)
        VoskarSDK_EventCenter::GetInstance().RemoveEventListener(VoskarSDK_CheckData::ON_CHECK_IN,
                                                                 onCheckIn_);
    VoskarSDK_BasePanel::onDestroyed();
}
