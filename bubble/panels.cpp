/*
 * Turns taps on the in-game panels into actions on the running game, the prop stock, the coins and
 * the stored settings. A template's button arrives in its panel's callback as a string id, and the
 * panel then calls the game manager, the stock or the home exit through the helpers below.
 * One-shot flags on the panels keep a second tap or a late video result from restarting, reviving
 * or paying twice. They are set before the panel closes, because some closing and destroying steps
 * read them to learn how the player decided. Video rewards come back through callbacks bound to
 * the panel that asked. The registration at the end ties the members to the names templates use.
 */
#include "bubble/panels.h"

#include <charconv>

#include "bubble/ball_art.h"
#include "bubble/btn_shader.h"
#include "bubble/bubble_i18n.h"
#include "bubble/bubble_module.h"
#include "bubble/bubble_video.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "bubble/prop_button.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/level_file.h"
#include "bubble/rules/stored_records.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/coin_data.h"
#include "framework/common_simple_tool.h"
#include "framework/event_center.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"
#include "platform/sdk_manager.h"

namespace bubble {

namespace {

// Looks through the panel manager's table for another live panel and gives up at the first one
// found. The closing panel is told apart by address, so it does not count itself while it is still
// listed; empty entries are passed over.
void particlesBackWhenLast(const VoskarSDK_BasePanel& closing) {
    for (const auto& [name, panel] : VoskarSDK_UIManager::GetInstance().panelDic)
        if (panel && panel.get() != &closing) return;
    // On a screen without the in-game UI, such as the home page's settings, there are no effects
    // to bring back and nothing happens.
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->ShowGameParticle(true);
}

// A failed video: the count-down over the panel's video button (the button stays usable).
void showCountDown(const eng::Handle<Q5_07_MoTaVe_btnShader>& shader) {
    if (auto* s = shader.get()) s->ShowTimeDown();
}

// Level 1 stands in when no game is running, so callers need no check of their own.
int currentLevel() {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    return manager ? manager->curLV : 1;
}

void restartLevel() {
    if (auto* manager = Q5_07_MoTaVe_GameManager::instance) manager->gameStart();
}

// The revive's prop cycle: universal ball, bomb, flash ball, fire ball.
BallType reviveProp(int index) {
    // The cases must match the range reviveIndex lets through: 1 to 3 are named here and 0 falls
    // to the default. A fifth prop needs a new case, a wider check there and a later wrap where
    // the index is stored.
    switch (index) {
        case 1:
            return BallType::bomb;
        case 2:
            return BallType::flashBallBeProactive;
        case 3:
            return BallType::fireBall;
        default:
            return BallType::universalBall;
    }
}

// The stored index of the next revive prop; anything but 0..3 starts the cycle again.
int reviveIndex(const std::string& stored) {
    int value = 0;
    // The whole text has to be one number. "2" gives 2, while "2x" stops before its end, "4" is
    // out of range and an empty text is an error, so these three give 0.
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    if (error != std::errc() || end != stored.data() + stored.size() || value < 0 || value > 3) {
        // An empty text counts as nothing stored yet and starts the cycle without a warning.
        if (!stored.empty() && stored != "0")
            eng::logWarn("bubble: stored revive index '", stored, "' reset to 0");
        return 0;
    }
    return value;
}

}  // namespace

// The effects are handled before the base class finishes the close. A panel that overrides onClose
// has to call this version, or the effects stay off after it.
void Q5_07_MoTaVe_Panel::onClose() {
    particlesBackWhenLast(*this);
    VoskarSDK_BasePanel::onClose();
}

// ---------------------------------------------------------------- pause and settings

Q5_07_MoTaVe_PausePanel* Q5_07_MoTaVe_PausePanel::instance = nullptr;

void Q5_07_MoTaVe_PausePanel::onCreated() {
    // The pause spot belongs to a running game; the same panel opened as the home page's settings
    // skips it.
    if (Q5_07_MoTaVe_GameManager::instance) VoskarSDKManager::GetInstance().showSpotByPause();
    instance = this;
    Q5_07_MoTaVe_Panel::onCreated();
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // A toggle that is on means its setting is off.
    struct Row {
        // A reference into the panel, so a Row is only good inside this loop and must not be kept
        // by the listener.
        eng::Handle<eng::Toggle>& toggle;
        const char* key;
        const char* event;
    };
    for (Row row :
         {Row{tog_mus, "Key_BgMusic", "musTogChange"}, Row{tog_sound, "Key_Sound", "soundTogChange"},
          Row{tog_vibrate, "Key_Vibrate", "vibrateTogChange"}}) {
        eng::Toggle* toggle = row.toggle.get();
        if (!toggle) continue;
        // The stored value is turned round: music stored as true shows its toggle off. Setting it
        // without notifying keeps this first fill from counting as a tap, with its sound and its
        // write to the store.
        toggle->setIsOnWithoutNotify(!store.GetBool(row.key, true, false));
        // Copies for the listener, which outlives the loop's row.
        std::string key = row.key, event = row.event;
        // The toggle is the panel's own child, so its listener goes with the panel.
        toggle->addListener([key, event](bool on) {
            bubble_module::play("ButtonClick");
            // Stored before the event goes out, so whoever reacts to the event can already read
            // the new setting.
            VoskarSDK_StorageMgr::GetInstance().SetBool(key, !on, false);
            VoskarSDK_EventCenter::GetInstance().EventTrigger(event);
        });
    }
}

void Q5_07_MoTaVe_PausePanel::_customShow() {
    ShowBtnSetInPanel(true);
    Q5_07_MoTaVe_Panel::_customShow();
}

void Q5_07_MoTaVe_PausePanel::_customClose() {
    ShowBtnSetInPanel(false);
    Q5_07_MoTaVe_Panel::_customClose();
}

// btn_setParent doubles as the mark that the button is borrowed: set while it sits on this panel,
// empty otherwise. That makes both directions harmless to repeat, which matters because closing
// and destroying both give the button back.
void Q5_07_MoTaVe_PausePanel::ShowBtnSetInPanel(bool isShow) {
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    eng::GameObject* button = ui ? ui->settingsButton() : nullptr;
    if (!button) return;
    if (isShow) {
        // A second borrow would record this panel as the button's home and lose the real one.
        if (btn_setParent || !button->parent()) return;
        btn_setParent = button->parent()->handle();
        // Place and order are relative to the parent, so they are read before the button moves.
        btn_setLocalPos = button->transform().anchoredPosition();
        btn_setSiblingIndex = button->transform().siblingIndex();
        button->transform().setParent(&transform(), true);
        return;
    }
    eng::GameObject* parent = btn_setParent.get();
    // Cleared before anything else, so the next call finds nothing to give back.
    btn_setParent = {};
    // The old parent may have been destroyed with its screen; then there is nowhere to return the
    // button to.
    if (!parent || button->parent() == parent) return;
    // The parent comes first, since the saved position and sibling index only have meaning under
    // it.
    button->transform().setParent(&parent->transform(), false);
    button->transform().setAnchoredPosition(btn_setLocalPos);
    button->transform().setSiblingIndex(btn_setSiblingIndex);
}

void Q5_07_MoTaVe_PausePanel::onDestroyed() {
    // A panel that goes without its closing (the scene changing) still gives the button back.
    ShowBtnSetInPanel(false);
    // Only the panel still registered clears the pointer; a newer one that has taken it over keeps
    // it.
    if (instance == this) instance = nullptr;
    Q5_07_MoTaVe_Panel::onDestroyed();
}

// isHasClose is shared with the reset button, so whichever comes first wins and the other does
// nothing.
void Q5_07_MoTaVe_PausePanel::ClosePanel() {
    if (isHasClose) return;
    isHasClose = true;
    closePanel();
}

void Q5_07_MoTaVe_PausePanel::buttonCallBack(const std::string& id) {
    if (id == "close") {
        bubble_module::play("close");
        ClosePanel();
    } else if (id == "reset" && !isHasClose) {
        bubble_module::play("ButtonClick");
        // The abandoned level is reported before the restart, while the manager still holds the
        // state of the round being given up.
        VoskarSDKManager::GetInstance().DotGameFail("level", currentLevel());
        // Set ahead of the restart, so a ClosePanel call arriving meanwhile is turned away and the
        // close below is the only one.
        isHasClose = true;
        restartLevel();
        closePanel();
    } else if (id == "goHome") {
        bubble_module::play("ButtonClick");
        VoskarSDKManager::GetInstance().DotGameFail("level", currentLevel());
        bubble_module::goHome();
    }
}

// ---------------------------------------------------------------- the lost level

void Q5_07_MoTaVe_failPanel::start() {
    VoskarSDKManager::GetInstance().showSpotByFinish();
    // A boss level swaps the window's header: exactly one of the two backgrounds is switched on,
    // and one missing from the template is skipped.
    bool boss = Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(currentLevel());
    if (eng::GameObject* normal = gameObject().find("Window/normalTopBg")) normal->setActive(!boss);
    if (eng::GameObject* bossBg = gameObject().find("Window/bossTopBg")) bossBg->setActive(boss);
}

void Q5_07_MoTaVe_failPanel::onShow() {
    Q5_07_MoTaVe_Panel::onShow();
    bubble_module::play("lost");
    if (auto* heart = ske_lover.get()) {
        // Plays a fifth faster: an animation of 1.2 seconds is over after 1 second.
        heart->setTimeScale(1.2f);
        heart->transform().setLocalScale({1, 1, 1});
        bubble_module::PlayAni(heart, "animation", false);
    }
}

void Q5_07_MoTaVe_failPanel::buttonCallBack(const std::string& id) {
    // The first accepted button decides; later taps do nothing. Neither button reports the failed
    // level, because the declined revive offer has already done so before it opens this panel.
    if (isCloseOver) return;
    if (id == "close") {
        bubble_module::play("close");
        isCloseOver = true;
        bubble_module::goHome();
    } else if (id == "reset") {
        bubble_module::play("ButtonClick");
        isCloseOver = true;
        restartLevel();
        closePanel();
    }
}

// ---------------------------------------------------------------- the revive offer

void Q5_07_MoTaVe_failShowPanel::start() {
    bubble_module::play("wing");
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // One prop is offered per opening, and the index stored at the end of this method picks the
    // next. A stored "1" offers the bomb and leaves "2"; a stored "3" offers the fire ball and
    // goes back to "0".
    int index = reviveIndex(store.GetString(kKeyResurgenceAwardInd, "0"));
    propInfo = Q5_07_MoTaVe_propData::getPropInfo(reviveProp(index));
    // The bomb has an object of its own in the window, the other props share the icon, so exactly
    // one of the two is shown.
    bool bomb = propInfo.type == BallType::bomb;
    if (img_bombProp) img_bombProp->setActive(bomb);
    if (auto* icon = img_icon.get()) {
        icon->gameObject().setActive(!bomb);
        icon->setSprite("big_" + propInfo.imgUrl);
    }
    if (auto* des = lab_des.get())
        des->setText(bubble_text::get("fiveBallAddDes") + bubble_text::get(propInfo.nameImgUrl));
    // The offer moves on whether it is taken or not.
    store.SetString(kKeyResurgenceAwardInd, std::to_string(index >= 3 ? 0 : index + 1));
}

void Q5_07_MoTaVe_failShowPanel::buttonCallBack(const std::string& id) {
    if (isCloseOver) return;
    if (id == "close") {
        bubble_module::play("close");
        isCloseOver = true;
        closePanel();
        // Read now and copied into the timer, so the report names the level that was lost even if
        // the manager has moved on by then.
        int level = currentLevel();
        // Runs after this panel is gone: the timer has no owner.
        VoskarSDKTimer::Once(
            0.2f,
            [level] {
                // The player may have left the game within the 0.2 seconds; then there is no
                // report and no lost-level panel over another screen.
                if (!Q5_07_MoTaVe_GameManager::instance) return;
                VoskarSDKManager::GetInstance().DotGameFail("level", level);
                Q5_07_MoTaVe_gameUIManager::openPanel("FailPanel");
            },
            nullptr);
    } else if (id == "video") {
        bubble_module::play("ButtonClick");
        BallType kind = propInfo.type;
        // isCloseOver stays false while the video runs, so after a failed one the player can still
        // retry or decline. Only a finished video sets it, in the callback.
        bubble_video::show(*this, "Revive",
                           eng::bindTo(*this,
                                       [this, kind] {
                                           // The offer may have been declined while the video was
                                           // pending; a result that late must not revive the game.
                                           if (isCloseOver) return;
                                           isCloseOver = true;
                                           if (auto* manager = Q5_07_MoTaVe_GameManager::instance)
                                               manager->resurgence(kind);
                                           closePanel();
                                       }),
                           eng::bindTo(*this, [this] { showCountDown(btnShader); }));
    }
}

// ---------------------------------------------------------------- the few-shots offer

Q5_07_MoTaVe_residueTenPanel* Q5_07_MoTaVe_residueTenPanel::instance = nullptr;

void Q5_07_MoTaVe_residueTenPanel::onCreated() {
    instance = this;
    Q5_07_MoTaVe_Panel::onCreated();
}

void Q5_07_MoTaVe_residueTenPanel::onShow() {
    Q5_07_MoTaVe_Panel::onShow();
    bubble_module::play("wing");
}

void Q5_07_MoTaVe_residueTenPanel::onDestroyed() {
    // Done before the base class tears down, and only when no newer panel has registered itself.
    if (instance == this) instance = nullptr;
    // Declined: the extra-shots button stays, so the player can still ask later.
    if (!isLookVideo)
        if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
            ui && Q5_07_MoTaVe_GameManager::instance && !Q5_07_MoTaVe_GameManager::instance->isGameEnd)
            ui->showAddBallBtnObj(true, false);
    Q5_07_MoTaVe_Panel::onDestroyed();
}

void Q5_07_MoTaVe_residueTenPanel::buttonCallback(const std::string& id) {
    // isGot means the offer is settled, whether accepted or declined. isLookVideo tells the two
    // apart and is what onDestroyed looks at.
    if (isGot) return;
    if (id == "lookVideo") {
        bubble_module::play("ButtonClick");
        bubble_video::show(*this, "GetTenBall",
                           eng::bindTo(*this,
                                       [this] {
                                           if (isGot) return;
                                           isGot = true;
                                           // Has to be set before the panel goes, or onDestroyed
                                           // would take the offer as declined and show the
                                           // extra-shots button.
                                           isLookVideo = true;
                                           closePanel();
                                           if (auto* manager = Q5_07_MoTaVe_GameManager::instance)
                                               manager->giveAwayBallInGaming(10);
                                       }),
                           eng::bindTo(*this, [this] { showCountDown(btnShader); }));
    } else if (id == "close") {
        bubble_module::play("close");
        // isLookVideo stays false here, which is how onDestroyed knows to leave the extra-shots
        // button, provided the round is still on.
        isGot = true;
        closePanel();
    }
}

// ---------------------------------------------------------------- buying a prop

void Q5_07_MoTaVe_buyPropPanel::init(BallType kind, eng::Handle<Q5_07_MoTaVe_propBtn> button) {
    curSelectBtn = std::move(button);
    propType = kind;
    Q5_07_MoTaVe_Strct_prop row = Q5_07_MoTaVe_propData::getPropInfo(kind);
    // The price is kept in the panel, so the amount on the label is the amount charged when the
    // player confirms.
    curPropSpeed = bubble_props::price(kind);
    if (auto* name = img_name.get()) name->setI18n_string(row.nameImgUrl);
    if (auto* des = img_des.get()) des->setI18n_string(row.desImgUrl);
    if (auto* gold = lab_gold.get()) gold->setText(std::to_string(curPropSpeed));
    if (auto* gold = lab_gold2.get())
        gold->setText(
            bubble_text::get("coinsOwned", {std::to_string(VoskarSDK_CoinData::coin()), std::nullopt}));
    if (auto* icon = img_icon.get()) {
        icon->setSprite(bubble_art::propSprite(kind));
        // The table's offset centres pictures whose ink is off their middle (the bomb's fuse).
        eng::Vec2 at = icon->transform().anchoredPosition();
        // A row may carry no offset, or only x; what is missing counts as 0. The two parts work
        // differently: dx replaces the icon's x, dy is added to its y. With an offset of 4 and -6,
        // an icon at y 10 lands at (4, 4). A second init on the same panel would add dy again.
        float dx = row.iconPos.size() > 0 ? row.iconPos[0] : 0,
              dy = row.iconPos.size() > 1 ? row.iconPos[1] : 0;
        icon->transform().setAnchoredPosition({dx, at.y + dy});
    }
}

void Q5_07_MoTaVe_buyPropPanel::onShow() {
    Q5_07_MoTaVe_Panel::onShow();
    bubble_module::play("wing");
    if (eng::GameObject* gold = goldObj.get()) {
        // Added when the template has none, so the fade always has a group to work on.
        auto* group = gold->getOrAddComponent<eng::CanvasGroup>();
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1, 0.2f).setId(tweenID);
    }
}

void Q5_07_MoTaVe_buyPropPanel::onClose() {
    Q5_07_MoTaVe_Panel::onClose();
    // Runs only after a prop was obtained, and after the base close. The stock has been raised by
    // then, so the button selects a prop the player already owns. If the button is gone, the prop
    // simply stays in stock.
    if (isSure)
        if (auto* button = curSelectBtn.get()) button->selectProp();
}

void Q5_07_MoTaVe_buyPropPanel::buttonCallBack(const std::string& id) {
    if (id == "close") {
        bubble_module::play("close");
        closePanel();
    } else if (id == "sure") {
        bubble_module::play("ButtonClick");
        // A second tap while the panel is closing must not charge again.
        if (isSure) return;
        // Paid and stored in one go; too few coins change nothing.
        if (!VoskarSDK_CoinData::CheckCoinEnough(curPropSpeed) ||
            !VoskarSDK_CoinData::AddCoin(-curPropSpeed)) {
            // Reached when the check fails or when the coin change itself is refused. With 20
            // coins and a price of 30 the check fails first and AddCoin is not called. The panel
            // stays open, so the video is still on offer.
            VoskarSDK_CommonSimpleTool::ShowToast(bubble_text::get("goldNotEnought"));
            return;
        }
        bubble_props::add(propType, 1);
        // Set before closing, because onClose reads it to decide whether to select the prop.
        isSure = true;
        closePanel();
    } else if (id == "video") {
        bubble_module::play("ButtonClick");
        bubble_video::show(*this, "BuyProp",
                           eng::bindTo(*this,
                                       [this] {
                                           // Coins may have bought the prop while the video was
                                           // pending; the flag is common to both ways, so one
                                           // opening gives one prop at most.
                                           if (isSure) return;
                                           bubble_props::add(propType, 1);
                                           isSure = true;
                                           closePanel();
                                       }),
                           eng::bindTo(*this, [this] { showCountDown(btnShader); }));
    }
}

// ---------------------------------------------------------------- registration

void registerBubblePanels() {
    using eng::ui_fields::member;
    {
        // The names given as strings here are what templates look up, so renaming a member in C++
        // is free but changing its string breaks the templates that use it. The base panel's own
        // fields are added to the same definition.
        auto def = eng::defineComponent<Q5_07_MoTaVe_PausePanel>("Q5_07_MoTaVe_PausePanel");
        VoskarSDK_BasePanelFields(def);
        def.field("tog_sound", &Q5_07_MoTaVe_PausePanel::tog_sound)
            .field("tog_mus", &Q5_07_MoTaVe_PausePanel::tog_mus)
            .field("tog_vibrate", &Q5_07_MoTaVe_PausePanel::tog_vibrate)
            .method("buttonCallBack", &Q5_07_MoTaVe_PausePanel::buttonCallBack);
    }
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_failPanel>("Q5_07_MoTaVe_failPanel");
        VoskarSDK_BasePanelFields(def);
        def.field("ske_lover", &Q5_07_MoTaVe_failPanel::ske_lover)
            .method("buttonCallBack", &Q5_07_MoTaVe_failPanel::buttonCallBack);
    }
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_failShowPanel>("Q5_07_MoTaVe_failShowPanel");
        VoskarSDK_BasePanelFields(def);
        def.field("lab_des", &Q5_07_MoTaVe_failShowPanel::lab_des)
            .field("img_icon", &Q5_07_MoTaVe_failShowPanel::img_icon)
            .field("img_bombProp", &Q5_07_MoTaVe_failShowPanel::img_bombProp)
            .field("btnShader", &Q5_07_MoTaVe_failShowPanel::btnShader)
            .method("buttonCallBack", &Q5_07_MoTaVe_failShowPanel::buttonCallBack);
    }
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_residueTenPanel>("Q5_07_MoTaVe_residueTenPanel");
        VoskarSDK_BasePanelFields(def);
        // The method name below ends in "Callback" with a small b, unlike the other panels;
        // templates have to use this spelling for this type.
        def.field("awardBallNum", &Q5_07_MoTaVe_residueTenPanel::awardBallNum)
            .field("btnShader", &Q5_07_MoTaVe_residueTenPanel::btnShader)
            .method("buttonCallback", &Q5_07_MoTaVe_residueTenPanel::buttonCallback);
    }
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_buyPropPanel>("Q5_07_MoTaVe_buyPropPanel");
        VoskarSDK_BasePanelFields(def);
        def.field("img_name", &Q5_07_MoTaVe_buyPropPanel::img_name)
            .field("img_des", &Q5_07_MoTaVe_buyPropPanel::img_des)
            .field("lab_gold", &Q5_07_MoTaVe_buyPropPanel::lab_gold)
            .field("lab_gold2", &Q5_07_MoTaVe_buyPropPanel::lab_gold2)
            .field("img_icon", &Q5_07_MoTaVe_buyPropPanel::img_icon)
            .field("goldObj", &Q5_07_MoTaVe_buyPropPanel::goldObj)
            .field("btn_sure", &Q5_07_MoTaVe_buyPropPanel::btn_sure)
            .field("btnShader", &Q5_07_MoTaVe_buyPropPanel::btnShader)
            .method("buttonCallBack", &Q5_07_MoTaVe_buyPropPanel::buttonCallBack);
    }
}

}  // namespace bubble
