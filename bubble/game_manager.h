#pragma once
// The bubble game scene's controller. The rules (bubble/rules) are the truth of the board, the shooter and
// the shot: a shot is settled there at once and its steps are replayed here on pooled ball views (the
// flight along the path, the homing into the cell, pops, falls, burns and cover steps), the board scrolled
// after it and the level's end decided by the rules' end test. It also starts levels from their files,
// slides the board in, keeps the tray's views in step with the rules' queue, pays for props and runs the
// revive and extra-ball rewards.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bubble/rules/game.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace bubble {

class Q5_07_MoTaVe_ballItem;
class Q5_07_MoTaVe_propBtn;

class Q5_07_MoTaVe_GameManager : public eng::Component {
  public:
    static Q5_07_MoTaVe_GameManager* instance;

    // Scene settings.
    bool isShowInGameBefore = false;
    bool isByElement = false;
    bool isDoMoveAni = true;

    // Level state.
    int curLV = 1;
    int gameEndType = 0;  // 0 playing, 1 won, 2 lost
    bool isGameStart = false;
    bool isGameEnd = false;
    bool isDoGameEnd = false;
    bool currentHandHasShowTenTip = false;
    int comboNum = 0;
    eng::Handle<Q5_07_MoTaVe_propBtn> curSelectPropBtn;

    Q5_07_MoTaVe_GameRules& rules() { return *rules_; }
    const Q5_07_MoTaVe_GameRules& rules() const { return *rules_; }
    // The board container's y: the board's scroll offset in the play area.
    float boardY() const;
    Q5_07_MoTaVe_ballItem* launcherView() const;
    // A shot flies or its effects still play: shots, swaps and props wait.
    bool settling() const { return settling_; }
    bool boardReady() const { return boardReady_; }
    // Attempts of the current level whose start was reported.
    int startsReported() const { return startsReported_; }
    float ballScale() const;

    void gameInit(int lv);
    // Starts `curLV` from its level file; a file that is missing or bad toasts and leaves for home.
    void gameStart();
    // Starts `curLV` on a level record already read.
    void playLevel(const Q5_07_MoTaVe_Stct_levelData& level);
    // What the last shot settled (its steps replayed on the views).
    const ShotReport& lastShot() const { return lastShot_; }
    // The shot along `path` (board container coordinates, the launcher first) into cell `droppoint`.
    // Refused (false) while the board settles or play has not begun.
    bool shootBall(const std::vector<Vec2>& path, int droppoint);
    // Arms a prop kind for the next shot (BallType::normalBall unloads); `button` is the prop button asking.
    void setProp(BallType propType, Q5_07_MoTaVe_propBtn* button);
    void ClickReplaceShootBall();

    void judgeGameEnd(bool isShowEndPanel);
    void popTip();
    void goNextLv();
    void giveAwayBallInGaming(int count);
    void resurgence(BallType kind);
    bool isMoveTop() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    friend class Q5_07_MoTaVe_gameUIManager;

    // Views.
    eng::GameObject* node(std::string_view path) const;
    Q5_07_MoTaVe_ballItem* takeView(eng::GameObject* parent);
    void giveView(Q5_07_MoTaVe_ballItem& view);
    void showBoardBall(const BallRef& ball);
    void clearBoardViews();
    void syncTray(bool pop);
    eng::Vec2 slotPosition(size_t slot) const;

    // Level start.
    std::optional<Q5_07_MoTaVe_Stct_levelData> readLevel(int shownLevel);
    void buildBoard();
    void boardInPlace();
    void levelMissing();

    // Scrolling.
    void moveBallPaKeep(bool isInit, std::function<void()> done);
    void setBoardY(float y);
    void reuseViews();

    // The shot replayed.
    void payProp(const BallRef& shot);
    float playSteps(const ShotSteps& steps, eng::Vec2 origin);
    void settle();
    void gameEnd();

    void once(float delay, std::function<void()> call);

    std::unique_ptr<Q5_07_MoTaVe_GameRules> rules_;
    ShotReport lastShot_;
    eng::Handle<eng::GameObject> ballPa_, dropPa_, shouldMoveObj_, shouldMoveObj2_, shootBallInfo_,
        shootBallPosInfo_, effectPa_;
    std::vector<eng::Handle<Q5_07_MoTaVe_ballItem>> pool_;
    int curFileInd_ = 0;
    std::string curFileText_;
    float lastReusePosY_ = 0;
    bool settling_ = false;
    bool boardReady_ = false;
    bool hasDrop_ = false;
    bool reviveOffered_ = false;
    bool endRun_ = false;
    int startsReported_ = 0;
};

}  // namespace bubble
