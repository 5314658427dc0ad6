#pragma once
// The bubble game's in-game screen: the top bar (level, score with its bar and three star marks, pause),
// the shots counter and the extra-shots button, the four prop buttons, the boss badge, the bars' entry and
// the top bar's fade while the player aims, score count-ups, board effects from pools (pops, bomb rings,
// flash rows, burns), praise tips with a free prop, flying prop icons and added shots, and the won level's
// end: the shots left turned into points, the level record, then the next level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/rules/elements.h"
#include "bubble/rules/geometry.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class SkeletalAnimation;
class ParticleEmitter;
}  // namespace eng

namespace bubble {

class Q5_07_MoTaVe_propBtn;

class Q5_07_MoTaVe_gameUIManager : public eng::Component {
  public:
    static Q5_07_MoTaVe_gameUIManager* instance;

    int bombCycle = 2;
    bool isShowDownAniInJump = false;
    // The shooter's first-appearance burst plays once in the scene (the scene sets it).
    bool isShouldShowBallEffect = false;
    bool topUIShowOver = false;
    bool actOver = false;
    bool addBallBtnObjStatue = false;
    bool canShowEncourage = true;
    float score = 0;
    float lastStarScore = 1;
    int acturllyStarInd = 0;
    std::vector<int> starScore;
    int playingEncourage = 0;
    // Plays of the extra-shots button's pulse since its wiggle.
    int addBannBtnAniTimes = 0;

    // One effect of the glass top's break: a copy of its skeleton placed along it.
    struct skeInfoStr {
        const char* name;
        float x, y;
    };
    // Stones and smoke of the break, in the order they are made.
    static const std::vector<skeInfoStr>& glassBreakTable();

    // Opens a panel of the module by name, over the scene's canvas.
    static void openPanel(const std::string& name);

    void gameInit(const std::vector<int>& stars, int actualBalls, int curLV);
    void hideUI();
    void showUI();
    void showSetAni(bool isShow);
    // The front ball of the shooter shows; the first time in the scene after its entrance burst. `resovel`
    // runs once it is shown (play may begin).
    void showShootBall(std::function<void()> resovel);
    // The glass top plays `ani` from its setup pose.
    void topEndShowObjDoAni(const std::string& ani, bool isLoop);
    void shakeCamera() {}
    // The extra-shots button's pulse starts again (three pulses, a wiggle, and again).
    void addBannBtnAni();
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
    // The flash at the firing slot as an added shot arrives.
    void showAddBallHeightLight();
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

    // The won level's end: the shots left become points while the glass top shakes twice and breaks; the
    // record step follows the count-down, the next level the break.
    void shootResidualBall(int curLV);
    // The won level's record: stars, the next level unlocked, "newestLV", the star box's stars.
    void gameEnd(int curLV, bool isSuccess);

    Q5_07_MoTaVe_propBtn* propButton(BallType kind) const;
    eng::GameObject* settingsButton() const { return btnSet_.get(); }
    eng::SkeletalAnimation* topEndShowObj() const;
    const std::vector<eng::Handle<eng::GameObject>>& topEndShowObjAni() const { return topEndShowObjAni_; }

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
    void makeGlassBreakObjects();
    void onGlassAniComplete(const std::string& animation);
    void breakGlass();

    // One won level's end sequence; the glass top's completions act on the running one only.
    struct EndSequence {
        int curLV = 0;
        float stayTime = 0.1f;
        int shakeTimes = 0;
        bool canDoAniCallBack = true;
    };
    std::shared_ptr<EndSequence> endSequence_;
    std::vector<eng::Handle<eng::GameObject>> topEndShowObjAni_;

    int residueBallNum_ = 0;
    float scoreTween_ = 0;
    int curStarInd_ = 0;
    bool isHideTop_ = false, isHidingTop_ = false, isShowingTop_ = false;
    bool isFirstShowUI_ = true;
    eng::Vec2 addTenLogoPos_;
    eng::Handle<eng::GameObject> topObj_, topFadeObj_, downMoveObj_, btnSet_, labLevel_, labScore_,
        scoreFill_, labShoot_, starPa_, starBoardPa_, addBallBtnObj_, addBallPa_, addBallHeightLight_,
        flyItemPa_, encouragePa_, bossLog_, effectPa_, rangePa_, topEndShowObj_, showBallSke_,
        showBallEffect_, addBtnSke_, ballAddAniSke_;
};

}  // namespace bubble
