/*
 * Settles a finished nine-grid game and shows the result. Opening the dialog fixes and stores
 * everything that matters, namely the best score and the award, before the saved game is cleared;
 * the later steps animate those values. The one later payment is the second half of the award
 * after a video. Restart and home both finish through callbacks, so the coins can be shown first.
 */
#include "blockmodes/ninegrid/sudoku_gameover.h"

#include <algorithm>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/ninegrid/rules/ninegrid_rules.h"
#include "blockmodes/ninegrid/sudoku_global.h"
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

void Q5_BSudoku_Gameover::start() {
    Q5_BLOCK_DiaBase::start();
    // Comes before the saved game is cleared below, so the score is already turned into a record
    // and coins by then.
    initPanel();
    block_store::setString(Q5_BSudoku_Global::localKey::GAME_ARCHIVE, "");
    classic_sound::play("game_fail2");
    Q5_BSudoku_Global::gameEndDot();
    Kovi_Tool::showSpotByEnd();
}

// Stores the record as well as testing for it, so call it once per game: a second call compares
// the score with itself and returns false. That is why the answer is kept in newBest.
bool Q5_BSudoku_Gameover::isBest() {
    if (!ninegrid::isNewBest(Q5_BSudoku_Global::curScore, Q5_BSudoku_Global::bestScore())) return false;
    block_store::setString(Q5_BSudoku_Global::localKey::BSET_SCORE,
                           std::to_string(Q5_BSudoku_Global::curScore));
    Q5_BLOCK_Global::addTaskNum("day", "new_record_every", 1);
    return true;
}

void Q5_BSudoku_Gameover::initPanel() {
    newBest = isBest();
    // Fixed now, not after the reveal: leaving while the numbers roll pays the whole award.
    awardNum = ninegrid::gameOverAward(Q5_BSudoku_Global::curScore);
    // Stored now, in the frame that erases the saved game: a kill while the dialog shows loses nothing.
    storeAward("award", awardNum);
    // Adding zero stars leaves the count as it is and serves to read the record: the first number
    // selects the goal, the second is the stars gathered towards it.
    const auto record = Q5_BSudoku_Global::addGoalStar(0);
    const auto& goals = Q5_BNormal_GameUI::starGoalConfig;
    // Goals repeat once the list is used up: with four goals, a first number of 5 picks index 1.
    // An empty list asks for 6 stars. The result is held at zero or above, so 2 of 6 shows 4 and a
    // surplus shows 0.
    const int needed =
        goals.empty() ? 6 : goals[static_cast<size_t>(std::max(0, record[0])) % goals.size()].starNum;
    setText("panel/inner/goal/value", std::to_string(std::max(0, needed - record[1])));
    if (auto* best = gameObject().find("panel/newBest")) best->setActive(newBest);
    if (auto* score = gameObject().find("panel/score")) score->setActive(false);
    holdBackPanel();
}

void Q5_BSudoku_Gameover::reveal() {
    const int score = Q5_BSudoku_Global::curScore;
    // Hidden by initPanel() until now, so the final score does not appear before it rolls.
    if (auto* label = gameObject().find("panel/score")) label->setActive(true);
    rollScore(score, true);
    // A zero score has no long roll to wait for, so its buttons come after 0.3 seconds instead of
    // 1.8.
    showButtons(score > 0 ? 1.8f : 0.3f);
}

std::string Q5_BSudoku_Gameover::videoEvent() const {
    return "video_over_double_sudoku";
}

void Q5_BSudoku_Gameover::awardDoubled() {
    // Adds the same amount again: an award of 3 stored on opening becomes 6 in all.
    storeAward("video", awardNum);
    rollDoubledAward();
    if (auto* p2 = gameObject().find("panel/panel/p2")) {
        // The fade lasts 0.2 seconds and the dialog may close within it, so the callback holds a
        // handle and not the raw pointer.
        auto hide = p2->handle();
        if (auto* group = p2->getComponent<eng::CanvasGroup>())
            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.2f).onComplete([hide] {
                if (hide) hide->setActive(false);
            });
        else
            p2->setActive(false);
    }
}

void Q5_BSudoku_Gameover::getCoin(std::function<void()> call) {
    flyStoredAward(std::move(call), true);
}

void Q5_BSudoku_Gameover::restartGame() {
    restartWith([] {
        if (Q5_BNormal_Game::instance) Q5_BNormal_Game::instance->replayGame();
    });
}

void Q5_BSudoku_Gameover::backHome() {
    // Blocks a second tap while the coins fly; without it the scene jump could be started twice.
    if (readyHide) return;
    readyHide = true;
    auto self = gameObject().handle();
    getCoin([this, self] {
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        classic_sound::play("btn");
        // Leaving the scene may already have destroyed the dialog, so it is closed just when its
        // object still exists.
        if (self) closeDia();
    });
}
