/*
 * Steps a star clock every frame and turns its state into a fill, a time label and star icons that
 * fade in or out. The manager owns the zapi::StarBar; tripleCleared, addRange and setOpenStatue
 * change that clock without drawing anything. update compares the star count before and after its
 * own step and lets the icons play the difference, while reset puts them back directly.
 */
#include "tilematch/level/star_bar_view.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/template_fields.h"
#include "framework/audio_mgr.h"

// ---------------------------------------------------------------- ZaPi_GameStarItem

void ZaPi_GameStarItem::init() {
    if (auto* image = img.get()) {
        // Ends a fade still running, which would otherwise go on changing the alpha set below.
        eng::killTweensOf(*image);
        image->color.a = 1;
    }
}

void ZaPi_GameStarItem::showStar() {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio("showStar");
    if (auto* particles = show.get()) particles->play();
    if (auto* image = img.get()) {
        eng::killTweensOf(*image);
        eng::tweenFade(img, 1, 1);
    }
}

void ZaPi_GameStarItem::hideStar() {
    if (auto* particles = hide.get()) particles->play();
    if (auto* image = img.get()) {
        // Stops a showStar fade that has not finished, so that two tweens do not pull the same
        // alpha in opposite directions.
        eng::killTweensOf(*image);
        eng::tweenFade(img, 0, 1);
    }
}

void ZaPi_GameStarItem::buttonCallback(const std::string& customData) {
    if (customData != "cut") return;
    if (auto* image = img.get()) image->color.a = 0;
}

// ---------------------------------------------------------------- ZaPi_ProgreshDownManager

void ZaPi_ProgreshDownManager::awake() {
    instance = handleAs<ZaPi_ProgreshDownManager>();
    // Built again here because totleTime is a registered field, whose value may differ from the
    // one the member started with.
    bar_ = zapi::StarBar(totleTime);
    showClock();
}

void ZaPi_ProgreshDownManager::onDestroy() {
    // A newer manager may have registered itself already; its handle must survive the end of the
    // old one.
    if (instance.get() == this) instance = {};
}

ZaPi_GameStarItem* ZaPi_ProgreshDownManager::star(int index) const {
    auto* parent = starPa.get();
    // Gives null for a lost parent, a negative index or one past the last child. The child may
    // also lack the component, so callers test the result.
    if (!parent || index < 0 || static_cast<size_t>(index) >= parent->transform().childCount())
        return nullptr;
    return parent->transform()
        .child(static_cast<size_t>(index))
        ->gameObject()
        .getComponent<ZaPi_GameStarItem>();
}

void ZaPi_ProgreshDownManager::reset() {
    bar_.reset();
    for (int i = 0; i < 3; ++i)
        if (auto* item = star(i)) item->init();
    showClock();
}

void ZaPi_ProgreshDownManager::setOpenStatue(bool isOpen) {
    bar_.setOpen(isOpen);
}

void ZaPi_ProgreshDownManager::addRange(float amount) {
    bar_.addRange(amount);
}

void ZaPi_ProgreshDownManager::tripleCleared() {
    bar_.tripleCleared();
}

void ZaPi_ProgreshDownManager::update() {
    const int before = bar_.stars();
    bar_.step(world().time().deltaTime);
    const int after = bar_.stars();
    // Each star between the old and the new count changes (one per check in play).
    for (int s = before; s < after; ++s)
        if (auto* item = star(s)) item->showStar();
    // Stars go from the highest down: from 3 to 1, s is 3 and then 2, which hides children 2 and 1
    // and leaves child 0.
    for (int s = before; s > after; --s)
        if (auto* item = star(s - 1)) item->hideStar();
    showClock();
}

void ZaPi_ProgreshDownManager::showClock() {
    if (auto* image = slider.get()) image->fill.amount = bar_.fill();
    auto* label = lab_time.get();
    if (!label) return;
    // Rounded up, so 0:00 appears only when nothing is left: 0.2 seconds still shows 0:01, and
    // 75.2 shows 1:16.
    const int seconds = static_cast<int>(std::ceil(bar_.secondsLeft()));
    // The text is set only when the whole second changes; the starting value -1 lets the first
    // call through.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    label->setText(text);
}

void ZaPi_DefineStarBar() {
    eng::defineComponent<ZaPi_GameStarItem>("ZaPi_GameStarItem")
        .field("img", &ZaPi_GameStarItem::img)
        .field("show", &ZaPi_GameStarItem::show)
        .field("hide", &ZaPi_GameStarItem::hide)
        .method("buttonCallback", &ZaPi_GameStarItem::buttonCallback);
    eng::defineComponent<ZaPi_ProgreshDownManager>("ZaPi_ProgreshDownManager")
        .field("starPa", &ZaPi_ProgreshDownManager::starPa)
        .field("slider", &ZaPi_ProgreshDownManager::slider)
        .field("lab_time", &ZaPi_ProgreshDownManager::lab_time)
        .field("totleTime", &ZaPi_ProgreshDownManager::totleTime);
}
