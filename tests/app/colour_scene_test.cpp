// The colour-block scene driven through its pieces' pointer handling: which half of a hovered cell the
// pointer is on, the ghost, the hold slot, the snapshot after a settled turn, and the pace of game over.
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "colourblock/colour_panels.h"
#include "colourblock/colour_parts.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "colourblock/item_drag.h"
#include "colourblock/rules/board_record.h"
#include "colourblock/rules/tray_record.h"
#include "colourblock/score_panel.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/ui/sprite_renderer.h"
#include "tests/app/hub_fixture.h"

namespace {

using namespace colourblock;

Piece coloured(int mode, ItemColor color) {
    Piece piece = pieceShape(mode);
    for (auto& c : piece.selectArray)
        if (!c.hole()) c.color = color;
    return piece;
}

class ColourScene : public HubProgramTest {
  protected:
    // Starts the scene on a saved board and select area, and waits for the board to stand.
    void startWith(const Board& board, const Tray& tray, int score = 0) {
        start("Q5_H_BlockColor_Game");
        eng::preferences().setString("CenterAreaDatajson", boardToJson(board));
        eng::preferences().setString("SelectAreaDatajson", selectAreaToJson(tray));
        eng::preferences().setString("HolderAreaDataJson", holderAreaToJson(tray));
        eng::preferences().setInt("selectColorNum", tray.SelectColorNum);
        eng::preferences().setInt("CurrentScore", score);
        steps(80);
        manager = Q5_H_BlockColor_GameManager::Instance;
        ASSERT_TRUE(manager && manager->ready());
    }

    Q5_H_BlockColor_BorderParentController* piece(int source) {
        const char* parent = source == kHoldSlot ? "Game/HolderArea" : "Game/SelectPanel";
        for (const auto& child : find(parent)->children())
            if (auto* p = child->getComponent<Q5_H_BlockColor_BorderParentController>();
                p && p->source == source)
                return p;
        return nullptr;
    }

    // Pointer positions in world units; the last one is where it is released.
    void drag(int source, std::vector<eng::Vec3> path) {
        auto* p = piece(source);
        ASSERT_TRUE(p) << "no piece at " << source;
        manager->pickUp(*p);
        for (const eng::Vec3& at : path) manager->hoverAt(at);
        letGo(*p);
    }

    // As the finger lifts: placed, held, or home again.
    void letGo(Q5_H_BlockColor_BorderParentController& p) {
        if (manager->release()) return;
        if (auto* drag = p.getComponent<Q5_H_BlockColor_ColorItemDrag>()) drag->ResetObj();
    }

    static eng::Vec3 cellCentre(int x, int y) { return colour_views::PosOffSet(x, y); }

    Q5_H_BlockColor_GameManager* manager = nullptr;
};

TEST_F(ColourScene, TheHoveredHalfAndRowChooseTheGhost) {
    Tray tray;
    tray.select[0] = coloured(1, ItemColor::Red);   // 2 wide
    tray.select[1] = coloured(4, ItemColor::Blue);  // 1 wide, 3 high
    tray.SelectColorNum = 2;
    Board board;
    board.setSingle(0, 0, ItemColor::Green);
    startWith(board, tray);
    struct Case {
        int source;
        int column;
        int row;
        float dx;  // pointer offset from the cell's centre
        int selectX;
        std::optional<int> ghost;
    } cases[] = {
        {0, 3, 4, -0.1f, 2, 0},            // left half: the right column over the cell
        {0, 3, 4, 0.1f, 3, 0},             // right half: the left column over it
        {0, 1, -1, -0.1f, 0, 1},           // under the board: starts at row 1, stopped by the green cell
        {0, 4, -2, 0.1f, 4, 0},            // the lower hover row starts at row 0
        {0, 2, 9, 0.0f, 1, std::nullopt},  // starts at row 11: above the board
        {1, 5, 6, 0.2f, 5, 0},
    };
    for (const Case& c : cases) {
        auto* p = piece(c.source);
        ASSERT_TRUE(p);
        manager->pickUp(*p);
        eng::Vec3 at = cellCentre(c.column, c.row);
        at.x += c.dx;
        manager->hoverAt(at);
        EXPECT_EQ(manager->selectX, c.selectX) << c.column << "," << c.row << " " << c.dx;
        EXPECT_EQ(manager->ghostRow(), c.ghost) << c.column << "," << c.row << " " << c.dx;
        EXPECT_EQ(manager->canPut, c.ghost.has_value());
        manager->cancelGhost();
        manager->hoverAt(cellCentre(0, 13));  // outside the play area
        letGo(*p);
    }
    EXPECT_EQ(manager->tray.SelectColorNum, 2) << "no release above placed anything";
}

TEST_F(ColourScene, TheHoldSlotKeepsOnePieceAndASettledTurnIsSaved) {
    Tray tray;
    tray.select[0] = coloured(1, ItemColor::Red);
    tray.select[1] = coloured(1, ItemColor::Blue);
    tray.select[2] = coloured(2, ItemColor::Yellow);
    tray.SelectColorNum = 3;
    startWith(Board(), tray);
    const eng::Vec3 hold{1.9f, -3.79f, 0};
    drag(0, {hold});
    EXPECT_TRUE(manager->tray.hold);
    EXPECT_EQ(manager->tray.SelectColorNum, 2);
    EXPECT_TRUE(piece(kHoldSlot) && piece(kHoldSlot)->inHolder);
    drag(1, {hold});  // the slot is taken: the piece goes home
    EXPECT_TRUE(manager->tray.piece(1));
    EXPECT_EQ(manager->tray.SelectColorNum, 2);

    // The held piece onto the board leaves the count alone; the turn's board is stored.
    eng::Vec3 over = cellCentre(2, 3);
    over.x -= 0.1f;
    drag(kHoldSlot, {over});
    EXPECT_FALSE(manager->tray.hold);
    EXPECT_EQ(manager->tray.SelectColorNum, 2);
    EXPECT_TRUE(manager->onMatch);
    steps(120);
    EXPECT_FALSE(manager->onMatch);
    EXPECT_EQ(pref("CenterAreaDatajson"), boardToJson(manager->board));
    EXPECT_EQ(pref("SelectAreaDatajson"), selectAreaToJson(manager->tray));
    int cells = 0;
    for (int x = 0; x < xColumn; ++x)
        for (int y = 0; y < yRow; ++y) cells += manager->board.at(x, y).empty() ? 0 : 1;
    EXPECT_GE(cells, 4) << "the red pair and the new bar";
}

TEST_F(ColourScene, AStoredEmptySelectAreaIsRefilledWhateverTheHoldSlotHolds) {
    const std::string heldPiece = [] {
        Tray held;
        held.hold = coloured(2, ItemColor::Yellow);
        return holderAreaToJson(held);
    }();
    struct Case {
        const char* what;
        std::string selectArea;
        std::string holderArea;
        bool held;
    };
    const Case cases[] = {
        {"nothing stored", "", "", false},
        {"an empty list beside an empty hold slot", "[]", "[]", false},
        {"an empty list beside a held piece", "[]", heldPiece, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board;
        board.setSingle(0, 0, ItemColor::Green);
        start("Q5_H_BlockColor_Game");
        eng::preferences().setString("CenterAreaDatajson", boardToJson(board));
        eng::preferences().setString("SelectAreaDatajson", c.selectArea);
        eng::preferences().setString("HolderAreaDataJson", c.holderArea);
        eng::preferences().setInt("selectColorNum", 0);
        steps(80);
        manager = Q5_H_BlockColor_GameManager::Instance;
        ASSERT_TRUE(manager && manager->ready());
        EXPECT_EQ(manager->tray.SelectColorNum, 3);
        for (int k = 0; k < kSelectSlots; ++k) EXPECT_TRUE(piece(k)) << "select slot " << k;
        EXPECT_EQ(manager->tray.hold.has_value(), c.held);
        EXPECT_EQ(piece(kHoldSlot) != nullptr, c.held);
        EXPECT_EQ(pref("SelectAreaDatajson"), selectAreaToJson(manager->tray)) << "the new pieces are stored";
        program_.reset();
        resetHubState();
    }
}

TEST_F(ColourScene, GameOverGreysThenExplodesRowByRowBeforeTheResult) {
    // Column 0 stands eight rows high; a three-high piece on it reaches the top row without a group.
    Board board;
    for (int y = 0; y < 8; ++y) board.setSingle(0, y, y % 2 ? ItemColor::Yellow : ItemColor::Red);
    Tray tray;
    Piece tall = coloured(4, ItemColor::Blue);
    tall.at(0, 1).color = ItemColor::Green;
    tray.select[0] = tall;
    tray.SelectColorNum = 1;
    startWith(board, tray, 450);
    drag(0, {cellCentre(0, 7)});
    ASSERT_TRUE(manager->onMatch);
    EXPECT_EQ(pref("CenterAreaDatajson"), "[]") << "the ended game is stored before it plays out";
    EXPECT_EQ(eng::preferences().getInt("CurrentScore", -1), 0);

    auto greyed = [&] {
        for (auto* sprite : find("Game/CenterPanel")->getComponentsInChildren<eng::SpriteRenderer>())
            if (sprite->material == colour_views::kGreyMaterial) return true;
        return false;
    };
    auto resultShown = [&] { return find("Canvas/BG/ResetPanel")->activeSelf(); };
    int frame = 0;
    while (!greyed() && frame < 600) {
        steps(1);
        ++frame;
    }
    ASSERT_LT(frame, 600) << "the board never greyed";
    int wait = 0;
    while (!resultShown() && wait < 600) {
        steps(1);
        ++wait;
    }
    // Eleven rows greyed 0.05 s apart, eleven rows exploding 0.3 s apart, then a second.
    EXPECT_NEAR(wait / 60.0f, 0.55f + 3.3f + 1.0f, 3.0f / 60.0f);
    EXPECT_FALSE(manager->onMatch);
    EXPECT_FALSE(manager->tray.isCreateSelect);
    EXPECT_EQ(manager->tray.SelectColorNum, 0);
    EXPECT_EQ(eng::preferences().getInt("Q5_H_BlockColor"), 2) << "the play counter grows";
    EXPECT_EQ(eng::preferences().getInt("TopScore"), 450);

    // Restart: the score goes back to 0 before the new pieces are drawn, so they are two-cell bars.
    find("Canvas/BG/ResetPanel")->getComponent<Q5_H_BlockColor_ResetPanel>()->ResetGame();
    EXPECT_EQ(find("Canvas/BG/ScorePanel")->getComponent<Q5_H_BlockColor_ScorePanel>()->currentScore, 0);
    for (int k = 0; k < kSelectSlots; ++k) {
        ASSERT_TRUE(manager->tray.piece(k));
        EXPECT_LE(manager->tray.piece(k)->mode, 2) << "slot " << k;
    }
    steps(70);
    EXPECT_FALSE(find("Canvas/BG/ResetPanel")->activeSelf());
    EXPECT_TRUE(manager->board.rowHasColour(0)) << "new start rows";
    EXPECT_FALSE(manager->onMatch);
    EXPECT_EQ(eng::preferences().getInt("CurrentScore", -1), 0);
}

TEST_F(ColourScene, TheSettlementShowsInThePlayersLanguageRestsLoopingAndFoldsAwayOnRestart) {
    struct Case {
        const char* language;
        const char* skin;
    } cases[] = {{"zh", "CH"}, {"en", "EN"}};
    for (const Case& c : cases) {
        startWith(Board(), Tray());
        manager->language = c.language;
        eng::GameObject* panel = find("Canvas/BG/ResetPanel");
        panel->setActive(true);
        auto* reset = panel->getComponent<Q5_H_BlockColor_ResetPanel>();
        reset->ShowInfo();
        auto* show =
            find("Canvas/BG/ResetPanel/BG/JieSuanSkeletonGraphic")->getComponent<eng::SkeletalAnimation>();
        ASSERT_TRUE(show);
        EXPECT_EQ(show->skin(), c.skin) << c.language;
        EXPECT_EQ(show->currentAnimationName(), "start1");
        steps(60);
        EXPECT_EQ(show->currentAnimationName(), "start2") << "the entrance gives way to the resting loop";
        EXPECT_TRUE(show->state().current(0)->loop());
        reset->ResetGame();
        EXPECT_EQ(show->currentAnimationName(), "start3");
        steps(20);
        EXPECT_FALSE(panel->activeSelf()) << "hidden 0.15 s after the restart";
    }
}

}  // namespace

namespace {

// The view's colours (explosions, effects) are the ones the sheet's palette gives the cells: the palette is
// the one place they are written.
TEST_F(ColourScene, ViewColoursAreTheSheetPalettes) {
    start("Q5_H_BlockColor_Game");
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/resources/Q5_H_BlockColor/sprites.json");
    const auto palette = nlohmann::json::parse(in)["palette"];
    const std::pair<ItemColor, const char*> cases[] = {
        {ItemColor::Blue, "cb_blue"}, {ItemColor::Yellow, "cb_yellow"}, {ItemColor::Green, "cb_green"},
        {ItemColor::Red, "cb_red"},   {ItemColor::Gray, "cb_gray"},     {ItemColor::Empty, "cb_gray"}};
    for (const auto& [color, name] : cases) {
        const eng::Color expected = *eng::Color::fromHex(palette[name].get<std::string>());
        const eng::Color shown = colour_views::colourOf(color);
        EXPECT_FLOAT_EQ(shown.r, expected.r) << name;
        EXPECT_FLOAT_EQ(shown.g, expected.g) << name;
        EXPECT_FLOAT_EQ(shown.b, expected.b) << name;
    }
}

TEST_F(ColourScene, ABoardScanGroupAfterThePiecesOwnPlaysTheComboInThePlayersLanguage) {
    // A yellow pair onto (1, 1) clears four yellows; the green falling to (0, 0) completes a row of greens,
    // the turn's second group and the first of the board scan.
    Board board;
    board.setSingle(0, 0, ItemColor::Yellow);
    board.setSingle(0, 1, ItemColor::Yellow);
    board.setSingle(0, 2, ItemColor::Green);
    board.setSingle(1, 0, ItemColor::Green);
    board.setSingle(2, 0, ItemColor::Green);
    Tray tray;
    tray.select[0] = coloured(1, ItemColor::Yellow);
    tray.SelectColorNum = 1;
    for (const auto& [language, skin] : {std::pair{"zh", "lianji2"}, std::pair{"en", "combox2"}}) {
        startWith(board, tray);
        manager->language = language;
        eng::GameObject* effect = find("Canvas2/LianJi/LianJIEffect");
        ASSERT_TRUE(effect);
        eng::Vec3 at = cellCentre(2, 3);
        at.x -= 0.12f;
        drag(0, {at});
        int frame = 0;
        while (!effect->activeInHierarchy() && frame < 400) {
            steps(1);
            ++frame;
        }
        ASSERT_LT(frame, 400) << "no combo in " << language;
        auto* show = effect->getComponent<eng::SkeletalAnimation>();
        EXPECT_EQ(show->skin(), skin);
        EXPECT_EQ(show->currentAnimationName(), "lianji");
        EXPECT_EQ(manager->lianJiNum, 2);
    }
}

}  // namespace
