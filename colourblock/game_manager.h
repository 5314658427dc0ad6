#pragma once
// The colour-block scene's controller: the board and pieces as rules (colourblock/rules), their views in
// world space, the held piece and its ghost, the turn replayed step by step with its waits, the danger
// display, game over and restart, and the saved snapshot.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "colourblock/colour_parts.h"
#include "colourblock/rules/aim.h"
#include "colourblock/rules/board.h"
#include "colourblock/rules/tray.h"
#include "colourblock/rules/turn.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class Q5_H_BlockColor_ScorePanel;
class Q5_H_BlockColor_ResetPanel;
class Q5_H_BlockColor_CenterAreaController;
class Q5_H_BlockColor_SelectAreaController;
class Q5_H_BlockColor_HolderController;

class Q5_H_BlockColor_GameManager : public eng::Component {
  public:
    static Q5_H_BlockColor_GameManager* Instance;
    static constexpr const char* kSceneName = "Q5_H_BlockColor_Game";
    static constexpr const char* kGameName = "Q5_H_BlockColor";

    colourblock::Tuning tuning;

    // Turn state.
    bool isSelect = false;
    bool canPut = false;
    bool canHolder = false;
    bool onMatch = false;
    bool IsOpenPanel = false;
    bool isShowNewBest = false;
    bool isPlayLanJiAudio = true;
    int matchIndex = 0;
    int currentMatchIndex = 0;
    int selectX = -1;
    int selectY = -1;
    int currentSelectX = -1;
    int currentSelectY = -1;
    colourblock::ItemDirection selectToCenterDir = colourblock::ItemDirection::Empty;
    colourblock::ItemDirection currentSelectToCenterDir = colourblock::ItemDirection::Empty;
    int lianJiNum = 0;
    std::vector<int> dangerColumnList;
    int daDianIndex = 1;
    std::string language;

    colourblock::Board board;
    colourblock::Tray tray;
    // The held piece (none between presses), the ghost (a bar under "GhostParent") and its cells, and the
    // placed piece's cells.
    eng::Handle<Q5_H_BlockColor_BorderParentController> selectItem;
    eng::Handle<eng::GameObject> ghostColor;
    std::vector<eng::Handle<eng::GameObject>> ghostChildList;
    std::vector<eng::Handle<eng::GameObject>> selectToCenterList;
    // The coloured cell views by slot (a single cell, or a bar's cell under its bar object); the slots' own
    // empty cells stand for the free empty cells.
    std::array<eng::Handle<eng::GameObject>, colourblock::xColumn * colourblock::yRow> colorItems{};
    // Raised after every one-row rise: placed pieces and restored bars move the holes the grid does not hold.
    MoveOneRowDelegate MoveOneRowDel;

    // The board exists (one second after the scene starts).
    bool ready() const { return ready_; }
    // The cell is the one the grid holds in its slot.
    bool isRegistered(const eng::GameObject& cell) const;
    int currentScore() const;

    // Pointer input of a piece (Q5_H_BlockColor_ColorItemDrag).
    void pickUp(Q5_H_BlockColor_BorderParentController& piece);
    void hoverAt(eng::Vec3 pointerWorld);
    // Places the held piece on the ghost or puts it in the hold slot; false when it goes home instead.
    bool release();
    // The ghost for a hovered cell: its column and its row plus 2.
    void CreateGhostByArray(int xCurrent, int yRowMax);
    void cancelGhost();
    bool hasGhost() const { return !ghostChildList.empty(); }
    std::optional<int> ghostRow() const { return ghostRow_; }
    void SelectColorDropWithArray();
    bool SetItemHolder();

    // Starts the turn of the latest placement, once: the first of its cells to land calls it.
    void BeginMatch();

    void SetIsOpenPanel(bool open) { IsOpenPanel = open; }
    // The snapshot of the settled game (the finished one after game over).
    void SaveObjectToJson();
    // Restart after game over: the score first, then new pieces, and a second later new start rows.
    void RebuildData();
    void Quit();
    // The settings panel's restart throws the game away: leaving the scene then saves nothing.
    void leaveWithoutSaving() { ready_ = false; }

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void CreateOnStart();
    // The three areas' records and the score.
    void saveAreas(int score);
    void CreateAllEmpty();
    void buildBoardViews(bool rising = false);
    void buildPieceViews();
    void clearBoardViews();
    // The bar object of the board's bar with this place in the making order, while its cells are a bar.
    Q5_H_BlockColor_BorderParentController* barView(std::uint32_t order) const;
    // A new bar object under the board parent.
    Q5_H_BlockColor_BorderParentController* spawnBar();
    // The bar's shape cells into the grid; the bar counts as shown.
    void adoptBar(Q5_H_BlockColor_BorderParentController& bar);
    // Bars the rules broke give their cells to the board; bars not shown yet are made.
    void syncBars(const colourblock::Board& shown);
    void destroyGhost();
    void resetHeld();
    eng::GameObject* viewAt(int x, int y) const;
    void setView(int x, int y, eng::GameObject* view);
    void reskinAll(const colourblock::Board& shown);
    void JuChiUp();
    void showDanger(const colourblock::Board& shown, bool marks);
    void PlayLianJiEffect(int n);
    void PlayLianJiAudio(int n);
    void bestScoreAndVoice();
    void explodeView(eng::GameObject& view, eng::Color tint);

    eng::Routine playTurn(colourblock::TurnSteps steps, colourblock::TurnReport report);
    eng::Routine playClear(const colourblock::TurnStep& step);
    eng::Routine DeleteData();
    eng::Routine startRows();
    // The second half of the restart, a second after it: new start rows.
    void RebuildDataDelay();
    // The new bar in row y of the board shown: its object, its cells made a row lower and gliding up.
    void MoveWhole(const colourblock::Board& shown, int y);

    bool ready_ = false;
    bool gameOverPending_ = false;  // the last turn ended the game; its routine still runs
    int settledScore_ = 0;          // the score once the running turn is done
    int heldSource_ = -1;
    std::optional<int> ghostRow_;
    colourblock::TurnSteps pendingSteps_;  // the settled turn of the latest placement, until it plays
    colourblock::TurnReport pendingReport_;
    std::array<eng::Handle<eng::GameObject>, colourblock::kSelectSlots + 1> pieceViews_{};
    std::vector<eng::Handle<Q5_H_BlockColor_BorderParentController>> barViews_;  // unbroken bars
    eng::Handle<eng::GameObject> colorCenterParent, colorSelectParent, ghostParent, holderAreaParent,
        holderSprite_, mask_;
    eng::Handle<eng::GameObject> slots_, effects_, juChiObj_, juChi_, deathX_, lianJi_, newBest_, resetPanel_;
    eng::Handle<Q5_H_BlockColor_ScorePanel> scorePanel_;
    eng::Handle<Q5_H_BlockColor_CenterAreaController> centerArea_;
    eng::Handle<Q5_H_BlockColor_SelectAreaController> selectArea_;
    eng::Handle<Q5_H_BlockColor_HolderController> holder_;
};
