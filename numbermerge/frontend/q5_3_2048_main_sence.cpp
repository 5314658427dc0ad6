/*
 * Runs the menu from set-up to the jump into the board. prepareScene loads configuration, sounds
 * and data, awake fits the menu to narrow screens, and start draws the stored state before it sets
 * off the timers that animate it. Presses arrive through clickBtn, onLayerBtnClick and the two
 * toggle events, which work on the shared store and redraw the buttons. canClick, openPanel_ and
 * the visibility of the coin counter belong together: onLayerBtnClick and addLayer change them for
 * an opening panel, and closeAction puts them back.
 */
#include "numbermerge/frontend/q5_3_2048_main_sence.h"

#include "engine/anim/skeletal_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_runtime.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"
#include "framework/show_toast.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "numbermerge/frontend/front_links.h"
#include "numbermerge/frontend/front_store.h"
#include "numbermerge/frontend/q5_3_2048_daily_layer.h"
#include "numbermerge/frontend/q5_3_2048_loading.h"
#include "numbermerge/frontend/q5_3_2048_shopping.h"
#include "numbermerge/frontend/q5_3_2048_task_layer.h"
#include "numbermerge/frontend/rendering_width.h"
#include "numbermerge/merge_config.h"
#include "numbermerge/merge_data.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/merge_scene.h"
#include "numbermerge/merge_sound.h"

namespace {

constexpr const char* kOffTint = "#b4b4b4";
constexpr const char* kOnTint = "#FFFFFF";
constexpr const char* kBoardGameName = "Q5_3_2048_3";

// Plays the animation on track 0 without looping. A dead handle or an object without a skeleton is
// skipped, so callers pass their list entries unchecked.
void playOnce(const eng::Handle<eng::GameObject>& node, const std::string& animation) {
    eng::GameObject* object = node.get();
    if (!object) return;
    if (auto* skeleton = object->getComponent<eng::SkeletalAnimation>())
        skeleton->setAnimation(0, animation, false);
}

}  // namespace

void Q5_3_2048_MainSence::prepareScene() {
    VoskarSDK_CommonSimpleTool::HideLoading();
    Q5_3_2048_Config::init();
    // The sounds are loaded before Init below, because Init is handed the registry's soundInfo.
    Q5_3_2048_AudioManager::loadAudio(merge_sound::kFolder);
    VoskarSDK_CommonInit::SetInitGold(10000);
    VoskarSDK_CommonInit::Init(kMergeFrontGameName, Q5_3_2048_AudioManager::registry().soundInfo, true);
    VoskarSDK_CoinData::OnInit();
    // The board writes its first-run prop stocks when it first starts; written here first, they cannot
    // overwrite props claimed in this menu before the first game.
    Q5_3_2048_3_Data::initData();
}

void Q5_3_2048_MainSence::awake() {
    if (merge_front::renderingWidth() < 720) {
        // Scales by the share of the 720 design width: a width of 540 gives 540 / 720 = 0.75. From
        // 720 upwards the menu keeps its own scale.
        float s = static_cast<float>(merge_front::renderingWidth()) / 720.0f;
        if (auto* menu = gameObject().find("menuNode")) menu->transform().setLocalScale({s, s, s});
    }
}

void Q5_3_2048_MainSence::start() {
    initLayerInfo();
    showBanner();
    initDataFrist();
    showTip();
    playAnimation();
    merge_front::prepareCoinFlights(gameObject());
}

void Q5_3_2048_MainSence::initLayerInfo() {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // A missing key counts as on, and just the off state is redrawn here, so on a fresh store both
    // toggles keep the look they have in the scene.
    if (!store.GetBool(VoskarSDK_GlobalValue::SoundSwitch, true, false)) setToggleLook(0, false);
    if (!store.GetBool(VoskarSDK_GlobalValue::VibrateSwitch, true, false)) setToggleLook(1, false);
}

void Q5_3_2048_MainSence::showBanner() {
    merge_front::showBanner();
}

void Q5_3_2048_MainSence::initDataFrist() {
    // A missing key reads as true, so the first visit stores false and later visits write nothing.
    if (merge_front::readBool(merge_front::kFirstSignKey, true))
        merge_front::writeBool(merge_front::kFirstSignKey, false);
    showCoins();
    for (std::size_t i = 0; i < recordLableArr.size(); ++i) {
        // Slots count from 0 and the stored modes from 1: label 0 shows the record under
        // Q5_3_2048_1_RecordNum.
        int best = merge_front::readInt("Q5_3_2048_" + std::to_string(i + 1) + "_RecordNum");
        if (auto* label = recordLableArr[i].get()) label->setText(std::to_string(best));
    }
}

// Redraws the marker on up to four mode buttons from the stored choice, turning it on for the
// chosen mode and off for the rest. With nothing stored yet, mode 1 is marked.
void Q5_3_2048_MainSence::showTip() {
    int chosen = merge_front::readInt(merge_front::kGameIndexKey, 1);
    for (std::size_t i = 0; i < btnNode.size() && i < 4; ++i) {
        eng::GameObject* button = btnNode[i].get();
        if (!button) continue;
        if (auto* marker = button->find("dingwei")) marker->setActive(chosen == static_cast<int>(i) + 1);
    }
}

void Q5_3_2048_MainSence::playAnimation() {
    // The stored mode counts from 1, so one is taken off to index btnNode. A value outside 1 to 4,
    // or a list that is too short, leaves the buttons without a pulse.
    int chosen = merge_front::readInt(merge_front::kGameIndexKey, 1) - 1;
    if (chosen >= 0 && chosen < 4 && static_cast<std::size_t>(chosen) < btnNode.size()) {
        if (auto* button = btnNode[static_cast<std::size_t>(chosen)].get()) {
            auto h = button->handle();
            // One round lasts 4 s: four scale steps of 0.5 s around the normal size, then a 2 s
            // rest.
            eng::sequence()
                .setTarget(h)
                .append(eng::tweenScale(h, 1.05f, 0.5f))
                .append(eng::tweenScale(h, 1.0f, 0.5f))
                .append(eng::tweenScale(h, 0.98f, 0.5f))
                .append(eng::tweenScale(h, 1.0f, 0.5f))
                .appendInterval(2.0f)
                .setLoops(-1);
        }
    }

    eng::GameObject* self = &gameObject();
    // The fades run from timers, so they reach the menu through a handle and do nothing once it is
    // gone.
    eng::Handle<Q5_3_2048_MainSence> me = handleAs<Q5_3_2048_MainSence>();
    auto fadeBackgrounds = [me](float to) {
        Q5_3_2048_MainSence* menu = me.get();
        if (!menu) return;
        for (const char* name : {"bejing", "bejing1"}) {
            eng::GameObject* layer = menu->gameObject().find(name);
            if (!layer) continue;
            if (auto* group = layer->getComponent<eng::CanvasGroup>())
                eng::tweenFade(group->template handleAs<eng::CanvasGroup>(), to, 1.5f);
        }
    };
    // One cycle fades out for 1.5 s, and the inner timer then starts the 1.5 s fade back in.
    // Together they fill the 3 s given here, so changing one of these times means changing the
    // others, or the two fades overlap.
    VoskarSDKTimer::Forever(
        [fadeBackgrounds, self = self->handle()] {
            fadeBackgrounds(0);
            VoskarSDKTimer::Once(
                1.5f, [fadeBackgrounds] { fadeBackgrounds(1); }, self.get());
        },
        0.01f, 3.0f, 0, self);

    for (std::size_t i = 0; i < aniNode.size(); ++i) {
        if (auto* node = aniNode[i].get()) node->setActive(true);
        // Animation names count from 1: aniNode[0] plays icon1_1 as its opening. The timer below
        // plays the _2 animations later.
        playOnce(aniNode[i], "icon" + std::to_string(i + 1) + "_1");
    }
    aniTick_ = 0;
    VoskarSDKTimer::Forever(eng::bindTo(*this,
                                        [this] {
                                            if (aniNode.empty()) return;
                                            // The first three icons take turns: tick 4 gives k = 1
                                            // and plays icon2_2. If the list is shorter than
                                            // three, the tick still advances and that turn passes
                                            // without an animation.
                                            std::size_t k = static_cast<std::size_t>(aniTick_ % 3);
                                            if (k < aniNode.size()) {
                                                if (auto* node = aniNode[k].get()) node->setActive(true);
                                                playOnce(aniNode[k], "icon" + std::to_string(k + 1) + "_2");
                                            }
                                            ++aniTick_;
                                        }),
                            0.01f, 3.0f, 0, self);
    btnTick_ = 0;
    VoskarSDKTimer::Forever(eng::bindTo(*this,
                                        [this, self = self->handle()] {
                                            // The four buttons take turns in the same way: tick 5
                                            // gives k = 1, so iconAniNode[1] plays btn_2 and the
                                            // shine comes from btnNode[1].
                                            std::size_t k = static_cast<std::size_t>(btnTick_ % 4);
                                            if (k < iconAniNode.size())
                                                playOnce(iconAniNode[k], "btn_" + std::to_string(k + 1));
                                            eng::Handle<eng::GameObject> shine;
                                            if (k < btnNode.size() && btnNode[k])
                                                if (auto* s = btnNode[k]->find("saoguang"))
                                                    shine = s->handle();
                                            // The shine follows the button's own animation by 0.3
                                            // s. If the button has no shine node the handle stays
                                            // empty, and playOnce returns without playing.
                                            VoskarSDKTimer::Once(
                                                0.3f, [shine] { playOnce(shine, "saoguagn_1"); }, self.get());
                                            ++btnTick_;
                                        }),
                            0.01f, 2.0f, 0, self);
}

// Maps the button's name to a mode from 1 to 4. Another name leaves mode at 0 and returns before
// the overlay is shown or the store is written.
void Q5_3_2048_MainSence::clickBtn(const std::string& name) {
    int mode = 0;
    if (name == "Q5_3_2048_1") mode = 1;
    if (name == "Q5_3_2048_2") mode = 2;
    if (name == "Q5_3_2048_3") mode = 3;
    if (name == "Q5_3_2048_4") mode = 4;
    if (mode == 0) return;
    if (mode == 3) VoskarSDK_CommonSimpleTool::ShowLoading();
    // Stored before the modes part ways, so a press on mode 1, 2 or 4 also moves the marker and is
    // still the choice at the next visit, although it ends in the toast.
    merge_front::writeInt(merge_front::kGameIndexKey, mode);
    showTip();
    if (mode != 3) {
        VoskarSDK_ShowToastMgr::GetInstance().showToast(merge_front::labelText(kSoonToastKey));
        return;
    }
    if (!world().hasScene(kNumberMergeScene)) {
        eng::logWarn("module menu: the board scene ", kNumberMergeScene, " is not in this build");
        // The overlay went up at the top of this method for mode 3, so this exit has to take it
        // down again or it would stay over the menu.
        VoskarSDK_CommonSimpleTool::HideLoading();
        return;
    }
    // Run from this menu the board skips the framework start-up, which is what swaps the game's sprite sheet
    // in: the menu hands the board's sheet over itself (its own sprites are shared ones).
    if (auto* ui = eng::UiRuntime::find(world()); ui && ui->services().sprites)
        ui->services().sprites->setGame(kBoardGameName);
    world().loadSceneAsync(kNumberMergeScene);
}

void Q5_3_2048_MainSence::onLayerBtnClick(const std::string& name) {
    // One panel at a time: canClick is free again before the panel has even shown, so a second press would
    // stack a second panel; the panel open from here is what counts.
    if (!canClick || openPanel()) return;
    // Both strings are set together: path finds the template, and panel tells addLayer which
    // component will get the callback. An unknown name returns before canClick or the counter
    // changes.
    const char* path = nullptr;
    const char* panel = nullptr;
    if (name == "daily") {
        path = kDailyPath;
        panel = "Q5_3_2048_DailyLayer";
    } else if (name == "shop") {
        path = kShopPath;
        panel = "Q5_3_2048_Shopping";
    } else if (name == "task") {
        path = kTaskPath;
        panel = "Q5_3_2048_TaskLayer";
    } else {
        return;
    }
    canClick = false;
    // Hidden while a panel is open. closeAction shows it again, both after a normal close and when
    // addLayer fails to open the panel.
    if (auto* counter = coinCounter()) counter->setActive(false);
    addLayer(path, panel, eng::bindTo(*this, [this] { closeAction(); }));
}

// Opens a panel under the menu and hands it the callback to run when it closes. It makes canClick
// true at once; from the push onwards, openPanel() is what holds back a second press.
void Q5_3_2048_MainSence::addLayer(const std::string& path, const std::string& name,
                                   std::function<void()> callBack) {
    canClick = true;
    auto prefab = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_Prefab>(path, false);
    eng::GameObject* layer = prefab ? prefab->Instantiate(&gameObject()) : nullptr;
    if (!layer) {
        eng::logWarn("module menu: panel template ", path, " is missing or broken; nothing opened");
        // No panel exists to report its closing, so the callback runs here. Called from
        // onLayerBtnClick, that is closeAction, which brings the coin counter back.
        if (callBack) callBack();
        return;
    }
    layer->transform().setLocalScale({1, 1, 1});
    layer->transform().setSiblingIndex(100);
    openPanel_ = eng::ModalStack::get().push(*layer);
    // The name decides which component receives the callback. It is moved, not copied, so it must
    // go to one branch only and cannot be used after this chain.
    if (name == "Q5_3_2048_DailyLayer") {
        if (auto* daily = layer->getComponent<Q5_3_2048_DailyLayer>()) daily->initInfo(std::move(callBack));
    } else if (name == "Q5_3_2048_Shopping") {
        if (auto* shop = layer->getComponent<Q5_3_2048_Shopping>()) shop->callBack = std::move(callBack);
    } else if (name == "Q5_3_2048_TaskLayer") {
        if (auto* task = layer->getComponent<Q5_3_2048_TaskLayer>()) task->initInfo(std::move(callBack));
    }
}

// Brings the menu back after a panel has closed or failed to open. The entry is reset so that
// openPanel() no longer blocks presses, and the coins are read again because the panel may have
// changed the balance.
void Q5_3_2048_MainSence::closeAction() {
    canClick = true;
    openPanel_.reset();
    if (auto* cover = gameObject().find("cover")) cover->setActive(false);
    if (auto* counter = coinCounter()) counter->setActive(true);
    showCoins();
}

void Q5_3_2048_MainSence::onSoundEvent() {
    toggleSwitch(0, VoskarSDK_GlobalValue::SoundSwitch, VoskarSDK_GlobalEventValue::soundTogChange);
}

void Q5_3_2048_MainSence::onShakeEvent() {
    toggleSwitch(1, VoskarSDK_GlobalValue::VibrateSwitch, VoskarSDK_GlobalEventValue::vibrateTogChange);
}

// Flips a stored switch. A missing key counts as on, so the first press turns it off. The new
// value is stored before the event is triggered, so a listener that reads the store sees the new
// state.
void Q5_3_2048_MainSence::toggleSwitch(int index, const char* key, const char* eventName) {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    bool wasOn = store.GetBool(key, true, false);
    setToggleLook(index, !wasOn);
    store.SetBool(key, !wasOn, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(eventName);
}

// Index 0 in btns is the sound toggle and 1 the vibration toggle. The slash shows for the off
// state; a missing button or an index past the list changes nothing.
void Q5_3_2048_MainSence::setToggleLook(int index, bool on) {
    if (index < 0 || static_cast<std::size_t>(index) >= btns.size()) return;
    eng::GameObject* toggle = btns[static_cast<std::size_t>(index)].get();
    if (!toggle) return;
    merge_front::tint(on ? kOnTint : kOffTint, toggle);
    if (auto* slash = toggle->find("xiegang")) {
        slash->setActive(!on);
        if (!on) merge_front::tint(kOffTint, slash);
    }
}

void Q5_3_2048_MainSence::showCoins() {
    if (auto* label = coinLable.get()) label->setText(std::to_string(VoskarSDK_CoinData::coin()));
}

// The counter is the label's parent, so hiding it takes the number away together with whatever
// else sits under that node. Callers must allow for null when no label is set.
eng::GameObject* Q5_3_2048_MainSence::coinCounter() const {
    auto* label = coinLable.get();
    return label ? label->gameObject().parent() : nullptr;
}
