#pragma once
// The score display: the real score, the shown score counting up a point about every 0.05 s, the points of
// the last cleared group counting up in the centre display, and the best score.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace eng {
class Text;
}

class Q5_H_BlockColor_ScorePanel : public eng::Component {
  public:
    static constexpr const char* kCurrentScoreKey = "CurrentScore";
    static constexpr const char* kTopScoreKey = "TopScore";

    int currentScore = 0;
    int tempScore = 0;
    int topScore = 0;
    int centerAreaScore = 0;
    int tempCenterScore = 0;

    void AddScore() { currentScore += 2; }
    void ShowCenterAreaScore(int score);
    // Stores the score as the best when it beats it.
    void SetTopScore();
    // Score back to 0 (stored too) and the best read again.
    void ResetScore();
    // A new best shown at once.
    void showTopScore(int score);

  protected:
    void awake() override;
    void update() override;

  private:
    void showScore(int value);
    eng::Handle<eng::Text> scoreText;
    eng::Handle<eng::Text> topScoreText;
    eng::Handle<eng::Text> centerScoreTest;        // the centre display's number
    eng::Handle<eng::GameObject> centerScoreArea;  // the centre display
    eng::TweenRef centerScoreAnimator;             // its pop-in, played from the start for each group
    float addScoreTime = 0;
    float addCenterScoreTime = 0;
};
