#pragma once
// The number-merge board's controller, on the scene's canvas: it owns the board (the rules' Board, the truth
// of values and coins) and draws it from pooled piece views; it deals and fires the launcher's cards, plays
// every detection pass, merge and rise of a chain at their speeds, ends chains (rewards, crowns, game over,
// new best, save, loss warning) and runs the props, the swap card, the revive and the panels.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "numbermerge/rules/chain.h"
#include "numbermerge/rules/launcher.h"

class Q5_3_2048_3_Piece;
class Q5_3_2048_3_PieceShow;

class Q5_3_2048_3_Game1 : public eng::Component {
  public:
    static Q5_3_2048_3_Game1* instance;
    // The scene's creation, before its objects are built: framework start-up under the board's game name,
    // its sounds and the first-run defaults.
    static void prepareScene();
    // Where new next cards come from: the engine's random source, which the program's --seed sets.
    static eng::Random& dealRandom();

    // Fields shared by the board's parts.
    int scoreNum = 0;
    int hitNum = 0;
    int compoundNum = 0;
    merge::CellPos compoundIndex{-1, -1};
    bool canFire = false;
    bool gameLose = false;
    bool haveLayer = false;
    bool haveNewRecordLayer = false;
    bool isToolClick = false;
    bool firstClick = false;
    bool awardTip = false;
    bool adBtnCanClick = true;
    bool pieceClean = false;
    bool haveClean = false;
    std::string useToolIndex = "null";
    int chooseRowIndex = -1;
    int chooseColIndex = -1;
    std::vector<merge::CellPos> changePieceArr;
    // The last shot's landing cell; (-1, -1) while a shot flies. A continued game's first chain reads the
    // starting (0, 0).
    std::optional<merge::CellPos> fireIndex = merge::CellPos{0, 0};

    const merge::Board& board() const { return board_; }
    const merge::Launcher& launcher() const { return launcher_; }
    int firePieceNum() const { return launcher_.current.value; }

    // Opening, saving.
    void callBack(const std::string& name);
    void _saveInfo();
    // Stores the game as the chain a landed shot starts will leave it (board, coins and score), before the
    // chain plays: a quit or a kill while it plays keeps the shot. The chain's end saves again.
    void storeSettledShot(merge::CellPos landed);
    // Stores the game as a paid prop leaves it once the pieces below its gap have risen, before the blow or
    // the exchange plays: a quit or a kill meanwhile keeps what was paid for. The chain's end saves again.
    void storeSettledProp();
    // The merge scan of a board a removal left with gaps, then, when it merges nothing, the rise that closes
    // them. The scan's save stores the board as that rise leaves it: a game closed while the rise plays
    // continues without the gaps.
    void scanThenRise();
    void _saveQ5_3_2048_3_FirePieceNumArr(int value);

    // Launcher, aiming and firing.
    void _createOneShooter();
    void firePiece(int column);
    void _showPieceTip(int column);
    void hidePieceTip();
    void _touchTime(bool count);
    void _fingerTip();
    void _showHuangGuan();
    void onFirstTouch();
    bool aimEnabled() const;

    // Chains.
    void _checkAllPiece(merge::CellPos reference);
    void _testUnLinked();
    void _afterClean();
    void checkLose();

    // Props and the swap card (buttons of the scene template).
    void _useToolClick(const std::string& eveName);
    void closeToolTipBanelBtn();
    void useChangeNumClick();
    void _toolUseEvent();
    void initToolInfo();
    void countIsChangeCard();
    // Draws the launcher's current and next cards into their holders' views.
    void drawLauncherCards();

    // End, panels, rewards.
    void _showLoseLayer();
    void award(int coins, int hammers, int swaps);
    void watchAd();
    void refreshCoins();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    friend class Q5_3_2048_3_TouchListen;
    // Scene objects.
    eng::GameObject* node(std::string_view path) const;
    eng::Handle<eng::GameObject> bgPanlNode_, mapNode_, poolRoot_, recordLable_, scoreLable_, coinLable_;
    eng::Handle<eng::GameObject> firePanlNode_, firePanlNode1_, goldNodePos_, touchArea_;
    eng::Handle<eng::GameObject> mainFireNode_, secondFireNode_, tipTemplate_, finger_;

    // Views.
    eng::GameObject* takePiece();
    void releasePiece(eng::GameObject* view);
    Q5_3_2048_3_Piece* pieceAt(merge::CellPos cell) const;
    eng::GameObject* viewAt(merge::CellPos cell) const;
    std::optional<merge::CellPos> cellOf(const eng::GameObject* view) const;
    void setView(merge::CellPos cell, eng::GameObject* view);
    eng::Vec3 cellPos(int row, int col) const;
    void once(float delay, std::function<void()> call);
    void setLabel(eng::Handle<eng::GameObject>& label, const std::string& text);

    // Start.
    void setInfo();
    void _Initialize();
    void intGameInfo();
    bool restoreSavedBoard();
    void startFresh();
    void openChooser();
    void openContinueOffer();

    // Firing.
    void _setPieceTemplatePos(int column);
    void _pieceMoveToEnd(eng::GameObject* view, int column);
    void _pieceStop(eng::GameObject* view);
    void dealCards(bool first);

    // Merge motion.
    void playMerge(const merge::MergePlan& plan, const std::vector<eng::Handle<eng::GameObject>>& movers,
                   eng::Handle<eng::GameObject> target);
    void _compoundAction(eng::GameObject* target, merge::CellPos cell, int value, bool silent);
    void _removePieceTemplate(eng::GameObject* view, bool coin, int dir, eng::GameObject* view1);
    void _flyCoinAction(eng::GameObject* view);
    void comboFeedback();

    // Props.
    void _useTool(int index);
    void _useToolAction(int index);
    void _freedomPos(int index);
    void _toolAction(int index);
    void _cancleToolUse(const std::string& index, bool isSucess);
    // Pays for one use of prop `index` (0 hammer, 1 swap): one from its stock, else its price in coins;
    // false, charging nothing, when the stock is empty and the balance short.
    bool payForProp(int index);
    void _btnsStateChange();
    void _showToolTip(bool isTip);
    void setPropFrame(int index, bool armed);
    void refreshBadge(int index);
    void refreshCardBadges();
    void changeNumAction();
    int occupiedVisible() const;

    // Panels.
    void _showPauseLayer();
    void _showShopLayer();
    void _awardLayer(int num, merge::CellPos index);
    void doubleTile(int num, merge::CellPos index);
    void _cleanPieceResurgenceAction();
    void giveUp();

    merge::Board board_;
    merge::Launcher launcher_;
    bool saveRisen_ = false;  // set while scanThenRise's scan runs
    std::array<eng::Handle<eng::GameObject>, merge::kCells> views_;
    std::vector<eng::Handle<eng::GameObject>> freeViews_;
    int checkLoseLine_ = 0;
    int touchTimeIndex_ = 0;
    int flashTimer_ = 0;
};
