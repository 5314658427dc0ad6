/*
 * Draws and animates the displays and buttons round the board by looking up child objects by path
 * when needed, so a layout that lacks a part mostly just goes without it. The star goal runs from
 * the mode's record through the current goal to the bar fill; once it is full, opening the gift
 * stores the awards, moves the goal on, redraws, and only then shows the dialog. The magnet code
 * combines the prop count, the time of last use and a flag saying whether it can act now. Dialogs,
 * videos and tweens finish later, so their callbacks hold handles and check them before touching
 * an object.
 */
#include "blockmodes/classic/block_tray_hud.h"

#include <algorithm>
#include <chrono>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_i18n.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kit/rules/star_box.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_open_gift.h"

namespace {

// The bar star's travel in local units, centred on zero: the star runs from -260 when empty to 260
// when full.
constexpr float kBarWidth = 520;

}  // namespace

// Whole seconds of the system clock, which still compare correctly with a time kept from an
// earlier run; magnetTime has to be on this same clock.
int64_t BlockTrayHud::nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

eng::GameObject* BlockTrayHud::node(const std::string& path) const {
    return gameObject().find(path);
}

// Does nothing when the path leads nowhere or the object has no Text, so callers may set labels a
// layout lacks.
void BlockTrayHud::setLabel(const std::string& path, const std::string& text) {
    if (auto* object = node(path))
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

// With no steps loaded this returns a default goal of six stars and no awards, so callers always
// get a valid reference. Otherwise the reference points into starGoalConfig and must not be kept
// across a reload of it. A negative cycle counts as 0.
const ClassicStarGoal& BlockTrayHud::currentGoal() const {
    static const ClassicStarGoal fallback;
    if (starGoalConfig.empty()) return fallback;
    const auto record = goalStarRecord();
    return starGoalConfig[static_cast<size_t>(
        *kit::starBoxStep(std::max(0, record[0]), static_cast<int>(starGoalConfig.size())))];
}

void BlockTrayHud::updateStarPro(bool anima) {
    const auto record = goalStarRecord();
    const ClassicStarGoal& goal = currentGoal();
    const float rate = kit::starBoxFill(record[1], goal.starNum);
    const float duration = anima ? 0.3f : 0.0f;
    if (auto* bar = node("top/pro/bar"))
        if (auto* image = bar->getComponent<eng::UiImage>()) {
            if (duration > 0)
                eng::tweenFillAmount(image->handleAs<eng::UiImage>(), rate, duration);
            else
                image->fill.amount = rate;
        }
    if (auto* star = node("top/pro/barStar")) {
        star->setActive(rate < 1);
        // A fill of 0.5 gives 0.5 * 520 - 260 = 0, the middle of the bar.
        const float x = rate * kBarWidth - kBarWidth / 2;
        if (duration > 0)
            eng::tweenLocalMoveX(star->handle(), x, duration);
        else
            star->transform().setLocalPosition({x, 0, 0});
    }
    // The count stops at the goal: 8 stars towards 6 read "6/6".
    setLabel("top/pro/count", eng::cat(std::min(record[1], goal.starNum), "/", goal.starNum));
    if (auto* box = node("top/pro/box")) {
        // The pulse loops forever, so the previous one is killed by its id before another may
        // start; otherwise each redraw at a full bar would stack one more. The kill can leave the
        // box in mid-pulse, hence the scale reset.
        eng::killTweens(eng::cat("tween", box->instanceId()));
        box->transform().setLocalScale({1, 1, 1});
        if (rate >= 1) {
            eng::sequence()
                .append(eng::tweenScale(box->handle(), 1.1f, 0.6f))
                .append(eng::tweenScale(box->handle(), 1.0f, 0.6f))
                .setLoops(-1)
                .setId(eng::cat("tween", box->instanceId()))
                .setTarget(box->handle());
        }
        if (auto* light = box->find("light")) light->setActive(kit::starBoxFull(record[1], goal.starNum));
    }
    // Holds the new fill at once, even while the bar is still moving towards it; dealing a tray
    // reads this value.
    proStarRate = rate;
}

bool BlockTrayHud::checkOpenGift() const {
    return kit::starBoxFull(goalStarRecord()[1], currentGoal().starNum);
}

void BlockTrayHud::giftBoxClick() {
    classic_sound::play("btn");
    giftBoxOpen();
}

// False means the goal is reached and the box may open. True also covers a missing tip and one
// already on show, which is left to finish rather than restarted.
bool BlockTrayHud::showGiftTipUntilFull() {
    if (checkOpenGift()) return false;
    eng::GameObject* tip = node("top/pro/box/tip");
    if (!tip || tip->activeSelf()) return true;
    tip->setActive(true);
    tip->transform().setLocalScale({1, 0, 1});
    auto handle = tip->handle();
    eng::sequence()
        .append(eng::tweenScaleY(handle, 1, 0.2f))
        .appendInterval(2)
        .append(eng::tweenScaleY(handle, 0, 0.2f))
        .appendCallback([handle] {
            if (handle) handle->setActive(false);
        })
        .setTarget(handle);
    return true;
}

void BlockTrayHud::openStarGift() {
    // Copied before nextGoalCycle(), because currentGoal() follows the record and would then name
    // the next goal's awards.
    std::vector<starGoalItemAward> awards;
    for (const auto& award : currentGoal().award) awards.push_back({award.value, award.key, award.type});
    storeGiftAwards(awards);
    nextGoalCycle();
    updateStarPro(false);
    updateProp();
    eng::Handle<BlockTrayHud> self = handleAs<BlockTrayHud>();
    Q5_BLOCK_Global::showUiPrefabCommon("openGift", true, [awards, self](eng::GameObject& dialog) {
        auto* gift = dialog.getComponent<Q5_BLOCK_OpenGift>();
        if (!gift) return;
        // Pausing waits until the dialog is there and has its gift component, since only that
        // component's closeAction lifts the pause again.
        if (auto* hud = self.get()) hud->setPaused(true);
        gift->award = awards;
        gift->awardsStored = true;
        gift->closeAction = [self](Q5_BLOCK_OpenGift& box) {
            auto* hud = self.get();
            if (!hud) return;
            hud->setPaused(false);
            hub_payout::flyPaidCoins(box.coinTotal(), &box.gameObject(), nullptr);
            hud->flyGiftAward(box);
        };
    });
}

void BlockTrayHud::flyGiftAward(Q5_BLOCK_OpenGift& box) {
    eng::GameObject* icon = node("btnRotate/icon");
    eng::GameObject* from = box.gameObject().find("awardCopy/Image");
    // Read now because the box may be gone when the icon lands 0.8 s later.
    const int mult = box.mult;
    eng::Handle<BlockTrayHud> self = handleAs<BlockTrayHud>();
    auto arrive = [self, mult] {
        auto* hud = self.get();
        if (!hud) return;
        hud->reduceLabAnima("btnRotate", mult);
        hud->updateProp();
    };
    eng::GameObject* copy = icon ? world().clone(icon, &gameObject()) : nullptr;
    // Without an icon or a starting point there is no flight, but the pop-up and the counts still
    // update at once.
    if (!copy || !from) {
        if (copy) world().destroy(copy);
        arrive();
        return;
    }
    copy->transform().setPosition(from->transform().position());
    copy->transform().setLocalScale({2, 2, 1});
    copy->transform().setAsLastSibling();
    // The copy is a child of the HUD object, so the icon's world position is converted into that
    // object's local space for the local move.
    const eng::Vec3 target = gameObject().transform().inverseTransformPoint(icon->transform().position());
    auto handle = copy->handle();
    eng::tweenLocalMove(handle, target, 0.8f).onComplete([handle, arrive] {
        if (auto* done = handle.get()) done->world().destroy(done);
        arrive();
    });
    eng::tweenScale(handle, 1.0f, 0.8f);
}

// Redraws the button in one of two states. Cooled down, it shows the video mark when no magnet is
// left and one could act, and dims when none could act. Cooling down, it shows the mask instead
// and stays undimmed.
void BlockTrayHud::updatemagnet() {
    const int count = propCount("magnet", 0);
    const int64_t now = nowSeconds();
    const int64_t elapsed = now - magnetTime;
    eng::GameObject* button = node("btnMagnet");
    if (!button) return;
    eng::GameObject* mask = button->find("magnetMask");
    eng::GameObject* video = button->find("video");
    auto* group = button->getComponent<eng::CanvasGroup>();
    if (group) group->alpha = 1;
    if (magnetCooled(now)) {
        if (mask) mask->setActive(false);
        if (video) video->setActive(count == 0 && magnetIsCan);
        if (!magnetIsCan && group) group->alpha = 0.45f;
    } else {
        if (video) video->setActive(false);
        if (mask) {
            mask->setActive(true);
            if (auto* image = mask->getComponent<eng::UiImage>()) {
                // The mask starts at the fill of one second ago and shrinks to the present one
                // over a second, so calls a second apart join into a smooth sweep. At 3 s elapsed
                // of 8 it goes from 1 - 2/8 = 0.75 to 1 - 3/8 = 0.625.
                image->fill.amount = 1 - static_cast<float>(elapsed - 1) / magnetCoolTime;
                eng::tweenFillAmount(image->handleAs<eng::UiImage>(),
                                     1 - static_cast<float>(elapsed) / magnetCoolTime, 1);
            }
        }
    }
    if (auto* num = button->find("num")) num->setActive(count > 0);
    setLabel("btnMagnet/num/label", std::to_string(count));
}

// True only allows the use: no magnet is taken and no cool-down started here. A magnet that is
// cooling or could not act is refused before any video is offered.
bool BlockTrayHud::checkCanUseMagnet() {
    if (!magnetCooled(nowSeconds())) return false;
    if (!magnetIsCan) return false;
    if (propCount("magnet", 0) > 0) return true;
    // Without a magnet the button offers one for a rewarded video; the player taps again to use it.
    const std::string event = magnetVideoEvent();
    hub_services::eventGameDot(event + "_show");
    auto self = gameObject().handle();
    hub_services::lookVideo(*this,
                            [this, self, event] {
                                // The callback works through `this`, which is valid only while the
                                // HUD's object lives. The magnet is added before updatemagnet() so
                                // that the redraw shows the new count.
                                if (!self) return;
                                propCount("magnet", 1);
                                reduceLabAnima("btnMagnet", 1);
                                hub_services::eventGameDot(event + "_finish");
                                updatemagnet();
                            },
                            {});
    return false;
}

void BlockTrayHud::CameraShake() {
    if (auto* stage = node("stage")) {
        auto handle = stage->handle();
        // Two relative moves that cancel out, so the board ends where it began and shakes that
        // overlap do not leave it shifted.
        eng::sequence()
            .append(eng::tweenBlendLocalMoveBy(handle, {0, -5, 0}, 0.03f))
            .append(eng::tweenBlendLocalMoveBy(handle, {0, 5, 0}, 0.03f))
            .setTarget(handle);
    }
}

// `call` runs once the mask has faded in, held and faded out, 1 + 0.8 + 0.5 = 2.3 s later, or
// immediately when there is no mask to show. An empty `descKey` leaves the label's text as it is.
void BlockTrayHud::showOverMask(std::function<void()> call, const std::string& descKey) {
    eng::GameObject* mask = node("overMask");
    auto* group = mask ? mask->getComponent<eng::CanvasGroup>() : nullptr;
    if (!mask || !group) {
        if (call) call();
        return;
    }
    mask->setActive(true);
    mask->transform().setAsLastSibling();
    group->alpha = 0;
    if (!descKey.empty()) setLabel("overMask/label", Q5_BNormal_i18nMgr::getLabel(descKey, {}));
    auto handle = group->handleAs<eng::CanvasGroup>();
    auto object = mask->handle();
    eng::sequence()
        .append(eng::tweenFade(handle, 1.0f, 1.0f))
        .appendInterval(0.8f)
        .append(eng::tweenFade(handle, 0.0f, 0.5f))
        .appendCallback([call = std::move(call), object] {
            if (call) call();
            if (object) object->setActive(false);
        })
        .setTarget(object);
}

void BlockTrayHud::reduceLabAnima(const std::string& button, int num) {
    eng::GameObject* label = node(button + "/addText");
    if (!label) return;
    auto* text = label->getComponent<eng::Text>();
    if (!text) return;
    text->setText(num < 0 ? std::to_string(num) : eng::cat("+", num));
    label->setActive(true);
    // Position, scale and alpha are reset because the moves below are relative: the label rises
    // from 40 to 100, waits, then drifts to 120 as it fades. Without the reset every pop-up would
    // start higher than the last.
    label->transform().setLocalPosition({0, 40, 0});
    label->transform().setLocalScale({0, 0, 1});
    text->color.a = 0;
    auto handle = label->handle();
    auto textHandle = text->handleAs<eng::Text>();
    eng::sequence()
        .append(eng::tweenScale(handle, 1.0f, 0.1f))
        .join(eng::tweenFade(textHandle, 1.0f, 0.1f))
        .join(eng::tweenLocalMoveBy(handle, {0, 60, 0}, 0.1f))
        .appendInterval(0.6f)
        .append(eng::tweenLocalMoveBy(handle, {0, 20, 0}, 0.5f))
        .join(eng::tweenFade(textHandle, 0.0f, 0.5f))
        .appendCallback([handle] {
            if (handle) handle->setActive(false);
        })
        .setTarget(handle);
}

void BlockTrayHud::fadeTutorialParts(std::initializer_list<const char*> paths, bool show) {
    for (const char* path : paths) {
        eng::GameObject* object = node(path);
        if (!object) continue;
        auto* group = object->getOrAddComponent<eng::CanvasGroup>();
        // Activated before the fade in, or nothing would be seen; when hiding, the object is
        // switched off only after its fade has ended.
        if (show) object->setActive(true);
        auto handle = object->handle();
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), show ? 1.0f : 0.0f, 0.3f)
            .onComplete([handle, show] {
                if (handle && !show) handle->setActive(false);
            });
    }
    // These three follow `show` whatever `paths` holds: skip button and tip appear only in the
    // tutorial layout, and the tray slides between x = 0 there and -84.4 in normal play.
    if (auto* skip = node("top/skip")) skip->setActive(!show);
    if (auto* tip = node("guideTip")) tip->setActive(!show);
    if (auto* tray = node("basketBox")) eng::tweenLocalMoveX(tray->handle(), show ? -84.4f : 0.0f, 0.3f);
}

// Any other type, "basket" included, gets the line about clearing.
void BlockTrayHud::showGuideTip(const std::string& stepType) {
    const char* key = stepType == "pliers"   ? "guide_pliers"
                      : stepType == "rotate" ? "guide_rotate"
                      : stepType == "jewel"  ? "guide_jewel"
                                             : "guide_clear";
    setLabel("guideTip", Q5_BNormal_i18nMgr::getLabel(key, {}));
}

void BlockTrayHud::showTopMask(bool show) {
    if (auto* mask = node("topMask")) mask->setActive(show);
}

void BlockTrayHud::setRotateLook(bool on) {
    if (auto* button = node("btnRotate"))
        if (auto* image = button->getComponent<eng::UiImage>())
            image->setSprite(on ? "classic_prop_button_on" : "classic_prop_button");
    if (auto* light = node("btnRotate/light")) light->setActive(on);
    // Each call adds a half turn whatever `on` is, so switching on and off again brings the icon
    // full circle.
    if (auto* icon = node("btnRotate/icon")) eng::tweenBlendRotateBy(icon->handle(), -180, 0.6f);
}
