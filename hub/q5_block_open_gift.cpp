/*
 * Runs the gift box from its flight out of the offering screen to its fade and destruction.
 * start() pauses the classic game and chains the flight, the opening animation and a timer that
 * calls showAward() and reveals the buttons. Both ways out end in getClick(), where taken_ lets
 * one call through; the video path sets mult to 2 first. Prop awards are granted there unless
 * awardsStored is set, and coins are left to closeAction. Delayed callbacks hold handles and look
 * the object up again, because the box can be gone by then.
 */
#include "hub/q5_block_open_gift.h"

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/other_tool.h"
#include "framework/timer.h"
#include "hub/block_mode_links.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/q5_block_global.h"

void Q5_BLOCK_OpenGift::start() {
    pause_ = eng::ModalStack::get().holdPause(Q5_BLOCK_ModeLinks::kClassicPauseReason);
    Q5_BLOCK_ModeLinks::classicPause = true;
    if (auto* b = btnGet.get()) b->setActive(false);
    if (auto* b = btnVideo.get()) b->setActive(false);
    // A box set by the opener wins; otherwise the box at the top of the screen is tried, then the
    // one on the sign page. With none found the box still opens, just without a starting place.
    if (!boxUI) {
        if (auto* box = world().find("Canvas/top/pro/box"))
            boxUI = box->handle();
        else if (auto* sign = world().find("Canvas/signPage/box"))
            boxUI = sign->handle();
    }
    auto* ske = giftAnima.get();
    if (ske) {
        auto& t = ske->transform();
        // The animation starts small and on top of the screen's own box, which is hidden below, so
        // that box seems to fly to the middle. getClick() shows the box again.
        t.setLocalScale({0.23f, 0.23f, 0.23f});
        if (auto* box = boxUI.get())
            t.setLocalPosition(VoskarSDK_OtherTool::relativeOtherPo(*box, ske->gameObject(), {0, 0, 0}));
    }
    if (auto* m = mask.get()) m->alpha = 0;
    if (auto* box = boxUI.get()) box->setActive(false);
    auto seq = eng::sequence().setTarget(gameObject().handle());
    if (ske) {
        auto h = ske->gameObject().handle();
        seq.append(eng::tweenLocalMove(h, {0, 100, 0}, 0.5f))
            .join(eng::tweenScale(h, eng::Vec3{1, 1, 0}, 0.5f));
    } else {
        // Without an animation an equal wait takes its place, so the mask still has a step to run
        // beside and the completion still comes after 0.5 s.
        seq.appendInterval(0.5f);
    }
    if (mask) seq.join(eng::tweenFade(mask, 0.6f, 0.5f));
    eng::Handle<Q5_BLOCK_OpenGift> self = handleAs<Q5_BLOCK_OpenGift>();
    seq.onComplete([self] {
        auto* gift = self.get();
        if (!gift) return;
        if (auto* anim = gift->giftAnima.get()) {
            anim->setAnimation(0, "open1", false);
            anim->addAnimation(0, "open2", false);
            anim->addAnimation(0, "open3", true);
        }
        // The awards and buttons come 0.6 s into the opening animation, about 1.1 s after start().
        // The timer is tied to the box object, and the handle is checked again as well.
        VoskarSDKTimer::Once(
            0.6f,
            [self] {
                auto* g = self.get();
                if (!g) return;
                g->showAward();
                if (auto* b = g->btnGet.get()) b->setActive(true);
                if (auto* b = g->btnVideo.get()) b->setActive(true);
            },
            &gift->gameObject());
    });
    hub_services::showSpotByOther();
}

void Q5_BLOCK_OpenGift::fixedUpdate() {
    // Repeated at each fixed step, so a sibling added later does not stay drawn over the box.
    transform().setAsLastSibling();
}

void Q5_BLOCK_OpenGift::onDestroy() {
    // Counted: a block dialog still open under the box keeps the game paused.
    pause_.reset();
    // The box's own hold must be released before this query; otherwise it would count itself and
    // leave the flag true.
    Q5_BLOCK_ModeLinks::classicPause = eng::ModalStack::get().paused(Q5_BLOCK_ModeLinks::kClassicPauseReason);
}

int Q5_BLOCK_OpenGift::coinTotal() const {
    int total = 0;
    for (const auto& a : award) {
        // Props are skipped. With mult 2, coin awards of 50 and 30 plus one prop give 160.
        if (a.type == 1) total += a.value * mult;
    }
    return total;
}

eng::GameObject* Q5_BLOCK_OpenGift::getAwardItem(const starGoalItemAward& a) {
    auto* pattern = awardItem.get();
    if (!pattern) return nullptr;
    eng::GameObject* copy = world().clone(pattern, &gameObject());
    if (!copy) return nullptr;
    copy->setName("awardCopy");
    copy->setActive(true);
    // The index follows the order of iconsf. An unknown key gets iconsf.size(), which is out of
    // range on purpose: it logs, and the copy keeps the pattern's own picture.
    size_t icon = a.key == "coin" ? 0 : a.key == "singleCube" ? 1 : a.key == "rotateCube" ? 2 : iconsf.size();
    if (icon >= iconsf.size()) eng::logWarn("gift award \"", a.key, "\" has no picture");
    if (auto* image = copy->find("Image"); image && icon < iconsf.size()) {
        if (auto* ui = image->getComponent<eng::UiImage>()) ui->setSprite(iconsf[icon]);
    }
    if (auto* text = copy->find("Text")) {
        if (auto* label = text->getComponent<eng::Text>())
            label->setText(std::string("x").append(std::to_string(a.value)));
    }
    return copy;
}

void Q5_BLOCK_OpenGift::showAward() {
    auto* self = &gameObject();
    VoskarSDKTimer::Once(
        0.07f, [] { hub_services::playEffect("bonus"); }, self);
    VoskarSDKTimer::Once(
        0.5f, [] { hub_services::playEffect("box_show"); }, self);
    int n = static_cast<int>(award.size());
    eng::Vec3 origin = giftAnima.get() ? giftAnima.get()->transform().localPosition() : eng::Vec3{0, 100, 0};
    for (int i = 0; i < n; ++i) {
        eng::GameObject* item = getAwardItem(award[static_cast<size_t>(i)]);
        if (!item) continue;
        item->transform().setLocalScale({0, 0, 0});
        item->transform().setLocalPosition(origin);
        auto h = item->handle();
        // Spreads the items 100 apart around the centre: three items get -100, 0 and 100, two get
        // -50 and 50.
        float dx = static_cast<float>((1 - n) * 50 + i * 100);
        auto bob = eng::sequence()
                       .append(eng::tweenLocalMoveBy(h, {0, -20, 0}, 0.8f).setEase(eng::Ease::InOutSine))
                       .append(eng::tweenLocalMoveBy(h, {0, 20, 0}, 0.8f).setEase(eng::Ease::InOutSine));
        bob.setLoops(-1).setTarget(h);
        // Held until the rise ends, because both tweens move the same item by relative steps and
        // would mix if they ran together.
        bob.pause();
        eng::sequence()
            .setTarget(h)
            .append(eng::tweenLocalMoveBy(h, {dx, 240, 0}, 0.3f).setEase(eng::Ease::OutSine))
            .join(eng::tweenScaleBy(h, {0.65f, 0.65f, 0}, 0.3f).setEase(eng::Ease::OutSine))
            .onComplete([bob]() mutable { bob.play(); });
    }
}

void Q5_BLOCK_OpenGift::getClick() {
    if (taken_) return;
    taken_ = true;
    hub_services::playEffect("btn");
    if (auto* b = btnGet.get()) b->setActive(false);
    if (auto* b = btnVideo.get()) b->setActive(false);
    // Skipped when the opener has stored the awards, or the props would be granted twice. Coins
    // are not handled here in either case.
    if (!awardsStored)
        for (const auto& a : award) {
            if (a.type == 2) Q5_BLOCK_Global::getPropNumByKey(a.key, a.value * mult);
        }
    auto* group = gameObject().getOrAddComponent<eng::CanvasGroup>();
    if (closeAction) {
        // Moved out and cleared before the call, so the action runs once at most. It must run
        // after mult is final, since coinTotal() reads it, and before the fade destroys the box.
        auto act = std::move(closeAction);
        closeAction = nullptr;
        act(*this);
    }
    auto h = gameObject().handle();
    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0, 0.3f).onComplete([h] {
        if (auto* done = h.get()) done->world().destroy(done);
    });
    if (auto* box = boxUI.get()) box->setActive(true);
    if (auto* ske = giftAnima.get()) {
        ske->setTimeScale(3);
        ske->setAnimation(0, "xiaoshi", false);
    }
}

void Q5_BLOCK_OpenGift::videoClick(const std::string& target) {
    hub_services::playEffect("btn");
    if (taken_) return;
    // An empty target means the standard video button; another name is searched for below the box.
    // An active cover on the button blocks the request, and the second callback below is what
    // switches it on.
    eng::GameObject* button = target.empty() ? btnVideo.get() : gameObject().find(target);
    eng::GameObject* cover = button ? button->find("videoBtnMask") : nullptr;
    if (cover && cover->activeSelf()) return;
    hub_services::eventGameDot("video_openGift_show");
    eng::Handle<Q5_BLOCK_OpenGift> self = handleAs<Q5_BLOCK_OpenGift>();
    eng::Handle<eng::GameObject> coverHandle = cover ? cover->handle() : eng::Handle<eng::GameObject>{};
    hub_services::lookVideo(
        *this,
        [self] {
            auto* gift = self.get();
            // While the video ran the player may have taken the plain award or the box may have
            // been destroyed; neither may be paid again.
            if (!gift || gift->taken_) return;
            // The doubled part is stored before the box plays it out.
            if (gift->awardsStored) storeGiftAwards(gift->award);
            // Must be set before getClick(), which multiplies the props by it and runs the close
            // action that reads it.
            gift->mult = 2;
            gift->getClick();
            hub_services::eventGameDot("video_openGift_finish");
        },
        [coverHandle] {
            if (auto* c = coverHandle.get()) c->setActive(true);
        });
}

// Stores the plain amounts without any multiplier, so doubling an already stored gift means
// calling this a second time.
void storeGiftAwards(const std::vector<starGoalItemAward>& awards) {
    hub_payout::store(hub_payout::grantOf(awards));
}

// awardsStored keeps its default of false here, so getClick() grants any props and the close
// action pays the coins. The target is looked up by path at closing time, so it need not exist
// when the box opens.
void openPaidGift(std::vector<starGoalItemAward> awards, std::string coinTargetPath,
                  std::function<void()> afterClose) {
    Q5_BLOCK_Global::showUiPrefabCommon(
        "openGift", true, [awards = std::move(awards), coinTargetPath, afterClose](eng::GameObject& dialog) {
            auto* gift = dialog.getComponent<Q5_BLOCK_OpenGift>();
            if (!gift) return;
            gift->award = awards;
            gift->closeAction = [coinTargetPath, afterClose](Q5_BLOCK_OpenGift& box) {
                int coins = box.coinTotal();
                eng::GameObject* to = box.world().find(coinTargetPath);
                hub_payout::payCoins(coins, &box.gameObject(), to, afterClose);
            };
        });
}
