/*
 * Ends a jewel level or a daily challenge: both dialogs report the outcome, fill labels, icons and
 * sounds from the process-wide target state, and turn button names into a replay or a trip home.
 * In the level dialog, start() reports first and then calls initPanel(), which decides the result,
 * stores a win that is not stored yet and moves curLevel; reveal() and the buttons work from what
 * that left. Coins are therefore stored before getCoin() shows them. The challenge dialog stores
 * no award and runs a tween sequence that fills a bar and then brings in the buttons.
 */
#include "blockmodes/jewel/target_result_dialogs.h"

#include <array>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/jewel/rules/jewel_result.h"
#include "blockmodes/jewel/target_game.h"
#include "blockmodes/jewel/target_global.h"
#include "blockmodes/picturepuzzle/puzzle_i18n.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kovi_tool.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_global.h"

namespace {

// Indexed by curGemType - 1 in both dialogs, so the order must follow the gem types: type 2 reads
// index 1, "jewel_yellow".
constexpr std::array<const char*, 3> kTargetSp{"jewel_red", "jewel_yellow", "jewel_purple"};

// Level ends are reported before the level moves on: a finish when won, a failure when lost.
void reportLevelEnd(bool won) {
    if (won)
        Q5_BTarget_Global::gameFinishDot();
    else
        Q5_BTarget_Global::gameEndDot();
}

}  // namespace

// ---- level result ------------------------------------------------------------------------------------

void Q5_BTarget_Gameover::start() {
    Q5_BLOCK_DiaBase::start();
    const auto& coll = Q5_BTarget_Global::targetColl;
    // Has to run before initPanel(), which moves curLevel on after a win; afterwards the report
    // would run with the next level already set. Reaching the total is enough: 12 of 12 is a
    // finish, 11 of 12 a failure.
    reportLevelEnd(coll.cur >= coll.total);
    initPanel();
    Kovi_Tool::showSpotByEnd();
}

void Q5_BTarget_Gameover::initPanel() {
    const auto& coll = Q5_BTarget_Global::targetColl;
    // The rules see curLevel and the unlock level as they stand before this method changes either,
    // so call this once per level end.
    const jewel::LevelResult result = jewel::decideLevelResult(
        coll.cur, coll.total, Q5_BTarget_Global::curLevel, Q5_BTarget_Global::unlockLevel());
    won = result.won;
    // A type outside 1 to 3 has no entry in kTargetSp; the icon then keeps the sprite it came
    // with.
    const int kind = Q5_BTarget_Global::curGemType;
    if (kind >= 1 && kind <= 3)
        if (auto* icon = gameObject().find("panel/inner/goal/targetIcon"))
            if (auto* image = icon->getComponent<eng::UiImage>())
                image->setSprite(kTargetSp[static_cast<size_t>(kind - 1)]);
    setText("panel/inner/goal/goalNumLab", std::to_string(coll.cur));
    // Counted on a loss too: the jewels collected go to the achievement whatever the result.
    Q5_BLOCK_Global::addTaskNumBat("achieve", "coll_gem_", coll.cur);
    awardNum = result.award;
    // The comparison needs curLevel as it was played, so it comes before either branch advances
    // it. A match means the level and its coins are already in storage, and storing them here
    // again would pay the win twice.
    if (won && Q5_BTarget_Global::storedWinLevel == Q5_BTarget_Global::curLevel) {
        // The game stored this win in the move that decided it: show what it paid.
        awardNum = Q5_BTarget_Global::storedWinAward;
        Q5_BTarget_Global::curLevel = result.nextLevel;
    } else if (won) {
        // The won level and its coins are stored together, before anything animates.
        if (result.unlockLevel != Q5_BTarget_Global::unlockLevel())
            block_store::setString(Q5_BTarget_Global::localKey::UNLOCK_LEVEL,
                                   std::to_string(result.unlockLevel));
        storeAward("award", awardNum);
        // Moved last, once the win is stored. On a loss neither branch runs and curLevel stays,
        // which is what lets "restart" replay the same level.
        Q5_BTarget_Global::curLevel = result.nextLevel;
    }
    // Cleared after wins and losses alike, so a later end of the same level number cannot be taken
    // for a win that was already paid.
    Q5_BTarget_Global::storedWinLevel = -1;
    classic_sound::play(won ? "win" : "fail");
    if (auto* next = gameObject().find("panel/btns/btnNext")) next->setActive(won);
    if (auto* restart = gameObject().find("panel/btns/btnRestart")) restart->setActive(!won);
    if (auto* title = gameObject().find("panel/titleLab"))
        if (auto* sprite = title->getComponent<Q5_BPuzzle_i18nSprite>())
            sprite->setI18n_string(won ? "win_logo" : "fail_logo");
    holdBackPanel();
}

void Q5_BTarget_Gameover::reveal() {
    // The base class plays the panel in; won tells it which kind of end it is showing. The buttons
    // wait 1.5 seconds when there is a score and 0.3 seconds when the score is zero.
    showInnerThenAward(won);
    showButtons(Q5_BTarget_Global::curScore > 0 ? 1.5f : 0.3f);
}

void Q5_BTarget_Gameover::btnCall(const std::string& type) {
    if (type == "home") backHome();
    // Both names take one path because initPanel() has already set curLevel: to the next level
    // after a win, unchanged after a loss.
    if (type == "nextLevel" || type == "restart") restartGame();
}

std::string Q5_BTarget_Gameover::videoEvent() const {
    return "video_gameover_" + Q5_BTarget_Global::dotName;
}

// Stores awardNum a second time under the "video" source instead of a doubled sum, since the first
// part went in when the win was stored: 50 then and 50 now make 100.
void Q5_BTarget_Gameover::awardDoubled() {
    // The doubled part is stored at once too.
    storeAward("video", awardNum);
    rollDoubledAward();
    if (auto* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
}

// The coins were stored when the panel was built; leaving plays their flight.
void Q5_BTarget_Gameover::getCoin(std::function<void()> call) {
    // The shown amount includes the multiplier, so an award of 50 with mult at 2 is announced as
    // 100. Nothing is stored here.
    const int amount = awardNum * mult;
    if (amount <= 0) {
        // With nothing to show, the follow-up runs at once, without toast or delay, so leaving
        // still works.
        if (call) call();
        return;
    }
    pulseCoin();
    hub_services::showToast(Q5_BLOCK_i18nMgr::getLabel("add_coin", {std::to_string(amount)}));
    VoskarSDKTimer::Once(
        0.5f,
        [call = std::move(call)] {
            if (call) call();
        },
        &gameObject());
}

void Q5_BTarget_Gameover::restartGame() {
    restartWith([] {
        // The game controller may be gone by the time the base class runs this, hence the check.
        if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->replayGame();
    });
}

void Q5_BTarget_Gameover::backHome() {
    // A second tap during the half-second coin wait would otherwise start another flight and
    // another scene jump.
    if (readyHide) return;
    readyHide = true;
    // Written before the wait and not in its callback, so it is done even if the dialog goes away
    // meanwhile.
    block_store::setString(Q5_BTarget_Global::localKey::GAME_ARCHIVE, "");
    auto self = gameObject().handle();
    getCoin([this, self] {
        classic_sound::play("btn");
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        // The scene jump can take this dialog with it; the handle tells whether there is still
        // something to close.
        if (self) closeDia();
    });
}

// ---- challenge result --------------------------------------------------------------------------------

void Q5_BTarget_ChallOver::start() {
    Q5_BLOCK_DiaBase::start();
    const auto& chall = Q5_BTarget_Global::TargetChallenge;
    // The same rate decides the result and sets how far the bar fills, so the two cannot disagree:
    // 15 of 20 jewels fill three quarters and count as lost.
    rate = jewel::challengeRate(chall.cur, chall.total);
    const bool won = rate >= 1;
    reportLevelEnd(won);
    eng::GameObject* btns = gameObject().find("panel/btns");
    // Hidden until the bar has filled; the sequence below fades them in. Home and restart are
    // chosen meanwhile, so the right set appears.
    if (btns) btns->setActive(false);
    if (auto* titleWin = gameObject().find("panel/titleWin")) titleWin->setActive(won);
    if (auto* titleFail = gameObject().find("panel/titleFail")) titleFail->setActive(!won);
    if (auto* home = gameObject().find("panel/btns/btnHome")) home->setActive(won);
    if (auto* homeMin = gameObject().find("panel/btns/btnHomeMin")) homeMin->setActive(!won);
    if (auto* restart = gameObject().find("panel/btns/btnRestart")) restart->setActive(!won);
    if (auto* light = gameObject().find("panel/lightNd")) light->setActive(false);
    if (auto* shine = gameObject().find("panel/barBg/bar/shine")) shine->setActive(false);
    const int kind = Q5_BTarget_Global::curGemType;
    if (kind >= 1 && kind <= 3)
        if (auto* icon = gameObject().find("panel/icon"))
            if (auto* image = icon->getComponent<eng::UiImage>())
                image->setSprite(kTargetSp[static_cast<size_t>(kind - 1)]);
    const std::string count = eng::cat(chall.cur, "/", chall.total);
    if (auto* label = gameObject().find("panel/barBg/count"))
        if (auto* text = label->getComponent<eng::Text>()) text->setText(count);
    classic_sound::play(won ? "win" : "fail");
    Q5_BLOCK_Global::addTaskNumBat("achieve", "coll_gem_", Q5_BTarget_Global::targetColl.cur);
    eng::GameObject* bar = gameObject().find("panel/barBg/bar");
    auto* image = bar ? bar->getComponent<eng::UiImage>() : nullptr;
    // Without a bar image there is no sequence to bring the buttons back, so they are faded in
    // here; otherwise the player could not leave the dialog.
    if (!image) {
        fadeInObject(btns, 0.8f);
        return;
    }
    image->fill.amount = 0;
    auto self = gameObject().handle();
    // Waits 0.3 seconds, fills for one second, then shows the buttons at about 1.3 seconds. The
    // shine and light are kept for a win.
    eng::sequence()
        .appendInterval(0.3f)
        .append(eng::tweenFillAmount(image->handleAs<eng::UiImage>(), rate, 1.0f))
        .appendCallback([this, self, won] {
            // The dialog may be closed before the bar is full; the handle is checked before any
            // member is used.
            if (!self) return;
            fadeInObject(gameObject().find("panel/btns"), 0.8f);
            if (!won) return;
            if (auto* shine = gameObject().find("panel/barBg/bar/shine")) shine->setActive(true);
            if (auto* light = gameObject().find("panel/lightNd")) light->setActive(true);
        })
        .setTarget(self);
}

void Q5_BTarget_ChallOver::btnCall(const std::string& type) {
    classic_sound::play("btn");
    if (type == "back") {
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        closeDia();
    } else if (type == "restart") {
        if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->replayGame();
        closeDia();
    }
}
