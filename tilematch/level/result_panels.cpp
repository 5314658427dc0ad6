/*
 * Runs the win and fail panels, which share one course: onCreated hides the buttons and the
 * skeleton, onShow leads into an intro, and the end of that intro reveals the buttons one after
 * another. On the win panel Init must come before the stars light or a button pays, because it
 * sets the star count and gold that showFinish and getAward use. Payment goes through payout_,
 * which lets only one button pay, and the chosen next step waits for the coins or a time limit.
 * closing_ keeps a panel from being closed twice.
 */
#include "tilematch/level/result_panels.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/template_fields.h"
#include "framework/audio_mgr.h"
#include "framework/coin_ani_node.h"
#include "framework/coin_lable.h"
#include "framework/common_simple_tool.h"
#include "framework/global_value.h"
#include "framework/platform_services.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/play_links.h"
#include "tilematch/level/play_video.h"
#include "tilematch/level/star_bar_view.h"
#include "tilematch/shell/shell_links.h"

namespace {

constexpr float kShowPause = 0.5f;
constexpr float kStarStep = 0.3f;
constexpr float kSecondButton = 1.2f;
// Multiplied by the button's index: the fail panel's buttons come at 0, 1.7 and 3.4 s, while the
// win panel puts its second button at 1.2 s instead and keeps 3.4 s for the third.
constexpr float kButtonStep = 1.7f;
constexpr float kSpinSeconds = 4.5f;
constexpr float kReviewLift = 150;

void resultAdvert() {
    if (zapi_play::androidOutApk()) VoskarSDK_PlatformServices::get().showResultAd();
}

}  // namespace

// ---------------------------------------------------------------- one star

void ZaPi_gameEndStarItem::ShowStar() {
    if (auto* image = img.get()) image->color = eng::Color::white();
    if (auto* skeleton = ske.get()) {
        skeleton->clearTracks();
        skeleton->setAnimation(0, "animation", false);
    }
}

// ---------------------------------------------------------------- buttons

void ZaPi_ResultPanel::hideButtons(size_t from) {
    for (size_t i = from; i < btnShowArr.size(); ++i) {
        auto* button = btnShowArr[i].get();
        if (!button) continue;
        if (kindOf(i) == ZaPi_RevealKind::SCALE) {
            button->transform().setLocalScale({0, 0, 1});
        } else {
            auto* group = button->getOrAddComponent<eng::CanvasGroup>();
            group->alpha = 0;
            // Transparency alone would leave an unseen button open to presses; revealButton turns
            // this back on.
            group->interactable = false;
        }
    }
}

void ZaPi_ResultPanel::revealButton(size_t index, float delay, std::function<void()> revealed) {
    if (index >= btnShowArr.size() || !btnShowArr[index]) return;
    auto target = btnShowArr[index];
    eng::Tween tween;
    if (kindOf(index) == ZaPi_RevealKind::SCALE) {
        tween = eng::tweenScale(target, 1, 0.3f);
    } else {
        auto* group = target->getOrAddComponent<eng::CanvasGroup>();
        group->interactable = true;
        tween = eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1, 0.5f);
    }
    tween.setDelay(delay);
    // Bound to the panel, so a tween that ends after the panel is gone does not run the callback
    // on it.
    if (revealed) tween.onComplete(eng::bindTo(*this, std::move(revealed)));
}

// ---------------------------------------------------------------- the win

void ZaPi_succesPanel::onCreated() {
    resultAdvert();
    ZaPi_ResultPanel::onCreated();
    size_t first = 0;
    if (VoskarSDK_GlobalValue::isAudit && !btnShowArr.empty()) {
        // Review builds show no video: the first button goes and the others move up into its room.
        if (auto* video = btnShowArr[0].get()) video->setActive(false);
        for (size_t i = 1; i < btnShowArr.size(); ++i)
            if (auto* button = btnShowArr[i].get()) {
                auto at = button->transform().anchoredPosition();
                button->transform().setAnchoredPosition({at.x, at.y + kReviewLift});
            }
        first = 1;
    } else if (!btnShowArr.empty() && btnShowArr[0]) {
        btnShowArr[0]->setActive(true);
    }
    hideButtons(first);
    if (auto* skeleton = ske.get()) skeleton->transform().setLocalScale({0, 0, 1});
}

void ZaPi_succesPanel::Init() {
    zapi_play::sound("win");
    auto* bar = ZaPi_ProgreshDownManager::instance.get();
    // Without the star bar the win counts as 0 stars, which lights none and pays what winGold
    // gives for none.
    startNum = bar ? bar->starNum() : 0;
    gold = zapi::winGold(zapi_play::currentLevelInfo(), startNum);
    if (auto* label = lab_getGold.get()) label->setText(std::to_string(zapi::goldPaid(gold, 1)));
}

void ZaPi_succesPanel::onShow() {
    ZaPi_ResultPanel::onShow();
    invoke([this] { showFinish(); }, kShowPause);
}

void ZaPi_succesPanel::showFinish() {
    if (startNum > 0) lightStar(0, startNum);
    auto revealAll = [this] {
        // Must match the start index used in onCreated, or the switched-off video button would be
        // revealed.
        const size_t first = VoskarSDK_GlobalValue::isAudit ? 1 : 0;
        for (size_t i = first; i < btnShowArr.size(); ++i) {
            const float delay = i == 0 ? 0 : i == 1 ? kSecondButton : kButtonStep * static_cast<float>(i);
            std::function<void()> then;
            if (i == 0)
                then = [this] {
                    if (auto* pulse = btnAni.get()) pulse->StartBtnAni();
                };
            revealButton(i, delay, std::move(then));
        }
    };
    auto afterBurst = [this, revealAll] {
        if (auto* skeleton = ske.get()) skeleton->setAnimation(0, "animation1", true);
        if (awardCanvasGroup)
            eng::tweenFade(awardCanvasGroup, 1, 0.2f).onComplete(eng::bindTo(*this, revealAll));
        else
            revealAll();
    };
    if (auto* skeleton = ske.get()) {
        skeleton->transform().setLocalScale(eng::Vec3::one());
        skeleton->clearTracks();
        auto entry = skeleton->setAnimation(0, "animation0", false);
        // The track can end after the panel is destroyed, and afterBurst holds a bare pointer to
        // it, so the handle is tested first.
        entry->onComplete([owner = handleAs<ZaPi_succesPanel>(), afterBurst](eng::TrackEntry&) {
            if (owner) afterBurst();
        });
    } else {
        // With no skeleton there is no end event to wait for, and without this call the buttons
        // would stay hidden.
        afterBurst();
    }
    // Linear easing joins each turn to the next without a slow-down; the spin repeats without end,
    // one turn in 4.5 s.
    if (rotationImg)
        eng::tweenRotateBy(rotationImg, 360, kSpinSeconds).setEase(eng::Ease::Linear).setLoops(-1);
}

void ZaPi_succesPanel::lightStar(int index, int count) {
    // Ends the chain when more stars are asked for than the template has.
    if (index < 0 || index >= static_cast<int>(starArr.size())) return;
    if (auto* star = starArr[index].get()) {
        star->ShowStar();
        zapi_play::sound("star");
    }
    // Each star schedules the next: with count 3 they light at 0, 0.3 and 0.6 s, and index 2 stops
    // because 3 < 3 is false. An empty handle is skipped but still uses its step.
    if (index + 1 < count) invoke([this, index, count] { lightStar(index + 1, count); }, kStarStep);
}

void ZaPi_succesPanel::getAward(int multiplier, std::function<void()> then) {
    // A second press, or a video reward that arrives after another button paid, stops here and its
    // next step is dropped with it.
    if (payout_.paid()) return;
    payout_ = zapi::WinPayout(gold, zapi_shell::wallet());
    // Stored here, once: the flight only shows a payment already made.
    const auto coins = payout_.pay(multiplier);
    if (!coins) return;
    VoskarSDK_CoinLable* label = nullptr;
    if (auto* counter = goldTo.get())
        if (auto* amount = counter->find("Amount")) label = amount->getComponent<VoskarSDK_CoinLable>();
    // The wallet already holds the coins, so the counter keeps them back and lets them in as they
    // land.
    if (label) label->HoldBack(*coins);
    auto labelHandle = label ? label->handleAs<VoskarSDK_CoinLable>() : eng::Handle<VoskarSDK_CoinLable>{};
    // One shared step is reached from both the end of the flight and the timer below; whichever
    // comes first takes it and the other finds it empty.
    auto step = std::make_shared<std::function<void()>>(std::move(then));
    auto next = eng::bindTo(*this, [this, step] {
        if (!*step) return;
        // Emptied before the step is scheduled, so a second call in the 0.02 s before it runs
        // cannot schedule it again. A moved-from function may still hold something, hence the
        // explicit null.
        auto run = std::move(*step);
        *step = nullptr;
        invoke(std::move(run), 0.02f);
    });
    const int paid = *coins;
    if (goldFrom && goldTo) {
        VoskarSDK_CommonSimpleTool::ShowCoinAni(VoskarSDK_CoinAniNodeData(
            VoskarSDK_CoinAniNode::OverlayPositionOf(*goldFrom),
            VoskarSDK_CoinAniNode::OverlayPositionOf(*goldTo),
            [labelHandle, next] {
                if (auto* l = labelHandle.get()) l->HoldBack(0);
                next();
            },
            [labelHandle, paid](int landed) {
                if (auto* l = labelHandle.get()) l->Landed(paid, landed);
            }));
    }
    // Should the flight not finish (nothing to fly, a long frame), the flow goes on anyway.
    invoke([next] { next(); }, goldFrom && goldTo ? kFlightWait : 0);
}

void ZaPi_succesPanel::goNextLevel() {
    // Read before startLevel, which changes the level and map this answer is counted from.
    const auto next = zapi_play::nextLevel();
    if (next.level < 0) {
        zapi_play::jumpHome();
        return;
    }
    zapi_play::startLevel(next.level, next.mapID);
    if (!closing_) {
        closing_ = true;
        hideSelf();
    }
}

void ZaPi_succesPanel::buttonCallback(const std::string& customData) {
    if (customData == "nextLevel") {
        zapi_play::sound("ButtonClick");
        getAward(zapi::kWinMultiplier, [this] { goNextLevel(); });
    } else if (customData == "double") {
        if (ZaPi_btnShader::blocks(btnShader)) return;
        zapi_play::sound("ButtonClick");
        // Asked before the video, so no one watches it for a win already paid. getAward asks
        // again, since another button can pay while the video is on its way.
        if (hasGot()) return;
        auto countdown = btnShader;
        zapi_play::rewardedVideo(
            *this, "Pass", [this] { getAward(zapi::kVideoWinMultiplier, [this] { goNextLevel(); }); },
            [countdown] {
                if (auto* shader = countdown.get()) shader->ShowTimeDown();
            });
    } else if (customData == "returnHome") {
        zapi_play::sound("ButtonClick");
        getAward(zapi::kWinMultiplier, [] { zapi_play::jumpHome(); });
    }
}

// ---------------------------------------------------------------- the loss

void ZaPi_failPanel::start() {
    resultAdvert();
    zapi_play::sound("lose");
}

void ZaPi_failPanel::onCreated() {
    ZaPi_ResultPanel::onCreated();
    hideButtons(0);
    if (auto* skeleton = ske.get()) skeleton->transform().setLocalScale({0, 0, 1});
}

void ZaPi_failPanel::onShow() {
    ZaPi_ResultPanel::onShow();
    auto afterIntro = [this] {
        if (auto* particles = rain.get()) particles->play();
        zapi_play::sound("rain looped");
        if (auto* skeleton = ske.get()) skeleton->setAnimation(0, "animation1", true);
        for (size_t i = 0; i < btnShowArr.size(); ++i) revealButton(i, kButtonStep * static_cast<float>(i));
    };
    if (auto* skeleton = ske.get()) {
        skeleton->transform().setLocalScale(eng::Vec3::one());
        skeleton->clearTracks();
        skeleton->setAnimation(0, "animation0", false)
            ->onComplete([owner = handleAs<ZaPi_failPanel>(), afterIntro](eng::TrackEntry&) {
                if (owner) afterIntro();
            });
    } else {
        afterIntro();
    }
}

void ZaPi_failPanel::onDestroyed() {
    // The looped rain is played by the audio manager, not by the panel, and would go on after the
    // panel is gone.
    VoskarSDK_AudioMgr::GetInstance().StopAudio("rain looped");
    ZaPi_ResultPanel::onDestroyed();
}

void ZaPi_failPanel::ButtonClick(const std::string& eveName) {
    if (closing_) return;
    if (eveName == "reset") {
        zapi_play::sound("ButtonClick");
        // Set before the level restarts, so a revive reward that arrives late finds the panel
        // already closing.
        closing_ = true;
        zapi_play::startLevel(zapi_play::level(), zapi_play::mapID());
        hideSelf();
    } else if (eveName == "return") {
        zapi_play::sound("ButtonClick");
        zapi_play::jumpHome();
    } else if (eveName == "revive") {
        if (ZaPi_btnShader::blocks(btnShader)) return;
        zapi_play::sound("ButtonClick");
        auto countdown = btnShader;
        zapi_play::rewardedVideo(
            *this, "Revive",
            [this] {
                // The answer can come after a replay was chosen, and the closing_ test then keeps
                // revive from touching the fresh level. When revive answers false the panel stays
                // open with closing_ unset, so the other buttons still work.
                if (closing_ || !zapi_play::revive()) return;
                closing_ = true;
                hideSelf();
            },
            [countdown] {
                if (auto* shader = countdown.get()) shader->ShowTimeDown();
            });
    }
}

// ---------------------------------------------------------------- registration

void ZaPi_DefineResultPanels() {
    // The strings are the names by which templates reach these members, so renaming one breaks the
    // templates that use it.
    eng::defineComponent<ZaPi_gameEndStarItem>("ZaPi_gameEndStarItem")
        .field("ske", &ZaPi_gameEndStarItem::ske)
        .field("img", &ZaPi_gameEndStarItem::img);
    auto win = eng::defineComponent<ZaPi_succesPanel>("ZaPi_succesPanel");
    VoskarSDK_BasePanelFields(win);
    // These two members are declared in the shared base, so member<> passes them on as fields of
    // the derived type being defined.
    win.field("btnShowArr", eng::ui_fields::member<ZaPi_succesPanel>(&ZaPi_ResultPanel::btnShowArr))
        .field("ske", eng::ui_fields::member<ZaPi_succesPanel>(&ZaPi_ResultPanel::ske))
        .field("btnAni", &ZaPi_succesPanel::btnAni)
        .field("btnShader", &ZaPi_succesPanel::btnShader)
        .field("lab_getGold", &ZaPi_succesPanel::lab_getGold)
        .field("goldFrom", &ZaPi_succesPanel::goldFrom)
        .field("goldTo", &ZaPi_succesPanel::goldTo)
        .field("rotationImg", &ZaPi_succesPanel::rotationImg)
        .field("starArr", &ZaPi_succesPanel::starArr)
        .field("awardCanvasGroup", &ZaPi_succesPanel::awardCanvasGroup)
        .method("buttonCallback", &ZaPi_succesPanel::buttonCallback);
    auto fail = eng::defineComponent<ZaPi_failPanel>("ZaPi_failPanel");
    VoskarSDK_BasePanelFields(fail);
    fail.field("btnShowArr", eng::ui_fields::member<ZaPi_failPanel>(&ZaPi_ResultPanel::btnShowArr))
        .field("ske", eng::ui_fields::member<ZaPi_failPanel>(&ZaPi_ResultPanel::ske))
        .field("rain", &ZaPi_failPanel::rain)
        .field("btnShader", &ZaPi_failPanel::btnShader)
        .method("ButtonClick", &ZaPi_failPanel::ButtonClick);
}
