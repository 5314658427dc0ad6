/*
 * Loads the saved scores and looks up the text objects once in awake, then counts the shown
 * numbers up to their targets in update. Other methods move the targets, currentScore for the main
 * text and centerAreaScore for the centre display, and update raises tempScore and tempCenterScore
 * one step at a time until they meet them. Handles are resolved at each use, so a text that is not
 * there is skipped while the count goes on.
 */
#include "colourblock/score_panel.h"

#include <string>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace {
eng::Handle<eng::Text> textAt(const eng::GameObject* object) {
    if (!object) return {};
    auto* text = object->getComponent<eng::Text>();
    return text ? text->handleAs<eng::Text>() : eng::Handle<eng::Text>();
}
}  // namespace

void Q5_H_BlockColor_ScorePanel::awake() {
    topScore = eng::preferences().getInt(kTopScoreKey, 0);
    currentScore = tempScore = eng::preferences().getInt(kCurrentScoreKey, 0);
    scoreText = textAt(gameObject().find("ScoreText"));
    topScoreText = textAt(gameObject().find("TopBG/TopBG2/CrownImage/TopScoreText"));
    if (eng::GameObject* centre = world().find("Canvas2/CenterScoreImage")) {
        centerScoreArea = centre->handle();
        centerScoreTest = textAt(centre->find("CenterScoreText"));
        centre->setActive(false);
    }
    if (auto* top = topScoreText.get()) top->setText(std::to_string(topScore));
    showScore(currentScore);
}

void Q5_H_BlockColor_ScorePanel::showScore(int value) {
    if (auto* text = scoreText.get()) text->setText(std::to_string(value));
}

void Q5_H_BlockColor_ScorePanel::update() {
    const float dt = world().time().deltaTime;
    // The timer stays above 0.05 once the count has caught up, so the first point of a new gain
    // shows in the next update. One update adds at most one point.
    if (addScoreTime <= 0.05f)
        addScoreTime += dt;
    else if (tempScore < currentScore) {
        ++tempScore;
        showScore(tempScore);
        addScoreTime = 0;
    }
    if (addCenterScoreTime <= 0.01f)
        addCenterScoreTime += dt;
    else if (tempCenterScore < centerAreaScore) {
        ++tempCenterScore;
        if (auto* text = centerScoreTest.get()) text->setText(std::to_string(tempCenterScore));
        addCenterScoreTime = 0;
    }
}

void Q5_H_BlockColor_ScorePanel::ShowCenterAreaScore(int score) {
    if (eng::GameObject* centre = centerScoreArea.get()) {
        centre->setActive(true);
        // An earlier pop-in still running would go on writing the scale, so it is stopped before
        // the scale goes back to 0.6.
        centerScoreAnimator.kill();
        centre->transform().setLocalScale({0.6f, 0.6f, 1});
        centerScoreAnimator = eng::tweenScale(centre->handle(), 1.0f, 0.25f).setEase(eng::Ease::OutBack);
    }
    centerAreaScore = score;
    tempCenterScore = 0;
}

void Q5_H_BlockColor_ScorePanel::SetTopScore() {
    // Only the stored value changes here; topScore and its text stay as they are until ResetScore
    // or showTopScore.
    if (currentScore > topScore) eng::preferences().setInt(kTopScoreKey, currentScore);
}

void Q5_H_BlockColor_ScorePanel::ResetScore() {
    currentScore = tempScore = 0;
    eng::preferences().setInt(kCurrentScoreKey, 0);
    showScore(0);
    topScore = eng::preferences().getInt(kTopScoreKey, 0);
    if (auto* top = topScoreText.get()) top->setText(std::to_string(topScore));
}

void Q5_H_BlockColor_ScorePanel::showTopScore(int score) {
    topScore = score;
    if (auto* top = topScoreText.get()) top->setText(std::to_string(score));
}
