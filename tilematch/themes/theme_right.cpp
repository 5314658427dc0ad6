/*
 * Runs the theme column: the panel builds one entry per skin, and each entry shows its state and
 * applies its theme when chosen. A choice is recorded in ZaPi_SkinData, then reaches the board
 * through ZaPi_ThemeLinks and the backgrounds through the ON_USE_BGSKIN event. The entries and the
 * panel share currentTheme, which names the entry to release when another is chosen. The sprite
 * name in ZaPi_GlobeVal::currentBgSpr is what every ZaPi_bg draws, so it has to be set before the
 * event fires. ZaPi_canChange keeps taps from starting a second slide while one is running.
 */
#include "tilematch/themes/theme_right.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/audio_mgr.h"
#include "framework/event_center.h"
#include "framework/lang_text.h"
#include "framework/res_mgr.h"
#include "framework/ui_manager.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/zapi_func.h"
#include "tilematch/themes/theme_links.h"
#include "tilematch/themes/unlock_theme_panel.h"

namespace {

constexpr const char* kGameScene = "ZaPi_Game";
constexpr const char* kHomeScene = "ZaPi_Home";

void show(const eng::Handle<eng::GameObject>& object, bool visible) {
    if (auto* o = object.get()) o->setActive(visible);
}

// Calls a link if it is set and otherwise answers with the fallback, so an unset link needs no
// test at the call. The link's result and the fallback must share a common type.
template <class F, class... Args>
auto ask(const F& link, auto fallback, Args&&... args) {
    return link ? link(std::forward<Args>(args)...) : fallback;
}

}  // namespace

// ---------------------------------------------------------------- one entry

void ZaPi_themeRightItem::init(const ZaPi_SkinConfig& config) {
    id = config.id;
    url = "endTheme/" + config.url;
    isunLock = ZaPi_SkinData::checkSkinUnlocked(id);
    // The theme in use is shown as InUse whatever isunLock says. Registering the entry with the
    // panel lets choose() release it later; the panel sets its instance in awake, before start
    // builds the entries.
    if (id == ZaPi_SkinData::curThemeId) {
        setStatue(InUse);
        if (auto* panel = ZaPi_ThemeRight::instance.get())
            panel->currentTheme = handleAs<ZaPi_themeRightItem>();
    } else {
        setStatue(isunLock ? CanChoose : Locked);
    }
    if (auto* picture = img.get()) picture->setSprite("endTheme_" + config.url);
}

void ZaPi_themeRightItem::setStatue(int statue) {
    statue_ = statue;
    // Each of the three values shows exactly one of these objects and hides the other two.
    show(canChange, statue == CanChoose);
    show(lockStatue, statue == Locked);
    show(inUsing, statue == InUse);
    if (auto* effect = selectAniScr.get()) {
        // The glow breathes: a template cannot name the effect kind ("type" names the component there).
        effect->type = ZaPi_ENUM_AniType::FADE;
        effect->gameObject().setActive(statue == InUse);
        if (statue == InUse)
            effect->setActionType();
        else
            effect->KillAni();
    }
}

// Records and marks this entry only. Releasing the entry used before is left to the caller, as
// choose() and changeTheme() do.
void ZaPi_themeRightItem::beselect() {
    ZaPi_SkinData::useThemeSkin(id);
    setStatue(InUse);
    if (auto* panel = ZaPi_ThemeRight::instance.get()) panel->currentTheme = handleAs<ZaPi_themeRightItem>();
}

// Leaves an empty, dead entry: the object itself stays active, while its children are hidden and
// its button no longer reacts.
void ZaPi_themeRightItem::setFake() {
    for (const auto& child : gameObject().children()) child->setActive(false);
    if (auto* button = gameObject().getComponent<eng::Button>()) button->interactable = false;
}

void ZaPi_themeRightItem::buttonCallback(const std::string& customData) {
    if (customData == "chose") choose();
}

void ZaPi_themeRightItem::choose() {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio("ButtonClick");
    const std::string scene = ZaPi_Func::GetCurSceneName();
    if (!isunLock) {
        if (scene == kGameScene && ZaPi_ThemeLinks::starBarOpen) ZaPi_ThemeLinks::starBarOpen(false);
        // Copied so that the panel's callback does not depend on this entry still existing.
        const int theme = id;
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_unLockThemePanel>(
            ZaPi_GlobePanelVal::unLockThemePanel,
            [theme](ZaPi_unLockThemePanel& panel) { panel.init(theme); });
        return;
    }
    auto* panel = ZaPi_ThemeRight::instance.get();
    // Choosing the theme already in use plays the click and changes nothing.
    if (panel && panel->currentTheme.get() == this) return;
    // The previous entry is released first, because beselect() overwrites currentTheme. In the
    // reverse order the new entry would be set back to CanChoose.
    if (panel)
        if (auto* previous = panel->currentTheme.get()) previous->setStatue(CanChoose);
    beselect();
    const ZaPi_SkinConfig config = ZaPi_SkinData::getCurSkinConfig(id);
    if (scene == kGameScene) {
        const int faces = ZaPi_SkinData::cubeSetOf(config);
        auto change = [faces] {
            if (ZaPi_ThemeLinks::changeBoardFaces) ZaPi_ThemeLinks::changeBoardFaces(faces, 0);
        };
        // With the settings panel open, the link keeps the change until that panel closes and
        // answers true. Otherwise, or with no link set, the faces change now. The lambda is passed
        // as an lvalue, so it can still be called here.
        if (!ask(ZaPi_ThemeLinks::deferToSettings, false, change)) change();
    }
    // Set before the event, since setSkin() reads this value and works out a name of its own only
    // when it is empty. A bgUrl of "x" gives "bg_x".
    ZaPi_GlobeVal::currentBgSpr = ZaPi_BgSpriteOf(config.bgUrl);
    // Every scene background shows the new picture at once, whether or not the scene's controller takes it.
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ZaPi_SkinData::ON_USE_BGSKIN);
    if (scene == kGameScene)
        ask(ZaPi_ThemeLinks::changeGameBg, false, ZaPi_GlobeVal::currentBgSpr);
    else if (scene == kHomeScene)
        ask(ZaPi_ThemeLinks::changeHomeBg, false, ZaPi_GlobeVal::currentBgSpr);
}

// ---------------------------------------------------------------- the panel

void ZaPi_ThemeRight::awake() {
    instance = handleAs<ZaPi_ThemeRight>();
}

void ZaPi_ThemeRight::onDestroy() {
    // The slide callbacks capture this, so they must not outlive the panel.
    eng::killTweens(tweenId());
    if (instance.get() == this) instance = {};
}

// The instance id keeps the name apart from other objects' tweens. showTheme() and showOut() both
// use it, so onDestroy() reaches either slide.
std::string ZaPi_ThemeRight::tweenId() const {
    return std::to_string(gameObject().instanceId()) + "themeSlide";
}

void ZaPi_ThemeRight::start() {
    build();
    const bool chinese = VoskarSDK_LangText::chinese();
    show(lab_cn, chinese);
    show(lab_en, !chinese);
}

void ZaPi_ThemeRight::build() {
    eng::GameObject* content = themeContent.get();
    if (!content) return;
    int count = 0;
    for (const ZaPi_SkinConfig& config : ZaPi_SkinData::getSkinList()) {
        eng::GameObject* entry = VoskarSDK_ResMgr::GetInstance().Load<eng::GameObject>(itemTemplate, true);
        if (!entry) {
            eng::logError("themes: the entry template ", itemTemplate, " does not build");
            return;
        }
        entry->setName("theme" + std::to_string(config.id));  // one path per entry, for scripts
        entry->transform().setParent(&content->transform(), false);
        entry->transform().setLocalScale(eng::Vec3::one());
        entry->transform().setLocalPosition({0, 0, 0});
        if (auto* item = entry->getComponent<ZaPi_themeRightItem>()) item->init(config);
        ++count;
    }
    eng::Vec2 size = content->transform().size();
    // The width stays and the height follows the number of entries: 6 entries at a pitch of 155
    // give 930.
    content->transform().setSize({size.x, EntryPitch * static_cast<float>(count)});
}

// Gives the existing entries their state again without rebuilding them. It relies on build()
// having added them in the order of the skin list.
void ZaPi_ThemeRight::fresh() {
    eng::GameObject* content = themeContent.get();
    if (!content) return;
    const auto& list = ZaPi_SkinData::getSkinList();
    size_t index = 0;
    for (const auto& child : content->children()) {
        if (index >= list.size()) break;
        // The index moves on only for children that carry an entry, so any other child does not
        // shift the pairing.
        if (auto* item = child->getComponent<ZaPi_themeRightItem>()) item->init(list[index++]);
    }
}

void ZaPi_ThemeRight::buttonCallback(const std::string& customData) {
    if (customData != "show") return;
    VoskarSDK_AudioMgr::GetInstance().PlayAudio("ButtonClick");
    // Busy means that a level is running but already over. With neither link set both answers are
    // false and the tab works.
    const bool levelBusy =
        ask(ZaPi_ThemeLinks::levelRunning, false) && !ask(ZaPi_ThemeLinks::levelRunningNotOver, false);
    if (levelBusy || !ZaPi_canChange) return;
    showTheme(!ZaPi_isShow, {}, 0);
}

void ZaPi_ThemeRight::showTheme(bool isShow, std::function<void()> resolve, float delayTime) {
    // Locked from the call on, including the delay, and released only when the sequence completes.
    ZaPi_canChange = false;
    const eng::ObjectHandle self = gameObject().handle();
    const float x = isShow ? ShownX : HiddenX;
    auto seq = eng::sequence();
    if (delayTime > 0) seq.appendInterval(delayTime);
    // The flag flips when the slide starts, after any delay, not when it ends.
    seq.appendCallback([this, isShow] { ZaPi_isShow = isShow; });
    if (isShow && isUpShader) {
        // Sliding in overshoots and settles: x goes to -123, then -103, then rests at -113, in 0.8
        // seconds altogether. Sliding out is a single 0.4 second move to 99.
        seq.append(eng::tweenAnchorPos(self, {x - 10, PanelY}, 0.4f).setEase(eng::Ease::OutSine))
            .append(eng::tweenAnchorPos(self, {x + 10, PanelY}, 0.2f).setEase(eng::Ease::OutSine))
            .append(eng::tweenAnchorPos(self, {x, PanelY}, 0.2f));
    } else {
        seq.append(eng::tweenAnchorPos(self, {x, PanelY}, 0.4f));
    }
    seq.setId(tweenId()).setTarget(self).onComplete([this, resolve = std::move(resolve)] {
        ZaPi_canChange = true;
        if (resolve) resolve();
    });
}

void ZaPi_ThemeRight::showOut(bool isDoAni, float time, std::function<void()> resolve) {
    // Further right than HiddenX (99), the position at which the tab stays in view.
    constexpr eng::Vec2 out{371, PanelY};
    if (!isDoAni) {
        gameObject().transform().setAnchoredPosition(out);
        return;
    }
    auto move = eng::tweenAnchorPos(gameObject().handle(), out, time);
    move.setId(tweenId()).setTarget(gameObject().handle());
    if (resolve) move.onComplete(std::move(resolve));
}

// Marks the entry with this id as in use and returns the other unlocked ones to CanChoose; locked
// entries are left alone. Unlike choose(), it changes neither the board nor the background.
void ZaPi_ThemeRight::changeTheme(int id) {
    eng::GameObject* content = themeContent.get();
    if (!content) return;
    size_t walked = 0;
    const size_t usable = ZaPi_SkinData::skinUnlockList.size();
    for (const auto& child : content->children()) {
        if (walked++ >= usable) break;
        auto* item = child->getComponent<ZaPi_themeRightItem>();
        if (!item) continue;
        // isunLock dates from the entry's last init(), so a theme unlocked since then needs
        // fresh() before it can be selected here.
        if (item->id == id && item->isunLock)
            item->beselect();
        else if (item->isunLock)
            item->setStatue(ZaPi_themeRightItem::CanChoose);
    }
}

// ---------------------------------------------------------------- background

void ZaPi_bg::start() {
    setSkin();
    // Bound to this component: the listener is dropped once the background is destroyed.
    VoskarSDK_EventCenter::GetInstance().AddEventListener(ZaPi_SkinData::ON_USE_BGSKIN,
                                                          VoskarSDK_Action<>(*this, [this] { setSkin(); }));
}

void ZaPi_bg::setSkin() {
    // Only the first background to find the name empty derives it from the current theme. Later
    // ones reuse the shared value, so a choice carries over to the next scene.
    if (ZaPi_GlobeVal::currentBgSpr.empty())
        ZaPi_GlobeVal::currentBgSpr =
            ZaPi_BgSpriteOf(ZaPi_SkinData::getCurSkinConfig(ZaPi_SkinData::curThemeId).bgUrl);
    if (auto* image = gameObject().getComponent<eng::UiImage>())
        image->setSprite(ZaPi_GlobeVal::currentBgSpr);
}

void ZaPi_bg::onPress() {
    auto* panel = ZaPi_ThemeRight::instance.get();
    // A press only closes the panel, and only when it is out and at rest; during a slide it is
    // ignored.
    if (panel && panel->ZaPi_isShow && panel->ZaPi_canChange) panel->showTheme(false, {}, 0);
}
