/*
 * Runs the home page around the map: the start button, the sliding buttons, the star chest, and
 * the level, award and shop panels. The level to play travels in the global `goLV`, written just
 * before the jump to the game scene, and map drags reach the page as bool events. Awards are
 * settled through a payout before their animation starts, so the visuals can be cut short without
 * losing anything. The chest takes its star count from storage on each refresh, so a change must
 * be stored first and refreshed after. Pieces find each other through static `instance` pointers,
 * which can be null and are tested before use.
 */
#include "bubble/home_page.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bubble/bubble_i18n.h"
#include "bubble/bubble_module.h"
#include "bubble/bubble_video.h"
#include "bubble/coin_fly.h"
#include "bubble/game_ui.h"
#include "bubble/guides.h"
#include "bubble/home_map.h"
#include "bubble/panels.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/module_values.h"
#include "bubble/rules/stored_records.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/coin_data.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/kit/rules/flight_plan.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"
#include "hub/q5_block_global.h"

namespace bubble {

namespace {

// Accepts null so that callers can pass the result of find() straight in; a template without that
// label is simply left as it is.
void setText(eng::GameObject* object, const std::string& value) {
    if (!object) return;
    if (auto* text = object->getComponent<eng::Text>()) text->setText(value);
}

void setActive(eng::GameObject& root, std::string_view path, bool on) {
    if (eng::GameObject* child = root.find(path)) child->setActive(on);
}

std::string levelTitle(int level) {
    return bubble_text::get("level", {std::to_string(level), std::nullopt});
}

// Reads storage on each call, with level 1 as the fallback text for a first run.
int storedTempLV() {
    return parseTempLV(VoskarSDK_StorageMgr::GetInstance().GetString(kKeyTempLV, "1"));
}

}  // namespace

// Opens the award panel in its gift form through init(). The chest opens the same panel with
// init2(), and that choice decides the amounts and whether stars are spent.
void openGiftAward() {
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->ShowGameParticle(false);
    VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_getBoxAwardPanel>(
        Q5_07_MoTaVe_PanelValue::getBoxAwardPanel,
        [](Q5_07_MoTaVe_getBoxAwardPanel& panel) { panel.init(); });
}

// The level is captured by value and handed over once the panel exists, so the caller's variable
// need not live on.
void openLevelPanel(int level) {
    VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_levelPage>(
        Q5_07_MoTaVe_PanelValue::levelPanel, [level](Q5_07_MoTaVe_levelPage& page) { page.init(level); });
}

void Q5_07_MoTaVe_coinLabel::update() {
    // Polls the balance each frame, so no payment has to notify the label; `shown_` saves
    // rebuilding the text while the number stands still.
    long long coins = VoskarSDK_CoinData::coin();
    if (coins == shown_) return;
    shown_ = coins;
    if (auto* text = gameObject().getComponent<eng::Text>()) text->setText(std::to_string(coins));
}

// ---------------------------------------------------------------- sliding buttons

void Q5_07_MoTaVe_homePageBtnAni::awake() {
    // The resting place must be read before the first slide, or a half-hidden position would
    // become the shown one. Hidden is 200 units higher, also for the chest at the bottom.
    showPosVal = gameObject().transform().localPosition();
    hidePosVal = showPosVal + eng::Vec3{0, 200, 0};
}

void Q5_07_MoTaVe_homePageBtnAni::show(bool isShow) {
    // An unfinished slide is dropped first, so that two tweens do not pull the button in opposite
    // directions.
    eng::killTweensOf(gameObject());
    eng::Vec3 to = isShow ? showPosVal : hidePosVal;
    float distance = (to - gameObject().transform().localPosition()).length();
    if (distance < 0.01f) return;
    // The time follows the distance left, at 500 units a second: the full 200 takes 0.4 s, and a
    // slide turned round halfway takes 0.2 s.
    eng::tweenLocalMove(gameObject().handle(), to, distance / 500).setEase(eng::Ease::Linear);
}

// ---------------------------------------------------------------- the home controller

Q5_07_MoTaVe_HomePage* Q5_07_MoTaVe_HomePage::instance = nullptr;

void Q5_07_MoTaVe_HomePage::awake() {
    instance = this;
}

void Q5_07_MoTaVe_HomePage::start() {
    int level = storedTempLV();
    Q5_07_MoTaVe_GlobalValue::goLV = level;
    setText(gameObject().find("bottom/btn_start/lab_level"), levelTitle(level));
    // The start button is not in this list, so it stays in place during a drag. Paths that are
    // missing, or have no slide component, are skipped.
    for (const char* path : {"top/btn_home", "top/gold", "top/btn_set", "top/btn_shop", "bottom/starBox"})
        if (eng::GameObject* button = gameObject().find(path))
            if (auto* slide = button->getComponent<Q5_07_MoTaVe_homePageBtnAni>())
                scrollHideBtns.push_back(slide->handleAs<Q5_07_MoTaVe_homePageBtnAni>());
    DoStartBtnAni();
    // One listener serves both events, since the value they carry says which way to slide: false
    // on drag start, true when the drag is over. It is stored because onDestroy has to remove the
    // same binding.
    listener_ = VoskarSDK_Action<bool>::bind(this, &Q5_07_MoTaVe_HomePage::showBtn);
    auto& events = VoskarSDK_EventCenter::GetInstance();
    events.AddEventListener<bool>(Q5_07_MoTaVe_scrollViewBase::kDragStart, listener_);
    events.AddEventListener<bool>(Q5_07_MoTaVe_scrollViewBase::kDragOver, listener_);
    if (VoskarSDK_GlobalValue::GameTestMode) {
        auto prefab = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_Prefab>(Q5_07_MoTaVe_HomeEdi::kTemplate);
        eng::GameObject* overlay = prefab ? prefab->Instantiate(&gameObject()) : nullptr;
        if (overlay) {
            overlay->transform().setLocalPosition({0, 0, 0});
            overlay->transform().setLocalScale(eng::Vec3::one());
        } else {
            eng::logWarn("bubble: the developer overlay ", Q5_07_MoTaVe_HomeEdi::kTemplate,
                         " does not build");
        }
    }
}

void Q5_07_MoTaVe_HomePage::onDestroy() {
    // The event center outlives this page as a singleton, so the listeners have to be taken off
    // here.
    auto& events = VoskarSDK_EventCenter::GetInstance();
    events.RemoveEventListener<bool>(Q5_07_MoTaVe_scrollViewBase::kDragStart, listener_);
    events.RemoveEventListener<bool>(Q5_07_MoTaVe_scrollViewBase::kDragOver, listener_);
    if (instance == this) instance = nullptr;
}

void Q5_07_MoTaVe_HomePage::showBtn(bool isShow) {
    for (auto& button : scrollHideBtns)
        if (auto* slide = button.get()) slide->show(isShow);
}

void Q5_07_MoTaVe_HomePage::DoStartBtnAni() {
    eng::GameObject* button = gameObject().find("bottom/btn_start");
    if (!button) return;
    auto handle = button->handle();
    auto pulse = eng::sequence();
    // Four steps of a third of a second make a pulse of about 1.33 s. The last step ends at scale
    // 1, so the endless loop restarts without a jump.
    for (float scale : {1.048f, 1.0f, 0.952f, 1.0f})
        pulse.append(eng::tweenScale(handle, scale, 1.0f / 3).setEase(eng::Ease::Linear));
    pulse.setLoops(-1);
}

void Q5_07_MoTaVe_HomePage::ButtonClick(const std::string& eventName) {
    // Set once a scene change has begun, so a second press cannot start another jump. Opening a
    // panel leaves it unset.
    if (leaving_) return;
    if (eventName == "startGame") {
        bubble_module::play("ButtonClick");
        leaving_ = true;
        // Tapping a map node also writes `goLV`, even if its panel is then closed, so the stored
        // level is read afresh here. A valid level typed in the overlay then takes its place.
        Q5_07_MoTaVe_GlobalValue::goLV = storedTempLV();
        if (auto* overlay = Q5_07_MoTaVe_HomeEdi::instance)
            if (auto level = overlay->startLevel()) Q5_07_MoTaVe_GlobalValue::goLV = *level;
        bubble_module::JumpScene(bubble_module::kGameScene);
    } else if (eventName == "set") {
        bubble_module::play("ButtonClick");
        VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_PausePanel>(Q5_07_MoTaVe_PanelValue::set);
    } else if (eventName == "openShop") {
        // No click sound here, because the shop plays its own opening sound in start.
        VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_shopPanel>(
            Q5_07_MoTaVe_PanelValue::shopPanel);
    } else if (eventName == "home") {
        bubble_module::play("ButtonClick");
        leaving_ = true;
        Q5_BLOCK_Global::JumpScene(bubble_module::kHubHome, true);
    }
}

// ---------------------------------------------------------------- the developer overlay

Q5_07_MoTaVe_HomeEdi* Q5_07_MoTaVe_HomeEdi::instance = nullptr;

void Q5_07_MoTaVe_HomeEdi::awake() {
    instance = this;
}

void Q5_07_MoTaVe_HomeEdi::onDestroy() {
    if (instance == this) instance = nullptr;
}

std::optional<int> Q5_07_MoTaVe_HomeEdi::startLevel() const {
    const eng::InputField* field = edi_level.get();
    // Empty when there is no field or its text is not a level, which leaves the stored level in
    // force for the start button.
    return field ? parseTypedLevel(field->text()) : std::nullopt;
}

void Q5_07_MoTaVe_HomeEdi::start() {
    // The toggle may fire after the overlay is gone, hence the handle. The map is looked up at the
    // moment of use, so it need not exist yet when the overlay starts.
    auto self = handleAs<Q5_07_MoTaVe_HomeEdi>();
    if (eng::Toggle* toggle = tog_autoTest.get())
        toggle->addListener([self](bool isOn) {
            auto* overlay = self.get();
            if (!overlay) return;
            if (auto* map = Q5_07_MoTaVe_scrollViewBase::instance) map->isAutoScroll = isOn;
            // The captions show while auto scroll is off.
            for (auto* caption : {overlay->txtTest1.get(), overlay->txtTest2.get()})
                if (caption) caption->setActive(!isOn);
        });
    if (eng::InputField* field = ediTets.get())
        field->addEndEditListener([](const std::string& text) {
            auto level = parseTypedLevel(text);
            if (!level) return;
            if (auto* map = Q5_07_MoTaVe_scrollViewBase::instance) map->returnNewestLVPage(*level);
        });
}

// ---------------------------------------------------------------- the star chest

Q5_07_MoTaVe_starBox* Q5_07_MoTaVe_starBox::instance = nullptr;

void Q5_07_MoTaVe_starBox::awake() {
    instance = this;
}

void Q5_07_MoTaVe_starBox::start() {
    // At least 1, because refresh divides by it.
    starTarget = std::max(1, Q5_07_MoTaVe_ConfigManager::GetSuccessBoxConfig().starTarget);
    if (auto* skeleton = ske()) {
        auto self = handleAs<Q5_07_MoTaVe_starBox>();
        // Attached before refresh, which may start the first shake: the shaking goes on only
        // because each finished animation calls SkeCom to pick the next.
        skeleton->state().addCompleteListener([self](eng::TrackEntry& entry) {
            if (auto* box = self.get()) box->SkeCom(entry.animationName());
        });
    }
    refresh();
}

void Q5_07_MoTaVe_starBox::onDestroy() {
    if (instance == this) instance = nullptr;
}

eng::SkeletalAnimation* Q5_07_MoTaVe_starBox::ske() const {
    eng::GameObject* object = gameObject().find("ske");
    return object ? object->getComponent<eng::SkeletalAnimation>() : nullptr;
}

// Reads the stars anew and brings bar, label and shaking into line, so it can be called at any
// time. With a target of 20, 5 stars give a quarter bar and "5/20"; 25 stars give a full bar and
// "20/20".
void Q5_07_MoTaVe_starBox::refresh() {
    starBoxNum = std::max(0, VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, 0));
    canOpen = starBoxNum >= starTarget;
    eng::GameObject& box = gameObject();
    if (eng::GameObject* fill = box.find("bar/fill"))
        if (auto* image = fill->getComponent<eng::UiImage>())
            image->fill.amount =
                std::min(1.0f, static_cast<float>(starBoxNum) / static_cast<float>(starTarget));
    setText(box.find("bar/lab_value"),
            std::to_string(std::min(starBoxNum, starTarget)) + "/" + std::to_string(starTarget));
    setActive(box, "ready", canOpen);
    // `canRecall` says whether the shaking is running. Comparing it with `canOpen` starts or stops
    // the animation on a change only, so repeated refreshes do not restart it.
    if (canOpen && !canRecall) doShowAni();
    if (!canOpen && canRecall) stopShowAni();
}

void Q5_07_MoTaVe_starBox::doShowAni() {
    bubble_module::PlayAni(ske(), "animation2", false);
    canRecall = true;
}

void Q5_07_MoTaVe_starBox::stopShowAni() {
    // Cleared before the idle animation starts, so that a late finish of a shake cannot set the
    // chain going again.
    canRecall = false;
    curShakeTimes = 0;
    if (auto* skeleton = ske()) bubble_module::PlayAni(skeleton, "animation0", false);
    setActive(gameObject(), "boxEffectSke", false);
}

void Q5_07_MoTaVe_starBox::SkeCom(const std::string& animation) {
    // Other animations, such as the idle one, end the chain here.
    if (!canRecall || (animation != "animation2" && animation != "animation3")) return;
    // Counts the plays of animation2 between two bursts. With `shouldShakeTimes` at 3, the end of
    // animation3 makes the count 1, two more finishes make it 3, and the next finish plays
    // animation3 again with a new random target.
    if (curShakeTimes == shouldShakeTimes) {
        shouldShakeTimes = kit::cosmeticRandom().range(2, 4);
        curShakeTimes = 0;
        bubble_module::PlayAni(ske(), "animation3", false);
        auto self = handleAs<Q5_07_MoTaVe_starBox>();
        VoskarSDKTimer::Once(
            0.1667f,
            [self] {
                auto* box = self.get();
                // The chest may be emptied during the delay; without this second test the sparks
                // would light up over a closed chest.
                if (!box || !box->canRecall) return;
                if (eng::GameObject* sparks = box->gameObject().find("boxEffectSke")) {
                    sparks->setActive(true);
                    bubble_module::PlayAni(sparks->getComponent<eng::SkeletalAnimation>(), "lizi", false);
                }
            },
            &gameObject());
    } else {
        ++curShakeTimes;
        bubble_module::PlayAni(ske(), "animation2", false);
    }
}

void Q5_07_MoTaVe_starBox::onTap() {
    // Opening the panel spends nothing. The stars are cleared in the panel's pay(), so backing out
    // leaves the chest full.
    if (!canOpen) return;
    bubble_module::play("ButtonClick");
    VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_getBoxAwardPanel>(
        Q5_07_MoTaVe_PanelValue::getBoxAwardPanel,
        [](Q5_07_MoTaVe_getBoxAwardPanel& panel) { panel.init2(); });
}

// ---------------------------------------------------------------- the level panel

void Q5_07_MoTaVe_levelPage::onShow() {
    VoskarSDK_BasePanel::onShow();
    bubble_module::play("wing");
}

void Q5_07_MoTaVe_levelPage::init(int lv) {
    curLv = lv;
    eng::GameObject& root = gameObject();
    setText(root.find("Window/ribbon/title"), levelTitle(lv));
    int stars = 0;
    // Stars come from the records the map holds. A level with no record, one not unlocked, or a
    // missing map shows none, and a stored count outside 0 to 3 is brought into range.
    if (auto* map = Q5_07_MoTaVe_scrollViewBase::instance) {
        auto it = map->unlockLVInfo.find(lv);
        if (it != map->unlockLVInfo.end() && it->second.isUnlock)
            stars = std::clamp(it->second.starNum, 0, 3);
    }
    for (int i = 0; i < 3; ++i) setActive(root, "Window/starPa/s" + std::to_string(i) + "/on", i < stars);
    bool boss = Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(lv);
    setActive(root, "Window/bossBg", boss);
    setActive(root, "Window/normalBg", !boss);
    setActive(root, "Window/bossTip", boss);
}

void Q5_07_MoTaVe_levelPage::buttonCallback(const std::string& id) {
    // The first accepted press locks the panel, so a double press cannot close it twice or jump
    // twice.
    if (isCosedOv) return;
    if (id == "close") {
        bubble_module::play("close");
        isCosedOv = true;
        hideSelf();
    } else if (id == "start") {
        bubble_module::play("ButtonClick");
        isCosedOv = true;
        // Written again from the panel's own level, so play starts with the level shown here
        // whatever `goLV` holds by now.
        Q5_07_MoTaVe_GlobalValue::goLV = curLv;
        bubble_module::JumpScene(bubble_module::kGameScene);
    }
}

// ---------------------------------------------------------------- the chest's award

void Q5_07_MoTaVe_getBoxAwardPanel::setLabel(const char* path, const std::string& key,
                                             const I18nParams& params) {
    // A part missing from the template is passed over.
    eng::GameObject* object = gameObject().find(path);
    if (!object) return;
    // A localised label keeps the key, so its own first render shows the same text.
    if (auto* label = object->getComponent<Q5_07_MoTaVe_i18nLabel>())
        label->init(key, params);
    else
        setText(object, bubble_text::get(key, params));
}

// Sets up the gift form: 5 coins, or 250 with the video, or else one prop. Which of the two is
// due, and which prop, comes from storage and is moved on as the panel is shown, not when
// something is claimed.
void Q5_07_MoTaVe_getBoxAwardPanel::init() {
    pageType = 0;
    goldAward = 5;
    videoDoule = 50;
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // Anything stored other than 1 counts as the coin turn.
    curAwardInd = store.GetInt(kKeyCurBoxAwardInd, 0) == 1 ? 1 : 0;
    // Kept within 1 to 4 because it picks an entry of `kSlots` after subtracting 1; a stray stored
    // number would otherwise read outside the table.
    curPropAwardInd = std::clamp(store.GetInt(kKeyCurBoxPropAwardInd, 1), 1, 4);
    eng::GameObject& root = gameObject();
    bool prop = curAwardInd == 1;
    setActive(root, "Window/goldImg", !prop);
    setActive(root, "Window/lab_num", !prop);
    setActive(root, "Window/propImg", prop);
    setActive(root, "Window/lab_des", true);
    const std::string big = std::to_string(goldAward * videoDoule);
    if (prop) {
        static constexpr BallType kSlots[] = {BallType::universalBall, BallType::bomb,
                                              BallType::flashBallBeProactive, BallType::fireBall};
        propType = kSlots[curPropAwardInd - 1];
        Q5_07_MoTaVe_Strct_prop row = Q5_07_MoTaVe_propData::getPropInfo(propType);
        if (eng::GameObject* img = root.find("Window/propImg"))
            if (auto* image = img->getComponent<eng::UiImage>()) image->setSprite("big_" + row.imgUrl);
        setLabel("Window/ribbon/title", "gift_prop_title");
        setLabel("Window/lab_des", row.desImgUrl);
        setLabel("Window/btn_video/lab", "VideoGet");
        setLabel("Window/btn_get/lab", "gift_no_thanks");
        // The prop turn runs 1, 2, 3, 4 and back to 1. It moves on only when a prop is offered, so
        // coin turns do not skip one.
        store.SetInt(kKeyCurBoxPropAwardInd, curPropAwardInd >= 4 ? 1 : curPropAwardInd + 1);
    } else {
        setLabel("Window/ribbon/title", "gift_gold_title");
        std::string amount = "x";
        amount += std::to_string(goldAward);
        setText(root.find("Window/lab_num"), amount);
        setLabel("Window/lab_des", "gift_gold_des", {big, std::nullopt});
        setLabel("Window/btn_video/lab", "gift_video", {big, std::nullopt});
        setLabel("Window/btn_get/lab", "gift_take", {std::to_string(goldAward), std::nullopt});
    }
    // Coins and a prop take turns, whether or not this one is taken.
    store.SetInt(kKeyCurBoxAwardInd, prop ? 0 : 1);
}

// Sets up the chest form: always coins, with the video doubling them, so a configured 30 becomes
// 60. The stored turns of the gift form are left alone.
void Q5_07_MoTaVe_getBoxAwardPanel::init2() {
    pageType = 1;
    // Forced to coins, so that "get" and "video" take the paying branch in buttonCallBack.
    curAwardInd = 0;
    setActive(gameObject(), "Window/propImg", false);
    setActive(gameObject(), "Window/lab_des", false);
    goldAward = std::max(0, static_cast<int>(Q5_07_MoTaVe_ConfigManager::GetSuccessBoxConfig().awardGold));
    videoDoule = 2;
    std::string amount = "x";
    amount += std::to_string(goldAward);
    setText(gameObject().find("Window/lab_num"), amount);
    setLabel("Window/btn_video/lab", "gift_video", {std::to_string(goldAward * videoDoule), std::nullopt});
}

// The common end of both coin routes, plain and video. It locks the buttons, settles the award,
// and only then starts the flight that closes the panel.
void Q5_07_MoTaVe_getBoxAwardPanel::pay(int coins) {
    isGot = true;
    if (payout_.paid("award")) return;
    // The chest's stars and the coins are settled before anything flies: closing the panel or leaving the
    // scene mid-flight keeps the payment, and the award is paid once however often it is pressed.
    if (pageType == 1) VoskarSDK_StorageMgr::GetInstance().SetInt(kKeyStarBoxNum, 0);
    payout_.pay("award", kit::Grant{.coins = coins, .items = {}});
    // Must follow the reset of the stored stars, since refresh reads them back; the chest then
    // stops shaking behind the panel.
    if (auto* box = Q5_07_MoTaVe_starBox::instance) box->refresh();
    eng::GameObject* from = gameObject().find("Window/goldImg");
    eng::GameObject* to = gameObject().find("Window/goldTo/icon");
    // Without both ends there is nothing to fly between, and the panel would stay open, so it
    // closes at once; the coins are already paid.
    if (!from || !to) {
        hideSelf();
        return;
    }
    auto self = handleAs<Q5_07_MoTaVe_getBoxAwardPanel>();
    bubble_coins::fly(
        *from, *to,
        [self] {
            // The panel can go away during the flight or in the 0.2 s after it, so the handle is
            // tested at both points.
            if (auto* panel = self.get())
                VoskarSDKTimer::Once(
                    0.2f,
                    [self] {
                        if (auto* p = self.get()) p->hideSelf();
                    },
                    &panel->gameObject());
        },
        [] { bubble_module::play("coin"); });
}

void Q5_07_MoTaVe_getBoxAwardPanel::buttonCallBack(const std::string& id) {
    // Stands before the `isGot` test, so the shop can be opened even after the award is taken, and
    // opening it uses up nothing.
    if (id == "openShop") {
        bubble_module::play("ButtonClick");
        VoskarSDK_UIManager::GetInstance().ShowPanel<Q5_07_MoTaVe_shopPanel>(
            Q5_07_MoTaVe_PanelValue::shopPanel);
        return;
    }
    if (isGot) return;
    if (id == "close") {
        // Closing takes nothing: a full chest stays full for later.
        bubble_module::play("close");
        isGot = true;
        hideSelf();
    } else if (id == "get") {
        bubble_module::play("ButtonClick");
        if (curAwardInd == 1) {
            isGot = true;  // the prop comes only with the video
            hideSelf();
        } else {
            pay(goldAward);
        }
    } else if (id == "video") {
        bubble_module::play("ButtonClick");
        bubble_video::show(*this, pageType == 1 ? "StarBox" : "GameGift", eng::bindTo(*this, [this] {
            // The panel is not locked while the video is pending, so the award may have been taken
            // or declined by now. This test keeps the video from adding a second one.
            if (isGot) return;
            if (curAwardInd == 1) {
                isGot = true;
                // Stored before its flight.
                if (payout_.pay("award", bubble_props::propGrant(propType, 1)))
                    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->showPropAddAni(propType, 1);
                hideSelf();
            } else {
                // 5 x 50 = 250 coins for a gift, or twice the configured amount for the chest.
                pay(goldAward * videoDoule);
            }
        }));
    }
}

// ---------------------------------------------------------------- the coin shop

Q5_07_MoTaVe_shopPanel* Q5_07_MoTaVe_shopPanel::instance = nullptr;

void Q5_07_MoTaVe_shopPanel::onCreated() {
    // Shop items look up their coin target through this pointer when a video ends.
    instance = this;
    VoskarSDK_BasePanel::onCreated();
}

void Q5_07_MoTaVe_shopPanel::start() {
    bubble_module::play("OpenShop");
    setData();
}

void Q5_07_MoTaVe_shopPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
    VoskarSDK_BasePanel::onDestroyed();
}

// Builds one entry for each row paid by video; rows with another `spendType` are left out. The
// pattern itself stays hidden and serves as the mould.
void Q5_07_MoTaVe_shopPanel::setData() {
    eng::GameObject* pattern = itemPre.get();
    eng::GameObject* parent = itemPa.get();
    if (!pattern || !parent) return;
    pattern->setActive(false);
    auto rows = Q5_07_MoTaVe_ConfigManager::GetShopConfig();
    int shown = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].spendType != "video") continue;
        eng::GameObject* entry = gameObject().world().clone(pattern, parent);
        if (!entry) continue;
        entry->setActive(true);
        // `shown` counts the entries placed, so skipped rows leave no gap: the first stands at y
        // 170, the next at 0, then -170.
        entry->transform().setLocalPosition({0, 170.0f - 170.0f * static_cast<float>(shown), 0});
        ++shown;
        if (auto* item = entry->getComponent<Q5_07_MoTaVe_shopItem>()) {
            item->init(rows[i]);
            // The delay uses the row's index in the whole table instead. If rows 0 and 2 are
            // shown, they pop after 0 and 0.2 s.
            item->showAni2(static_cast<int>(i));
        }
    }
}

void Q5_07_MoTaVe_shopPanel::buttonCallBack(const std::string& id) {
    if (id != "close") return;
    bubble_module::play("close");
    hideSelf();
}

void Q5_07_MoTaVe_shopItem::init(const Q5_07_MoTaVe_Str_shopConfig& row) {
    // A row without gold, or with a negative amount, is worth 0. Otherwise the amount is
    // multiplied by `Base_Gold`: 3 with a base of 100 gives 300. The result is both shown and paid
    // out later.
    auto award = row.getAward.find("gold");
    gold = award == row.getAward.end()
               ? 0
               : std::max(0, award->second) * static_cast<int>(Q5_07_MoTaVe_GlobalValue::Base_Gold);
    eng::GameObject& entry = gameObject();
    auto icon = row.getAwardIcon.find("gold");
    if (icon != row.getAwardIcon.end())
        if (eng::GameObject* img = entry.find("img_icon"))
            if (auto* image = img->getComponent<eng::UiImage>()) image->setSprite(icon->second);
    if (eng::GameObject* des = entry.find("lab_des"))
        if (auto* label = des->getComponent<Q5_07_MoTaVe_i18nLabel>()) label->setI18n_string(row.des);
    setText(entry.find("lab_gold"), std::to_string(gold));
    setActive(entry, "hot", row.isHot);
}

void Q5_07_MoTaVe_shopItem::showAni2(int index) {
    // The delayed call keeps a handle, so an entry removed before its turn is skipped.
    auto handle = gameObject().handle();
    VoskarSDKTimer::Once(
        0.1f * static_cast<float>(index),
        [handle] {
            eng::GameObject* entry = handle.get();
            if (!entry) return;
            // Drops to half size, grows to 1.1 in 0.2 s and settles at 1 in another 0.1 s. The
            // entry at index 2 is therefore done 0.5 s after the start.
            entry->transform().setLocalScale({0.5f, 0.5f, 1});
            auto pop = eng::sequence();
            pop.append(eng::tweenScale(handle, 1.1f, 0.2f).setEase(eng::Ease::Linear))
                .append(eng::tweenScale(handle, 1.0f, 0.1f).setEase(eng::Ease::Linear));
        },
        &gameObject());
}

void Q5_07_MoTaVe_shopItem::awake() {
    // Entries are clones of the panel's pattern: their video button is wired here.
    if (eng::GameObject* video = gameObject().find("btn_video"))
        if (auto* button = video->getComponent<eng::Button>())
            button->addListener(eng::bindTo(*this, [this] { ButtonClick("video"); }));
}

void Q5_07_MoTaVe_shopItem::ButtonClick(const std::string& eventName) {
    if (eventName != "video") return;
    bubble_module::play("ButtonClick");
    // Each watched video is a reward of its own, paid once at the video's end; the flight only shows it.
    auto payout = std::make_shared<kit::Payout>(bubble_props::wallet());
    // The callback shares ownership of the payout, which keeps it alive until the video ends; a
    // repeated call finds it paid and stops. `gold` is copied at the press, so the amount is fixed
    // from then on.
    bubble_video::show(*this, "ShopGetGold", eng::bindTo(*this, [this, payout, coins = gold] {
        if (!payout->pay("video", kit::Grant{.coins = coins, .items = {}})) return;
        // If the shop is closed or has no coin target, the flight is left out; the coins have been
        // paid by this point.
        eng::GameObject* to =
            Q5_07_MoTaVe_shopPanel::instance ? Q5_07_MoTaVe_shopPanel::instance->goldObj.get() : nullptr;
        if (to) bubble_coins::fly(gameObject(), *to, {}, [] { bubble_module::play("coin"); });
    }));
}

// ---------------------------------------------------------------- registration

void registerHomeComponents() {
    // Registers the types, and the fields and methods listed with them, under text names. Data
    // that refers to them does so by these strings, so renaming one here means changing that data
    // too.
    eng::defineComponent<Q5_07_MoTaVe_coinLabel>("Q5_07_MoTaVe_coinLabel");
    registerGuideComponents();
    eng::defineComponent<Q5_07_MoTaVe_homePageBtnAni>("Q5_07_MoTaVe_homePageBtnAni");
    eng::defineComponent<Q5_07_MoTaVe_HomePage>("Q5_07_MoTaVe_HomePage")
        .method("ButtonClick", &Q5_07_MoTaVe_HomePage::ButtonClick);
    eng::defineComponent<Q5_07_MoTaVe_HomeEdi>("Q5_07_MoTaVe_HomeEdi")
        .field("tog_autoTest", &Q5_07_MoTaVe_HomeEdi::tog_autoTest)
        .field("ediTets", &Q5_07_MoTaVe_HomeEdi::ediTets)
        .field("edi_level", &Q5_07_MoTaVe_HomeEdi::edi_level)
        .field("txtTest1", &Q5_07_MoTaVe_HomeEdi::txtTest1)
        .field("txtTest2", &Q5_07_MoTaVe_HomeEdi::txtTest2);
    eng::defineComponent<Q5_07_MoTaVe_starBox>("Q5_07_MoTaVe_starBox")
        .method("onTap", &Q5_07_MoTaVe_starBox::onTap);
    eng::defineComponent<Q5_07_MoTaVe_levelItem>("Q5_07_MoTaVe_levelItem")
        .method("onTap", &Q5_07_MoTaVe_levelItem::onTap);
    eng::defineComponent<Q5_07_MoTaVe_scrollViewItem>("Q5_07_MoTaVe_scrollViewItem");
    // `layout` and `isAutoScroll` are not registered as fields: the layout keeps its default from
    // code, and auto scroll is switched by the developer overlay.
    eng::defineComponent<Q5_07_MoTaVe_scrollViewBase>("Q5_07_MoTaVe_scrollViewBase")
        .field("content", &Q5_07_MoTaVe_scrollViewBase::content)
        .field("pagePattern", &Q5_07_MoTaVe_scrollViewBase::pagePattern)
        .field("intervalY", &Q5_07_MoTaVe_scrollViewBase::intervalY);
    eng::defineComponent<Q5_07_MoTaVe_shopItem>("Q5_07_MoTaVe_shopItem")
        .method("ButtonClick", &Q5_07_MoTaVe_shopItem::ButtonClick);
    {
        // Panels add the fields of their common base as well, which is why the definition is held
        // in a variable here.
        auto def = eng::defineComponent<Q5_07_MoTaVe_levelPage>("Q5_07_MoTaVe_levelPage");
        VoskarSDK_BasePanelFields(def);
        def.method("buttonCallback", &Q5_07_MoTaVe_levelPage::buttonCallback);
    }
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_getBoxAwardPanel>("Q5_07_MoTaVe_getBoxAwardPanel");
        VoskarSDK_BasePanelFields(def);
        def.method("buttonCallBack", &Q5_07_MoTaVe_getBoxAwardPanel::buttonCallBack);
    }
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_shopPanel>("Q5_07_MoTaVe_shopPanel");
        VoskarSDK_BasePanelFields(def);
        // setData builds nothing unless both `itemPre` and `itemPa` are set; `goldObj` is optional
        // and matters for the coin flight alone.
        def.field("itemPre", &Q5_07_MoTaVe_shopPanel::itemPre)
            .field("itemPa", &Q5_07_MoTaVe_shopPanel::itemPa)
            .field("goldObj", &Q5_07_MoTaVe_shopPanel::goldObj)
            .method("buttonCallBack", &Q5_07_MoTaVe_shopPanel::buttonCallBack);
    }
}

}  // namespace bubble
