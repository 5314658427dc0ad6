/*
 * Draws the day cells from the check-in record and turns a press on a cell or on the double button
 * into a claim. Both ways end in Check, which tests the day, marks it claimed, pays, and after
 * that shows flying coins or the reward popup. The panel listens for the check-in event and
 * redraws from the record, so the cells keep no claim state of their own.
 */
#include "tilematch/screens/check_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/coin_ani_node.h"
#include "framework/coin_data.h"
#include "framework/common_simple_tool.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/platform_services.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/screens/home.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/zapi_func.h"

void ZaPi_CheckCell::Init(int dayNumber, VoskarSDK_CHECK_IN_STATE state) {
    day = dayNumber;
    goldNum = zapi::checkInDay(day).goldNum;
    const bool due = state == VoskarSDK_CHECK_IN_STATE::CHECKING;
    if (day < 7) {
        // Dark ink on the ivory cells: brown on the day that is due, a softer brown on the others.
        if (auto* label = lab_day.get())
            label->color = eng::Color::fromHex(due ? "#825324" : "#9A8660").value_or(eng::Color{1, 1, 1, 1});
        if (auto* look = noCurDay.get()) look->setActive(!due);
        // An amount of 0 leaves the label untouched instead of showing a zero.
        if (goldNum > 0)
            if (auto* coins = lab_gold.get()) coins->init("goldx", {std::to_string(goldNum), std::nullopt});
    } else if (auto* effect = shanguan.get()) {
        // From day 7 on there is no label or coin line to fill; the effect stays on until the day
        // is claimed, also while the day is still to come.
        effect->setActive(state != VoskarSDK_CHECK_IN_STATE::CHECKED);
    }
    if (auto* look = curDay.get()) look->setActive(due);
    if (auto* done = hasCheck.get()) done->setActive(state == VoskarSDK_CHECK_IN_STATE::CHECKED);
}

void ZaPi_CheckCell::onPress() {
    zapi_shell::click();
    if (auto* panel = ZaPi_CheckPanel::instance) panel->Check(day, 1);
}

void ZaPi_CheckPanel::onCreated() {
    // The cells reach the panel through this pointer when they are pressed.
    instance = this;
    ZaPi_DropPanel::onCreated();
}

void ZaPi_CheckPanel::start() {
    Init();
    // Kept in a member because onDestroyed has to hand the same callback back to remove the
    // listener.
    onCheckIn_ = VoskarSDK_Action<>(*this, [this] { Init(); });
    VoskarSDK_EventCenter::GetInstance().AddEventListener(VoskarSDK_CheckData::ON_CHECK_IN, onCheckIn_);
    if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(false);
}

void ZaPi_CheckPanel::_customClose() {
    if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(true);
    ZaPi_DropPanel::_customClose();
}

void ZaPi_CheckPanel::onDestroyed() {
    // Cleared only while it still points here, so a newer panel keeps its entry.
    if (instance == this) instance = nullptr;
    VoskarSDK_EventCenter::GetInstance().RemoveEventListener(VoskarSDK_CheckData::ON_CHECK_IN, onCheckIn_);
    ZaPi_DropPanel::onDestroyed();
}

void ZaPi_CheckPanel::Init() {
    eng::GameObject* cells = checkItemPa.get();
    if (!cells) return;
    const auto& states = VoskarSDK_CheckData::checkStatue;
    int day = 0;
    for (const auto& child : cells->children()) {
        auto* cell = child->getComponent<ZaPi_CheckCell>();
        // A child without a cell, or one past the end of the record, is skipped and uses up no day
        // number.
        if (!cell || day >= static_cast<int>(states.size())) continue;
        const auto state = states[static_cast<std::size_t>(day)];
        if (state == VoskarSDK_CHECK_IN_STATE::CHECKING) {
            todaySigneItem = cell->handleAs<ZaPi_CheckCell>();
            if (auto* flash = flashObj.get()) flash->transform().setPosition(child->transform().position());
        }
        // The state was read before the increase: states[0] goes to the cell of day 1.
        cell->Init(++day, state);
    }
    const bool open = !VoskarSDK_CheckData::isCheckToday;
    if (auto* button = btn_double.get()) button->setActive(open && !VoskarSDK_GlobalValue::isAudit);
    if (auto* flash = flashObj.get()) flash->setActive(open);
}

void ZaPi_CheckPanel::Check(int day, int awardDouble) {
    if (day != VoskarSDK_CheckData::GetTodayNum()) {
        ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("comeTomorrow"));
        return;
    }
    // Checkin marks the day and refuses a second claim, so nothing may be paid before it has
    // succeeded.
    if (!VoskarSDK_CheckData::Checkin()) {
        ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("hasSigned"));
        return;
    }
    if (auto* button = btn_double.get()) button->setActive(false);
    if (auto* flash = flashObj.get()) flash->setActive(false);
    // Drawn once: the same props are paid below and handed to the popup, so both agree.
    const auto payment = zapi::checkInPayment(day, awardDouble, eng::random());
    // Stored before the coins fly or the popup shows.
    kit::Grant grant = zapi::grantOf(payment.props);
    // The coin count comes from the payment and replaces whatever grantOf made of the props.
    grant.coins = payment.coins;
    kit::Payout(zapi_shell::wallet()).pay("checkin", grant);
    if (payment.coins > 0) {
        // Without a known due cell the coins start at the panel itself, and without goldTo they
        // end there.
        eng::GameObject* from = todaySigneItem ? &todaySigneItem->gameObject() : &gameObject();
        eng::GameObject* to = goldTo.get() ? goldTo.get() : &gameObject();
        ZaPi_Func::ShowCoinAni(VoskarSDK_CoinAniNodeData(VoskarSDK_CoinAniNode::OverlayPositionOf(*from),
                                                         VoskarSDK_CoinAniNode::OverlayPositionOf(*to)));
    } else {
        if (ZaPi_ShellHooks::showRewards) ZaPi_ShellHooks::showRewards(gameObject(), payment.props, nullptr);
    }
    if (ZaPi_Home::instance) ZaPi_Home::instance->CheckTipStatue();
}

void ZaPi_CheckPanel::ButtonClick(const std::string& eveName) {
    if (eveName == "close") {
        zapi_shell::click();
        VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
    } else if (eveName == "double") {
        zapi_shell::click();
        // With androidOutApk off the doubled claim is made directly; with it on, a rewarded video
        // comes first.
        if (!ZaPi_GlobeVal::androidOutApk) {
            Check(VoskarSDK_CheckData::GetTodayNum(), 2);
        } else if (!VoskarSDK_GlobalValue::isOpenVedio) {
            ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("noVideo"));
        } else {
            auto& platform = VoskarSDK_PlatformServices::get();
            platform.customEventDot("VideoStart_Sign");
            // The video can outlast the panel, so the callback holds a handle and claims only
            // while the panel lives. Today's number is asked for again at that moment, not taken
            // from the press.
            auto self = handleAs<ZaPi_CheckPanel>();
            platform.showRewardVideo(
                *this,
                [self] {
                    VoskarSDK_PlatformServices::get().customEventDot("VideoFinished_Sign");
                    if (auto* panel = self.get()) panel->Check(VoskarSDK_CheckData::GetTodayNum(), 2);
                },
                [] { VoskarSDK_CommonSimpleTool::ShowToast(ZaPi_i18nMgr::getString("failVdeo")); });
        }
    }
}
