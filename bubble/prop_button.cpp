/*
 * Keeps one button's badges in step with the stock and turns a tap into a choice. A stock change
 * travels from the event through FreshNum and setCurNum to showBadges, which also reads the free
 * flag that giveAway sets. A tap goes through onPropTap, which unloads the prop, hands over to
 * selectProp, or opens the buy panel with a handle to this button. Child objects are looked up by
 * path at each use, and a missing one is skipped.
 */
#include "bubble/prop_button.h"

#include <string>

#include "bubble/bubble_module.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "bubble/guides.h"
#include "bubble/panels.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/props.h"
#include "bubble/touch_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/event_center.h"
#include "framework/ui_manager.h"

namespace bubble {

void Q5_07_MoTaVe_propBtn::awake() {
    // Kept in a member because onDestroy has to pass the same callback to take the listener off
    // again.
    onChange_ = VoskarSDK_Action<>::bind(this, &Q5_07_MoTaVe_propBtn::FreshNum);
    VoskarSDK_EventCenter::GetInstance().AddEventListener(Q5_07_MoTaVe_propData::ON_PROP_CHANGE, onChange_);
    if (eng::GameObject* price = gameObject().find("price/num"))
        if (auto* text = price->getComponent<eng::Text>())
            text->setText(std::to_string(bubble_props::price(propType2)));
    FreshNum();
}

void Q5_07_MoTaVe_propBtn::onDestroy() {
    VoskarSDK_EventCenter::GetInstance().RemoveEventListener(Q5_07_MoTaVe_propData::ON_PROP_CHANGE,
                                                             onChange_);
}

void Q5_07_MoTaVe_propBtn::FreshNum() {
    setCurNum(bubble_props::count(propType2));
}

void Q5_07_MoTaVe_propBtn::setCurNum(int n) {
    // Stored before showBadges runs, since the badges are chosen from curNum_.
    curNum_ = n;
    if (eng::GameObject* label = gameObject().find("count/num"))
        if (auto* text = label->getComponent<eng::Text>()) text->setText(std::to_string(n));
    showBadges();
}

void Q5_07_MoTaVe_propBtn::showBadges() {
    // The three conditions exclude each other: a count of 3 shows "count", a count of 0 shows
    // "price", and a free button shows "free" whatever the count.
    if (eng::GameObject* count = gameObject().find("count")) count->setActive(!isGiveStatue && curNum_ > 0);
    if (eng::GameObject* price = gameObject().find("price")) price->setActive(!isGiveStatue && curNum_ <= 0);
    if (eng::GameObject* free = gameObject().find("free")) free->setActive(isGiveStatue);
}

bool Q5_07_MoTaVe_propBtn::isSelected() const {
    eng::GameObject* select = gameObject().find("select");
    return select && select->activeSelf();
}

void Q5_07_MoTaVe_propBtn::onPropTap() {
    bubble_module::play("ButtonClick");
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    if (!manager) return;
    BallRef front = manager->rules().queue.empty() ? nullptr : manager->rules().queue.front();
    // The front ball already carries this prop, so the tap takes it back. This comes before the
    // checks below, so unloading does not depend on canOperate or on the board having settled.
    if (front && front->ballTypeInShoot == propType2) {
        manager->setProp(BallType::normalBall, this);
        return;
    }
    // Mid-flight, while the board settles or before play, a tap does nothing.
    auto* touch = Q5_07_MoTaVe_touchManager::instance;
    if (!touch || !touch->canOperate || touch->isShooting || manager->settling() || !manager->isGameStart ||
        manager->isGameEnd)
        return;
    // A free button loads its prop even at count 0.
    if (curNum_ > 0 || isGiveStatue) {
        selectProp();
        return;
    }
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->ShowGameParticle(false);
    auto self = handleAs<Q5_07_MoTaVe_propBtn>();
    VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_buyPropPanel>(
        "buyPropPanel",
        [self, kind = propType2](Q5_07_MoTaVe_buyPropPanel& panel) { panel.init(kind, self); });
}

void Q5_07_MoTaVe_propBtn::selectProp() {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    if (!manager) return;
    manager->setProp(propType2, this);
    if (eng::GameObject* select = gameObject().find("select")) select->setActive(true);
    // The prop's guide, the first time it is loaded.
    const std::string& guide = Q5_07_MoTaVe_propData::getPropInfo(propType2).guideKey;
    if (!guide.empty() && Q5_07_MoTaVe_elementGuideData::getCurLvGuideInfo(guide))
        Q5_07_MoTaVe_GuideManager::ShowGuide(guide);
}

// Hides the frame only; the ball at the front of the queue is left as it is.
void Q5_07_MoTaVe_propBtn::cancleProp() {
    if (eng::GameObject* select = gameObject().find("select")) select->setActive(false);
}

void Q5_07_MoTaVe_propBtn::giveAway(bool isGive) {
    isGiveStatue = isGive;
    showBadges();
}

}  // namespace bubble
