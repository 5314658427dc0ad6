/*
 * Forwards the panels' requests to the module's audio, popup, coin flight, colour and label
 * classes, and to the platform and hub services. No state is kept here. prepareCoinFlights has to
 * run before flyCoins, so that the pool has its holder, and the arrival callback is bound to the
 * panel component that asked for the flight.
 */
#include "numbermerge/frontend/front_links.h"

#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "framework/platform_services.h"
#include "hub/hub_services.h"
#include "numbermerge/board_panels.h"
#include "numbermerge/button_effects.h"
#include "numbermerge/fly_coins.h"
#include "numbermerge/merge_config.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_sound.h"
#include "numbermerge/merge_toast.h"

namespace merge_front {

void playModuleSound(std::string_view name) {
    Q5_3_2048_AudioManager::playSound(name);
}

void playBoardSound(std::string_view name) {
    Q5_3_2048_3_AudioManager::playSound(name);
}

void showAwardTip(eng::GameObject& parent, const Grant& grant, std::function<void()> confirm) {
    auto* tip = merge_panels::open<Q5_3_2048_AwardTipLayer>("Q5_3_2048_AwardTipLayer", &parent);
    if (!tip) {
        // Without its summary the grant still ends as confirmed: it is stored already.
        if (confirm) confirm();
        return;
    }
    // The popup takes over the callback here, which is why the branch above has to run it itself
    // and return.
    tip->initInfo(std::move(confirm), grant.coins, grant.hammers, grant.swaps);
}

void showTip(eng::GameObject& parent, std::string_view key) {
    Q5_3_2048_TipTemplate::show(&parent, std::string(key));
}

void prepareCoinFlights(eng::GameObject& scene) {
    eng::GameObject* holder = scene.world().createObject("coinPool", &scene);
    // The inactive holder keeps pooled coins hidden for as long as they are parented under it.
    holder->setActive(false);
    Q5_3_2048_FlyCoinsAction::initCoin(holder);
}

void flyCoins(eng::Component& owner, eng::GameObject& target, std::function<void()> arrived) {
    // The flight starts at the panel's own position. Both end points are passed as positions read
    // now, so a target that moves later is not followed.
    eng::GameObject& panel = owner.gameObject();
    Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(&panel, panel.transform().position(),
                                                     target.transform().position(),
                                                     eng::bindTo(owner, std::move(arrived)));
}

void tint(std::string_view colour, eng::GameObject* object) {
    Q5_3_2048_Config::changeColor(std::string(colour), object);
}

std::string labelText(std::string_view key) {
    // Runs before each lookup, so callers need no set-up call of their own.
    Q5_3_2048_ComRes_i18nMgr::checkInit();
    return Q5_3_2048_ComRes_i18nMgr::getLabel(key, {});
}

void setLabelKey(eng::GameObject* object, std::string_view key, std::string_view param) {
    if (!object) return;
    auto* label = object->getComponent<Q5_3_2048_ComRes_i18nLabel>();
    if (!label) label = object->addComponent<Q5_3_2048_ComRes_i18nLabel>();
    // An empty param means no parameters at all, so an empty string cannot be passed as the value
    // for "#0".
    if (param.empty())
        label->init(std::string(key), {});
    else
        label->init(std::string(key), {std::string(param)});
}

void setPressEffect(eng::GameObject* button, bool enabled) {
    if (!button) return;
    // Both pointer handlers of the effect return early on this flag, so the click sound and the
    // scaling stop together. Buttons without the effect are left as they are.
    if (auto* effect = button->getComponent<Q5_3_2048_BtnAction>()) effect->canClick = enabled;
}

void setText(eng::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

}  // namespace merge_front

namespace merge_front {

void requestVideo(eng::Component& owner, std::function<void()> success, std::function<void()> fail) {
    VoskarSDK_PlatformServices::get().showRewardVideo(owner, std::move(success), std::move(fail));
}

void showBanner() {
    hub_services::showBanner();
}

}  // namespace merge_front
