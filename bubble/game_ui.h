#pragma once
// The bubble game's in-game screen: the top bar (level, score with its bar and three star marks, pause),
// the shots counter and the extra-shots button, the four prop buttons, the boss badge, the bars' entry and
// the top bar's fade while the player aims, score count-ups, board effects from pools (pops, bomb rings,
// flash rows, burns), praise tips with a free prop, flying prop icons and added shots, and the won level's
// end: the shots left turned into points, the level record, then the next level.
#include <functional>
#include <string>
#include <vector>

#include "bubble/rules/elements.h"
#include "bubble/rules/geometry.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace bubble {

class Q5_07_MoTaVe_propBtn;

class Q5_07_MoTaVe_gameUIManager : public eng::Component {
  public:
    static Q5_07_MoTaVe_gameUIManager* instance;

    int bombCycle = 2;
    bool isShowDownAniInJump = false;
    bool topUIShowOver = false;
    bool actOver = false;
    bool addBallBtnObjStatue = false;
    bool canShowEncourage = true;
    float score = 0;
    float lastStarScore = 1;
    int acturllyStarInd = 0;
    std::vector<int> starScore;
    int playingEncourage = 0;

    // Opens a panel of the module by name, over the scene's canvas.
    static void openPanel(const std::string& name);

    void gameInit(const std::vector<int>& stars, int actualBalls, int curLV);
    void hideUI();
    void showUI();
    void showSetAni(bool isShow);
    void showTop();
    void hideTop();

    int residueBallNum() const { return residueBallNum_; }
    void setResidueBallNum(int value);
    float scoreTween() const { return scoreTween_; }
    void setScoreTween(float value);
    int curStarInd() const { return curStarInd_; }
    void setCurStarInd(int stars);

    void showScore(float points);
    void addPropScore(int eliNum);
    void showAddBallBtnObj(bool isShow, bool isGameEnd);
    void addBallAni(int num, std::function<void()> resovel);
    void buttonCallBack(const std::string& id);
    void showPropAddAni(BallType kind, int num);
    void showEncourageTip(int num, int operateType);
    void setGiftFunc();
    void judgeGameEnd();

    // Board effects, at board container coordinates.
    void showEleminetEffect(eng::Vec2 pos, const std::string& colour);
    void showPropEffect(int effectType, eng::Vec2 pos);
    void showBeFire(eng::Vec2 pos);
    // Range previews of a loaded prop while aiming (board container coordinates).
    void showBombShowRange(int cell);
    void showLightRange(int cell);
    void showFireBallRange(const std::vector<Vec2>& boardPath);
    void hideBombShowRange();

    // false cancels a touch in progress (a panel or tip opens over the game); true when it closes.
    void ShowGameParticle(bool isShow);

    void shootResidualBall(int curLV);
    // The won level's record: stars, the next level unlocked, "newestLV", the star box's stars.
    void gameEnd(int curLV, bool isSuccess);

    Q5_07_MoTaVe_propBtn* propButton(BallType kind) const;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    eng::GameObject* find(std::string_view path) const;
    eng::GameObject* takeEffect(const char* templateName, eng::GameObject* parent);
    eng::GameObject* burst(const char* templateName, eng::Vec2 pos, eng::Vec3 from, eng::Vec3 to, float time);
    void markRange(const std::vector<Vec2>& cells);
    void setLabel(const eng::Handle<eng::GameObject>& label, const std::string& value);
    void judgeCanAdd();
    void doTweenScoreAni();
    void once(float delay, std::function<void()> call);

    int residueBallNum_ = 0;
    float scoreTween_ = 0;
    int curStarInd_ = 0;
    bool isHideTop_ = false, isHidingTop_ = false, isShowingTop_ = false;
    bool isFirstShowUI_ = true;
    eng::Vec2 addTenLogoPos_;
    eng::Handle<eng::GameObject> topObj_, topFadeObj_, downMoveObj_, btnSet_, labLevel_, labScore_,
        scoreFill_, labShoot_, starPa_, starBoardPa_, addBallBtnObj_, addBallPa_, addBallHeightLight_,
        flyItemPa_, encouragePa_, bossLog_, effectPa_, rangePa_;
};

}  // namespace bubble
