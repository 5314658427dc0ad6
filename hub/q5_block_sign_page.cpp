/*
 * Builds a month calendar of challenge days, lets an open day be chosen and played in another
 * scene, and settles a won round when the page starts again. start settles first and builds the
 * cells second, so the first drawing already sees the stored win. The round travels between scenes
 * in the static fields of Q5_BLOCK_TargetChallenge, while the won marks are read and written
 * through Q5_BLOCK_Global. Each cell carries its day number as its object name, and updatePanel
 * and dayItemClick read the day back from that name.
 */
#include "hub/q5_block_sign_page.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/timer.h"
#include "hub/block_mode_links.h"
#include "hub/hub_payout.h"
#include "hub/hub_prefs.h"
#include "hub/hub_services.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_open_gift.h"

int Q5_BLOCK_SignPage::getFirstAndLastTime(int year, int month) {
    // 1970-01-01 was a Thursday (4).
    auto days = eng::daysFromCivil(year, month, 1);
    // The result is the weekday of the first of the month, 0 for Sunday to 6 for Saturday;
    // initPanel uses it as the number of blank places before day 1. The + 7 keeps the sum positive
    // for dates before 1970. For March 2024 days is 19783 with remainder 1, and (1 + 7 + 4) % 7
    // gives 5, a Friday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

// Seven columns 120 apart, with rows going down by 120: index 0 lies at (75, -120) and index 8 at
// (195, -240).
eng::Vec2 Q5_BLOCK_SignPage::getDayPo(int index) {
    return {static_cast<float>((index % 7) * 120 + 75), -120.0f * static_cast<float>(index / 7 + 1)};
}

void Q5_BLOCK_SignPage::start() {
    settleChallenge();
    initPanel();
}

void Q5_BLOCK_SignPage::settleChallenge() {
    auto& state = Q5_BLOCK_TargetChallenge::TargetChallenge;
    // A round with cur below total is not won: nothing is marked or paid, and the challenge fields
    // keep their values.
    if (!Q5_BLOCK_TargetChallenge::ChallengeMode || state.cur < state.total) return;
    auto levels = Q5_BLOCK_Global::getChallengeLevels();
    std::string day = std::to_string(Q5_BLOCK_TargetChallenge::curChallDay);
    // entry points into the local copy levels, so the mark set on it reaches the store only
    // through setChallengeLevels.
    auto* entry = hubFind(levels, day);
    // A challenge won after its month ended marks and pays the new month's day of the same number (the
    // map read above is already the new month's); a month without that day has nothing to mark.
    if (!entry) eng::logInfo("challenge day ", day, " is not a day of this month; nothing to mark");
    if (entry && !entry->isGet) {
        // The win and its coins are stored before the gift plays, so quitting now loses nothing.
        entry->isGet = true;
        Q5_BLOCK_Global::setChallengeLevels(levels);
        hub_payout::store(hub_payout::coins(awardNum));
        Q5_BLOCK_Global::addTaskNumBat("achieve", "sign_times_", 1);
        // The dialog, its close action and the timer run later, so they hold a handle and do
        // nothing to a page that is gone by then.
        eng::Handle<Q5_BLOCK_SignPage> self = handleAs<Q5_BLOCK_SignPage>();
        Q5_BLOCK_Global::showUiPrefabCommon("openGift", true,
                                            [self, coins = awardNum](eng::GameObject& dialog) {
                                                auto* gift = dialog.getComponent<Q5_BLOCK_OpenGift>();
                                                if (!gift) return;
                                                gift->award = {starGoalItemAward{coins, "coin", 1}};
                                                gift->closeAction = [self](Q5_BLOCK_OpenGift&) {
                                                    if (auto* page = self.get()) page->getCoin([] {});
                                                };
                                            });
        VoskarSDKTimer::Once(
            0.3f,
            [self] {
                if (auto* page = self.get()) page->updatePanel();
            },
            &gameObject());
    }
    // Cleared also when the day had no entry or was already won, so the same result is not settled
    // again at the next start.
    Q5_BLOCK_TargetChallenge::ChallengeMode = false;
    Q5_BLOCK_TargetChallenge::curChallDay = -1;
    Q5_BLOCK_TargetChallenge::curChallMonth.clear();
}

void Q5_BLOCK_SignPage::initPanel() {
    auto now = eng::localNow();
    int w = getFirstAndLastTime(now.year, now.month);
    int n = Q5_BLOCK_Global::getTotalDayByThisMonth();
    int c = Q5_BLOCK_Global::getCanSignChall();
    // A negative day means there is none to preselect: the go button and the box are hidden and
    // curChoose keeps its value.
    if (c < 0) {
        if (auto* b = goBtn.get()) b->setActive(false);
        if (auto* b = box.get()) b->setActive(false);
    } else {
        curChoose = c;
    }
    auto* pattern = dayItem.get();
    auto* content = daysContent.get();
    if (pattern && content) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject* cell = world().clone(pattern, content);
            if (!cell) continue;
            cell->setActive(true);
            cell->setName(std::to_string(i + 1));
            // w moves day 1 under its weekday. With w = 5, day 1 gets index 5 in the first row and
            // day 3 gets index 7, the start of the second.
            auto pos = getDayPo(w + i);
            cell->transform().setLocalPosition({pos.x, pos.y, 0});
            cell->transform().setLocalScale({1, 1, 0});
            if (auto* button = cell->getComponent<eng::Button>()) {
                eng::Handle<eng::GameObject> h = cell->handle();
                button->addListener([this, h] {
                    if (auto* c = h.get()) dayItemClick(*c);
                });
            }
        }
    }
    updatePanel();
    if (auto* label = curMonth.get()) label->setText(hub_prefs::getString(Q5_BLOCK_Global::SIGN_CREATE_TIME));
}

// Redraws the existing cells from a fresh read of the levels, so it can be called again after a
// win or a new choice without rebuilding them.
void Q5_BLOCK_SignPage::updatePanel() {
    auto* content = daysContent.get();
    if (!content) return;
    auto levels = Q5_BLOCK_Global::getChallengeLevels();
    int today = eng::localNow().day;
    for (const auto& child : content->children()) {
        int d = std::atoi(child->name().c_str());
        if (const auto* entry = hubFind(levels, std::to_string(d))) {
            if (auto* finish = child->find("finish")) finish->setActive(entry->isGet);
            if (auto* mark = child->find("Image")) mark->setActive(d == curChoose);
            if (auto* num = child->find("dayNum")) {
                if (auto* label = num->getComponent<eng::Text>()) label->setText(std::to_string(d));
            }
        }
        if (d > today) {
            if (auto* num = child->find("dayNum")) {
                if (auto* label = num->getComponent<eng::Text>())
                    label->color = eng::Color{0.38431373f, 0.24313726f, 0.050980393f, 1};
            }
        }
    }
}

void Q5_BLOCK_SignPage::pulseGo() {
    auto* button = goBtn.get();
    if (!button) return;
    auto h = button->handle();
    // Stops a pulse that is still running, so quick clicks do not stack. The two rounds of 0.88
    // and 0.76 take 0.8 seconds and leave the button at scale 0.76.
    eng::killTweensOf(*button);
    auto seq = eng::sequence().setTarget(h);
    for (int i = 0; i < 2; ++i)
        seq.append(eng::tweenScale(h, 0.88f, 0.2f)).append(eng::tweenScale(h, 0.76f, 0.2f));
}

void Q5_BLOCK_SignPage::dayItemClick(eng::GameObject& dayNd) {
    int d = std::atoi(dayNd.name().c_str());
    // Later days, days without an entry and won days are ignored without a sound, so a click can
    // only move curChoose to a day still to be won.
    if (d > eng::localNow().day) return;
    auto levels = Q5_BLOCK_Global::getChallengeLevels();
    const auto* entry = hubFind(levels, std::to_string(d));
    if (!entry || entry->isGet) return;
    curChoose = d;
    updatePanel();
    hub_services::playEffect("btn");
    pulseGo();
}

void Q5_BLOCK_SignPage::btnCall(const std::string& type) {
    hub_services::playEffect("btn");
    if (type == "back") {
        world().destroy(&gameObject());
    } else if (type == "chall") {
        goChallCall();
    } else if (type == "box") {
        pulseGo();
    }
}

void Q5_BLOCK_SignPage::goChallCall() {
    auto levels = Q5_BLOCK_Global::getChallengeLevels();
    const auto* entry = hubFind(levels, std::to_string(curChoose));
    if (!entry) return;
    // Checked before the challenge fields are written, otherwise ChallengeMode would be on with no
    // round started.
    if (!Q5_BLOCK_Global::sceneExists("Q5_BTarget_Game")) {
        eng::logWarn("scene Q5_BTarget_Game is not in this build; staying here");
        return;
    }
    Q5_BLOCK_TargetChallenge::TargetChallenge.level = entry->level;
    Q5_BLOCK_TargetChallenge::ChallengeMode = true;
    Q5_BLOCK_Global::JumpScene("Q5_BTarget_Game", true);
    // settleChallenge looks up the entry to mark by this day number.
    Q5_BLOCK_TargetChallenge::curChallDay = curChoose;
    Q5_BLOCK_TargetChallenge::curChallMonth = Q5_BLOCK_Global::currentMonthText();
}

void Q5_BLOCK_SignPage::getCoin(std::function<void()> call) {
    if (awardNum == 0) {
        if (call) call();
        return;
    }
    eng::GameObject* to = gameObject().find("coinShowItem/icon");
    // Copied, so that finish needs nothing from the page when the flight ends.
    auto num = awardNum;
    hub_services::playEffect("coins_collect");
    auto finish = [num, call] {
        hub_services::showToast(hub_payout::addCoinText(num));
        if (call) call();
    };
    if (to)
        hub_services::flyCoins(gameObject(), *to, finish);
    else
        finish();
}
