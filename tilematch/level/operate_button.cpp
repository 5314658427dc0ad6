/*
 * Connects one prop button to the stored prop counts and to the play it triggers. Counts flow one
 * way: cut and add change ZaPi_PropData, whose change event runs fresh, which updates num_ and the
 * badge. A press goes from OnClick through the lock, count-down and HUD press checks to act, which
 * uses the prop, opens the buy panel or does nothing. start must have run before setOriginal can
 * restore the button's parent and position.
 */
#include "tilematch/level/operate_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/template_fields.h"
#include "framework/event_center.h"
#include "framework/storage_mgr.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/buy_panel.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/play_links.h"

void ZaPi_OperateButton::start() {
    // lab_num is not among the template fields registered below, so it is looked up here as the
    // badge's "lab" child unless already set.
    if (auto* badge = hasNum.get(); badge && !lab_num)
        if (eng::GameObject* lab = badge->find("lab"))
            if (auto* text = lab->getComponent<eng::Text>()) lab_num = text->handleAs<eng::Text>();
    // The first read is explicit because the listener reports only later changes. The bound
    // callback is kept in onChange_ so that onDestroy can remove that same one.
    fresh();
    onChange_ = VoskarSDK_Action<>::bind(this, &ZaPi_OperateButton::fresh);
    VoskarSDK_EventCenter::GetInstance().AddEventListener(ZaPi_PropData::ON_PROP_CHANGE, onChange_);
    // Props without dlock skip this and stay unlocked. For the others the saved flag decides;
    // guideType 2 reads "guide_2".
    if (zapi::propConfigOf(propType).dlock)
        setLockState(
            VoskarSDK_StorageMgr::GetInstance().GetBool("guide_" + std::to_string(guideType), false, true));
    if (auto* parent = transform().parent()) home_ = parent->gameObject().handle();
    // Read through a zero-delay invoke instead of directly in start; until it runs, oldPos holds
    // its default.
    invoke([this] { oldPos = transform().localPosition(); }, 0);
}

void ZaPi_OperateButton::onDestroy() {
    VoskarSDK_EventCenter::GetInstance().RemoveEventListener(ZaPi_PropData::ON_PROP_CHANGE, onChange_);
}

// Changes the display and num_ only, not the stored stock. A value of 3 shows the badge with "3"
// and hides the plus; 0 or less does the reverse.
void ZaPi_OperateButton::setNum(int value) {
    num_ = value;
    if (auto* text = lab_num.get()) text->setText(std::to_string(value));
    if (auto* badge = hasNum.get()) badge->setActive(value > 0);
    if (auto* plus = btn_add.get()) plus->setActive(value <= 0);
}

void ZaPi_OperateButton::fresh() {
    setNum(ZaPi_PropData::getCurrentPropNum(propType));
}

bool ZaPi_OperateButton::canOperate() const {
    if (num_ <= 0) return false;
    // The size includes entries still being eliminated, so a hint is refused at 7 entries even if
    // three of them are about to go.
    if (propType == ZaPi_ENUM_PropType::HINT) return zapi_play::barEntries().size() < 7;
    return true;
}

void ZaPi_OperateButton::setLockState(bool open) {
    unlocked_ = open;
    if (auto* lock = img_lock.get()) lock->setActive(!open);
    if (auto* tip = tipObj.get()) tip->setActive(open);
}

void ZaPi_OperateButton::setOriginal() {
    // The parent is restored before the position, since oldPos is relative to that parent.
    if (auto* parent = home_.get(); parent && transform().parent() != &parent->transform())
        transform().setParent(&parent->transform(), false);
    transform().setLocalPosition(oldPos);
}

void ZaPi_OperateButton::cut() {
    ZaPi_PropData::ChangeProp(-1, propType);
}

void ZaPi_OperateButton::add(int n) {
    ZaPi_PropData::ChangeProp(n, propType);
}

void ZaPi_OperateButton::OnClick() {
    // Tested before takePress, so a press on a locked or counting button does not use up the press
    // lock shared with the rest of the HUD.
    if (!unlocked_ || ZaPi_btnShader::blocks(btnShader)) return;
    auto* hud = ZaPi_GameUIManager::instance.get();
    if (!hud || !hud->takePress()) return;
    zapi_play::sound("ButtonClick");
    hud->responseEvent([this] { act(); }, false);
}

void ZaPi_OperateButton::act() {
    if (zapi_play::levelOver()) return;
    auto* hud = ZaPi_GameUIManager::instance.get();
    if (!hud) return;
    // Entries being eliminated are left out: a bar of 5 with 3 on their way out passes 2 to recall
    // or hint.
    int live = 0;
    for (const auto& entry : zapi_play::barEntries())
        if (!entry.eliminating) ++live;
    // An active guide lets the prop act even with no stock or, for the hint, a full bar.
    const bool guided = zapi_play::guideActive(guideType);
    switch (propType) {
        case ZaPi_ENUM_PropType::RECALL:
            if (canOperate() || guided)
                hud->recall(*this, live);
            else if (num_ <= 0)
                WatchAD();
            return;
        case ZaPi_ENUM_PropType::HINT:
            if (canOperate() || guided)
                hud->hint(*this, live);
            else if (num_ <= 0)
                WatchAD();
            return;
        case ZaPi_ENUM_PropType::REFRESH:
            if (canOperate() || guided) {
                // A guided shuffle is free: the button goes back to its place and the guide ends,
                // with no task counted and no stock spent.
                if (guided) {
                    setOriginal();
                    zapi_play::endGuide(guideType);
                } else {
                    zapi_play::taskAction(3, 1);
                    cut();
                }
                zapi_play::shuffleBoard();
            } else if (num_ <= 0) {
                WatchAD();
            }
            return;
        default:
            return;
    }
}

void ZaPi_OperateButton::WatchAD() {
    // The offer of one more: a price in coins or a video, in one small panel.
    const ZaPi_ENUM_PropType type = propType;
    auto countdown = btnShader;
    VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_buyPanel>("buyPropPanel",
                                                                [type, countdown](ZaPi_buyPanel& panel) {
                                                                    panel.Init(type);
                                                                    panel.videoFailed = countdown;
                                                                });
}

void ZaPi_DefineOperateButton() {
    eng::defineComponent<ZaPi_OperateButton>("ZaPi_OperateButton")
        .field("propType",
               [](ZaPi_OperateButton& button, const nlohmann::json& value, eng::TemplateContext& context) {
                   // The enum is decoded through an int, starting from 1 in case decodeField
                   // leaves it unchanged.
                   int kind = 1;
                   eng::decodeField(value, kind, context);
                   button.propType = static_cast<ZaPi_ENUM_PropType>(kind);
               })
        .field("guideType", &ZaPi_OperateButton::guideType)
        .field("hasNum", &ZaPi_OperateButton::hasNum)
        .field("btn_add", &ZaPi_OperateButton::btn_add)
        .field("img_lock", &ZaPi_OperateButton::img_lock)
        .field("tipObj", &ZaPi_OperateButton::tipObj)
        .field("btnShader", &ZaPi_OperateButton::btnShader)
        .method("OnClick", &ZaPi_OperateButton::OnClick);
}
