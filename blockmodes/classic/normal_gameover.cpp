/*
 * Settles a finished classic game and then lets the player restart or go home. Start does all the
 * bookkeeping at once: initPanel saves a new best and the award and fills the labels, after which
 * the saved game is erased and the failed game reported. The later steps are presentation: reveal
 * rolls the score and brings in the buttons, and getCoin flies an award that is already stored.
 * Only the video adds to the stored coins after that.
 */
#include "blockmodes/classic/normal_gameover.h"

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/classic/rules/classic_scoring.h"
#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/kovi_tool.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"

void Q5_BNormal_Gameover::start() {
    Q5_BLOCK_DiaBase::start();
    initPanel();
    // Erased after initPanel has stored the best and the award, so an interrupted start cannot
    // lose both the game and its result.
    block_store::setString(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "");
    classic_sound::play("game_fail2");
    Q5_BNormal_Global::gameEndDot();
    Kovi_Tool::showSpotByEnd();
}

// Not a plain test: it also writes the new record and counts the daily task. A second call for the
// same score would find the record equal and return false, which is why initPanel keeps the answer
// in newBest. With a best of 500, a score of 620 is stored and 500 is not.
bool Q5_BNormal_Gameover::isBest() {
    const int best = Q5_BNormal_Global::bestScore();
    if (best >= Q5_BNormal_Global::curScore) return false;
    block_store::setString(Q5_BNormal_Global::localKey::BSET_SCORE,
                           std::to_string(Q5_BNormal_Global::curScore));
    Q5_BLOCK_Global::addTaskNum("day", "new_record_every", 1);
    return true;
}

void Q5_BNormal_Gameover::initPanel() {
    // Has to come first, since the best score read further down must already include this game.
    newBest = isBest();
    if (Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb)
        Q5_BLOCK_Global::addTaskNum("day", "play_bomb_mode", 1);
    // The award is fixed and stored with the best at once (the saved game is erased in the same frame), so
    // a kill during the animation loses nothing and leaving pays nothing twice.
    awardNum = classic::gameOverAward(Q5_BNormal_Global::curScore);
    storeAward("award", awardNum);
    const auto record = Q5_BNormal_Global::goalStar();
    // The first number of the record picks the goal and wraps round the table: with three goals, a
    // value of 4 uses entry 1. A negative value is raised to 0, as the cast to size_t would turn
    // it into a huge index. An empty table means a goal of 6.
    const int needed = Q5_BNormal_GameUI::starGoalConfig.empty()
                           ? 6
                           : Q5_BNormal_GameUI::starGoalConfig[static_cast<size_t>(std::max(0, record[0])) %
                                                               Q5_BNormal_GameUI::starGoalConfig.size()]
                                 .starNum;
    // The stars still missing: a goal of 6 with 2 collected shows 4.
    setText("panel/inner/goal/value", std::to_string(needed - record[1]));
    const bool timed = Q5_BNormal_Global::curGameMode == ClassicVariant::Time;
    if (auto* goal = gameObject().find("panel/inner/goal")) goal->setActive(!timed);
    if (auto* text = gameObject().find("panel/inner/timeModeText")) {
        text->setActive(timed);
        // The points short of the best, used only when the record stands: a best of 900 and a
        // score of 750 give 150. After a new best it is 0 and goes unused.
        const int missing = Q5_BNormal_Global::bestScore() - Q5_BNormal_Global::curScore;
        setText("panel/inner/timeModeText",
                newBest
                    ? Q5_BNormal_i18nMgr::getLabel("time_mode_over_bestscore", {})
                    : Q5_BNormal_i18nMgr::getLabel("time_mode_over_score_goal", {std::to_string(missing)}));
    }
    // The time variant says so in its own line.
    if (auto* best = gameObject().find("panel/newBest")) best->setActive(newBest && !timed);
    // Starts at zero because reveal rolls the number up to the real score.
    setText("panel/score", "0");
    holdBackPanel();
}

void Q5_BNormal_Gameover::reveal() {
    const int score = Q5_BNormal_Global::curScore;
    rollScore(score, awardNum > 0);
    // A zero score has nothing to roll, so the buttons get the short value instead of waiting for
    // the count.
    showButtons(score > 0 ? 2.2f : 0.3f);
}

std::string Q5_BNormal_Gameover::videoEvent() const {
    return "video_gameover_" + Q5_BNormal_Global::dotName;
}

void Q5_BNormal_Gameover::awardDoubled() {
    // Stores the same amount once more beside the first award, rather than the product; the label
    // below shows the total.
    storeAward("video", awardNum);
    setText("panel/award/value", eng::cat("+", awardNum * mult));
    if (auto* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
}

void Q5_BNormal_Gameover::getCoin(std::function<void()> call) {
    // Pays nothing itself, since the award was stored earlier; call is handed on to the flight.
    flyStoredAward(std::move(call));
}

void Q5_BNormal_Gameover::restartGame() {
    restartWith([] {
        // The controller is looked up when the callback runs, as it may have gone since the button
        // was pressed.
        if (Q5_BNormal_Game::instance) Q5_BNormal_Game::instance->replayGame();
    });
}

void Q5_BNormal_Gameover::backHome() {
    // A second tap during the coin flight would otherwise start another flight and another scene
    // change.
    if (readyHide) return;
    readyHide = true;
    block_store::setString(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "");
    // The scene change sits in the callback, so the coins are flown before the dialog's scene goes
    // away.
    getCoin([] {
        classic_sound::play("btn");
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
    });
}
