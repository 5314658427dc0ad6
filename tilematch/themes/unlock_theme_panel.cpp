/*
 * Runs the panel that unlocks one theme, and registers the theme screens' components by name. A
 * caller hands init a theme id; the config it stores is what the buttons work from afterwards.
 * Buying with coins or earning the video reward first stores the unlock in ZaPi_SkinData, then
 * getAward refreshes the side panel, repaints the backgrounds and closes. Calls to the level, the
 * home and the toasts go through the slots of ZaPi_ThemeLinks, each tested before use, so an empty
 * slot skips its step. The video callbacks may outlive the panel and reach it only through a
 * handle.
 */
#include "tilematch/themes/unlock_theme_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/template_fields.h"
#include "framework/audio_mgr.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/platform_services.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/zapi_func.h"
#include "tilematch/themes/theme_links.h"
#include "tilematch/themes/theme_right.h"

namespace {

constexpr const char* kGameScene = "ZaPi_Game";
constexpr const char* kHomeScene = "ZaPi_Home";
// The action handed to countTask for an earned video reward, with amount 1 and a delay of 1.
constexpr int kVideoWatchedTask = 4;

// With fromSdk set, the wired slot shows the text through the framework's toast instead of the
// module's own. The key is looked up as a localised string there, so callers pass keys and not
// finished text.
void toast(const std::string& key, bool fromSdk = false) {
    if (ZaPi_ThemeLinks::toast) ZaPi_ThemeLinks::toast(key, fromSdk);
}

// An unset slot counts as no level running, so callers then leave the star bar alone.
bool levelRunningNotOver() {
    return ZaPi_ThemeLinks::levelRunningNotOver && ZaPi_ThemeLinks::levelRunningNotOver();
}

// Does nothing outside the home scene, which lets the callers below use it without checking where
// the panel was opened.
void homeParticles(bool lit) {
    if (ZaPi_Func::GetCurSceneName() == kHomeScene && ZaPi_ThemeLinks::homeParticles)
        ZaPi_ThemeLinks::homeParticles(lit);
}

}  // namespace

// The home's particles go dark while the panel is up. Both ways out, the close button and
// getAward, light them again, so a new way of closing has to do the same.
void ZaPi_unLockThemePanel::onCreated() {
    VoskarSDK_BasePanel::onCreated();
    homeParticles(false);
}

// Has to run before a button is pressed, because the purchase and the video both read info.id. The
// price label drops any fraction: 99.9 would show as 99.
void ZaPi_unLockThemePanel::init(int id) {
    info = ZaPi_SkinData::getCurSkinConfig(id);
    if (auto* label = lab_gold.get()) label->setText(std::to_string(static_cast<int>(info.gold)));
    if (auto* picture = img_theme.get()) picture->setSprite("endTheme_" + info.url);
    SetBtnStatue();
}

// In audit mode coins are the one way to unlock: the video button goes, and the coin button moves
// to x = 0 with its height kept.
void ZaPi_unLockThemePanel::SetBtnStatue() {
    auto* video = btn_lookVideo.get();
    if (VoskarSDK_GlobalValue::isAudit) {
        if (video) video->setActive(false);
        if (auto* gold = btn_gold.get()) {
            eng::Vec2 at = gold->transform().anchoredPosition();
            gold->transform().setAnchoredPosition({0, at.y});
        }
    } else if (video) {
        video->setActive(true);
    }
}

// The template's buttons arrive here with "buy", "lookVideo" or "close" as their data; other
// strings play the click sound and do nothing more.
void ZaPi_unLockThemePanel::buttonCallback(const std::string& customData) {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio("ButtonClick");
    if (customData == "buy") {
        // unlockByCoins decides whether the purchase goes through. When it returns false the panel
        // stays open, so the player can still choose the video.
        if (ZaPi_SkinData::unlockByCoins(info.id)) {
            getAward();
            isFiniedTask = true;
        } else {
            toast("goldNotEnought");
        }
    } else if (customData == "lookVideo") {
        // When this slot says yes, the reward is given at once without playing a video. The order
        // matches the video's own callback: store the unlock, count the task, then run the show,
        // which reads the stored choice.
        if (ZaPi_ThemeLinks::videosGranted && ZaPi_ThemeLinks::videosGranted()) {
            ZaPi_SkinData::unlockByVideo(info.id);
            const bool finished =
                ZaPi_ThemeLinks::countTask && ZaPi_ThemeLinks::countTask(kVideoWatchedTask, 1, 1);
            getAward();
            isFiniedTask = isFiniedTask || finished;
            return;
        }
        // With videos switched off the press ends in a toast and the panel stays as it was.
        if (!VoskarSDK_GlobalValue::isOpenVedio) {
            toast("noVideo");
            return;
        }
        auto& platform = VoskarSDK_PlatformServices::get();
        platform.customEventDot("VideoStart_UnlockTheme");
        // The reward is stored even when the panel is gone by the time the video ends; only the show needs
        // it.
        const int theme = info.id;
        // The callbacks capture a handle and the theme id by value instead of `this`, since the
        // panel can be destroyed before the video reports back; self.get() is then null.
        const eng::Handle<ZaPi_unLockThemePanel> self = handleAs<ZaPi_unLockThemePanel>();
        platform.showRewardVideo(
            [theme, self] {
                VoskarSDK_PlatformServices::get().customEventDot("VideoFinished_UnlockTheme");
                ZaPi_SkinData::unlockByVideo(theme);
                const bool finished =
                    ZaPi_ThemeLinks::countTask && ZaPi_ThemeLinks::countTask(kVideoWatchedTask, 1, 1);
                if (auto* panel = self.get()) {
                    panel->getAward();
                    panel->isFiniedTask = panel->isFiniedTask || finished;
                }
            },
            [self] {
                // A video that fails unlocks nothing. Without the panel there is no overlay to
                // count down on, so the message is dropped as well.
                auto* panel = self.get();
                if (!panel) return;
                if (auto* overlay = panel->btnShader.get(); overlay && ZaPi_ThemeLinks::videoCountdown)
                    ZaPi_ThemeLinks::videoCountdown(*overlay);
                toast("failVdeo", true);
            });
    } else if (customData == "close") {
        // The finished-task animation plays in the game scene only, and only if an earlier step on
        // this panel set the flag.
        if (ZaPi_Func::GetCurSceneName() == kGameScene && isFiniedTask && ZaPi_ThemeLinks::taskFinishedAni)
            ZaPi_ThemeLinks::taskFinishedAni();
        if (levelRunningNotOver() && ZaPi_ThemeLinks::starBarOpen) ZaPi_ThemeLinks::starBarOpen(true);
        homeParticles(true);
        hideSelf();
    }
}

void ZaPi_unLockThemePanel::getAward() {
    // The theme is already stored as usable and chosen by the purchase or the video; this is the show.
    if (awarded_) return;
    // Set before the steps below, so a second reward on the same panel, say a purchase followed by
    // a video callback, cannot repeat the toast, the repaint and the close.
    awarded_ = true;
    eng::logInfo("themes: theme ", info.id, " unlocked");
    toast("getNewSkin");
    if (auto* panel = ZaPi_ThemeRight::instance.get()) panel->fresh();
    changeBG();
    if (levelRunningNotOver() && ZaPi_ThemeLinks::starBarOpen) ZaPi_ThemeLinks::starBarOpen(true);
    homeParticles(true);
    hideSelf();
}

// Works from curThemeId rather than info.id, so the unlock has to be stored before this runs.
void ZaPi_unLockThemePanel::changeBG() {
    const ZaPi_SkinConfig chosen = ZaPi_SkinData::getCurSkinConfig(ZaPi_SkinData::curThemeId);
    // The shared sprite name is set before the event goes out, so a listener that reads it gets
    // the new picture.
    ZaPi_GlobeVal::currentBgSpr = ZaPi_BgSpriteOf(chosen.bgUrl);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(
        ZaPi_SkinData::ON_USE_BGSKIN);  // every background follows
    // A true result means the home took the picture, and the work ends here. Without a home it is
    // false, and the game background and the board follow.
    if (ZaPi_ThemeLinks::changeHomeBg && ZaPi_ThemeLinks::changeHomeBg(ZaPi_GlobeVal::currentBgSpr)) return;
    if (ZaPi_ThemeLinks::changeGameBg) ZaPi_ThemeLinks::changeGameBg(ZaPi_GlobeVal::currentBgSpr);
    // closeTime is passed as the delay, so the faces change after the panel has gone. A delay of 0
    // would make the wired slot change them immediately.
    if (ZaPi_ThemeLinks::changeBoardFaces)
        ZaPi_ThemeLinks::changeBoardFaces(ZaPi_SkinData::cubeSetOf(chosen), closeTime);
}

void ZaPi_unLockThemePanel::_customShow() {
    // The backdrop comes up from 100 of 255 to fully opaque.
    _dropShow(200, true, 1.0f, 100 / 255.0f);
}

void ZaPi_unLockThemePanel::_customClose() {
    _riseClose(200, std::max(0.01f, showTime - 0.1f));
}

// The strings are the names under which components, fields and methods are registered, so renaming
// one here means renaming it wherever it is used as text. The panel's definition is kept in a
// variable because the base panel's fields are added to it before its own.
void ZaPi_DefineThemeComponents() {
    using eng::defineComponent;
    auto panel = defineComponent<ZaPi_unLockThemePanel>("ZaPi_unLockThemePanel");
    VoskarSDK_BasePanelFields(panel);
    panel.field("btnShader", &ZaPi_unLockThemePanel::btnShader)
        .field("btn_lookVideo", &ZaPi_unLockThemePanel::btn_lookVideo)
        .field("btn_gold", &ZaPi_unLockThemePanel::btn_gold)
        .field("lab_gold", &ZaPi_unLockThemePanel::lab_gold)
        .field("img_theme", &ZaPi_unLockThemePanel::img_theme)
        .method("buttonCallback", &ZaPi_unLockThemePanel::buttonCallback);
    defineComponent<ZaPi_ThemeRight>("ZaPi_ThemeRight")
        .field("lab_cn", &ZaPi_ThemeRight::lab_cn)
        .field("lab_en", &ZaPi_ThemeRight::lab_en)
        .field("itemTemplate", &ZaPi_ThemeRight::itemTemplate)
        .field("themeContent", &ZaPi_ThemeRight::themeContent)
        .field("isUpShader", &ZaPi_ThemeRight::isUpShader)
        .method("buttonCallback", &ZaPi_ThemeRight::buttonCallback);
    defineComponent<ZaPi_themeRightItem>("ZaPi_themeRightItem")
        .field("img", &ZaPi_themeRightItem::img)
        .field("inUsing", &ZaPi_themeRightItem::inUsing)
        .field("canChange", &ZaPi_themeRightItem::canChange)
        .field("lockStatue", &ZaPi_themeRightItem::lockStatue)
        .field("selectAniScr", &ZaPi_themeRightItem::selectAniScr)
        .method("buttonCallback", &ZaPi_themeRightItem::buttonCallback);
    defineComponent<ZaPi_bg>("ZaPi_bg");
    defineComponent<ZaPi_moveThemeBtn>("ZaPi_moveThemeBtn");
}
