/*
 * Shows the coin balance and follows it through the coin update event. Each update reads the
 * balance afresh and takes the label's present text as the old value, so the event carries no
 * amount, just whether to animate. A drop also floats a minus figure over the label, and the add
 * button opens the store page.
 */
#include "hub/q5_block_coin_item.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/event_center.h"
#include "framework/text_number.h"
#include "hub/hub_services.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"

void Q5_BLOCK_CoinItem::awake() {
    // Kept in a member because onDestroy() has to hand the same delegate back to remove it.
    litenFun = VoskarSDK_Action<bool>::bind(this, &Q5_BLOCK_CoinItem::updateLab);
    VoskarSDK_EventCenter::GetInstance().AddEventListener<bool>(Q5_BLOCK_CoinMgr::kUpdateCoinEvent, litenFun);
    listening_ = true;
    updateLab(false);
}

void Q5_BLOCK_CoinItem::onDestroy() {
    if (listening_)
        VoskarSDK_EventCenter::GetInstance().RemoveEventListener<bool>(Q5_BLOCK_CoinMgr::kUpdateCoinEvent,
                                                                       litenFun);
    listening_ = false;
}

void Q5_BLOCK_CoinItem::updateLab(bool anima) {
    auto* label = numLab.get();
    if (!label) return;
    // Text that is not a number counts as 0. With "500" on the label and a balance of 420, "-80"
    // floats up and the label goes from 500 to 420.
    int from = framework_text::parseInt32(label->text).value_or(0);
    int to = Q5_BLOCK_CoinMgr::getVal();
    if (to < from) showCoinAnima(from - to);
    // A count still running would keep writing its own numbers over the new text.
    eng::killTweensOf(*label);
    if (!anima) {
        label->setText(std::to_string(to));
        return;
    }
    eng::Text* raw = label;
    // The count runs in floats, which cannot hold every integer above 16,777,216, and shows
    // rounded-down steps; the final call therefore writes the exact integer. The target set here
    // is what killTweensOf finds on the next update.
    eng::tweenValue(static_cast<float>(from), static_cast<float>(to), 0.3f,
                    [raw](float v) { raw->setText(std::to_string(static_cast<int>(std::floor(v)))); })
        .setTarget(numLab)
        .onComplete([raw, to] { raw->setText(std::to_string(to)); });
}

// Expects the amount spent as a positive number; the minus sign is added here.
void Q5_BLOCK_CoinItem::showCoinAnima(int num) {
    auto* label = numLab.get();
    if (!label) return;
    eng::GameObject* copy = world().createObject("fadeText", &gameObject());
    copy->transform().setSizeDelta(label->transform().sizeDelta());
    copy->transform().setLocalPosition({0, 0, 0});
    copy->transform().setLocalScale({1, 1, 1});
    auto* text = copy->addComponent<eng::Text>();
    text->fontSize = label->fontSize;
    text->bold = true;
    text->color = eng::Color::fromHex("#FF5A5F").value_or(eng::Color::white());
    text->outlineColor = label->outlineColor;
    text->outlineWidth = label->outlineWidth;
    text->setText(std::string("-").append(std::to_string(num)));
    auto* group = copy->addComponent<eng::CanvasGroup>();
    auto handle = copy->handle();
    // Rises 60 in 0.4 seconds, rests for one second, then rises 30 more while fading over 0.3,
    // about 1.7 seconds in all. The copy is a child of this object and may go first, so the end
    // looks it up by handle.
    eng::sequence()
        .setTarget(handle)
        .append(eng::tweenLocalMoveBy(handle, {0, 60, 0}, 0.4f))
        .appendInterval(1.0f)
        .append(eng::tweenLocalMoveBy(handle, {0, 30, 0}, 0.3f))
        .join(eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0, 0.3f))
        .onComplete([handle] {
            if (auto* done = handle.get()) done->world().destroy(done);
        });
}

void Q5_BLOCK_CoinItem::addClickCall() {
    hub_services::playEffect("btn");
    Q5_BLOCK_Global::showUiPrefabCommon("storePage", true);
    if (auto* button = addBtn.get()) {
        auto h = button->handle();
        eng::killTweensOf(*button);
        // Both steps are relative and cancel out: a button at scale 1.0 swells to 1.1 and returns
        // to 1.0.
        eng::sequence()
            .setTarget(h)
            .append(eng::tweenScaleBy(h, {0.1f, 0.1f, 0.1f}, 0.1f))
            .append(eng::tweenScaleBy(h, {-0.1f, -0.1f, -0.1f}, 0.1f));
    }
}
