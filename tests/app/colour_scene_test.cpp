// The colour-block scene driven through its pieces' pointer handling: which half of a hovered cell the
// pointer is on, the ghost, the hold slot, the snapshot after a settled turn, and the pace of game over.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "colourblock/colour_panels.h"
#include "colourblock/colour_parts.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "colourblock/item_drag.h"
#include "colourblock/rules/aim.h"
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

// The drawn rect of every shown picture under `root`, in world units: left, bottom, right, top.
struct WorldRect {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    bool empty() const { return left > right; }
    bool inside(const WorldRect& frame) const {
        return left >= frame.left && right <= frame.right && bottom >= frame.bottom && top <= frame.top;
    }
};

std::ostream& operator<<(std::ostream& out, const WorldRect& r) {
    return out << "[" << r.left << ", " << r.bottom << " .. " << r.right << ", " << r.top << "]";
}

WorldRect drawnRect(const eng::SpriteRenderer& sprite) {
    const eng::Rect local = sprite.localRect();
    const eng::Affine toWorld = sprite.transform().localToWorld();
    WorldRect r;
    for (float x : {local.x, local.x + local.w})
        for (float y : {local.y, local.y + local.h}) {
            const eng::Vec2 p = toWorld.apply({x, y});
            r.left = std::min(r.left, p.x);
            r.right = std::max(r.right, p.x);
            r.bottom = std::min(r.bottom, p.y);
            r.top = std::max(r.top, p.y);
        }
    return r;
}

WorldRect drawnRect(eng::GameObject& root) {
    WorldRect r;
    for (auto* sprite : root.getComponentsInChildren<eng::SpriteRenderer>(false)) {
        if (!sprite->gameObject().activeInHierarchy() || sprite->sprite.empty()) continue;
        const WorldRect s = drawnRect(*sprite);
        r = {std::min(r.left, s.left), std::min(r.bottom, s.bottom), std::max(r.right, s.right),
             std::max(r.top, s.top)};
    }
    return r;
}

TEST_F(ColourScene, EveryShapeModeLiesInsideItsSlotFrameDealtMovedHeldAndHomeAgain) {
    // Each mode as the rules deal it below 400 points (one colour) and from 400 on (two colours); every place
    // a piece rests: the three select slots as dealt, the hold slot, and a select slot after a drag that
    // found no place.
    struct Case {
        int mode;
        int score;
    };
    std::vector<Case> cases;
    for (int mode = 1; mode <= 9; ++mode) {
        if (mode <= 5) cases.push_back({mode, 250});  // modes 6-9 come from 400 points on only
        cases.push_back({mode, 420});
    }
    eng::Random random(11);
    for (const Case& c : cases) {
        Tray tray;
        for (auto& piece : tray.select) piece = CreateSelectItem(c.mode, c.score, random);
        tray.SelectColorNum = 3;
        startWith(Board(), tray, c.score);
        steps(30);  // the pieces' pop-in settles

        auto frameOf = [&](int source) {
            eng::GameObject* frame = source == kHoldSlot
                                         ? find("Game/holderSprite")
                                         : find("Game/SelectSlots/slot" + std::to_string(source));
            auto* sprite = frame ? frame->getComponent<eng::SpriteRenderer>() : nullptr;
            return sprite ? drawnRect(*sprite) : WorldRect{};
        };
        auto expectInside = [&](int source, const char* when) {
            auto* p = piece(source);
            ASSERT_TRUE(p) << "mode " << c.mode << ": no piece at " << source << " " << when;
            const WorldRect drawn = drawnRect(p->gameObject()), frame = frameOf(source);
            ASSERT_FALSE(drawn.empty() || frame.empty()) << "mode " << c.mode << " " << when;
            EXPECT_TRUE(drawn.inside(frame))
                << "mode " << c.mode << " at score " << c.score << ", slot " << source << " " << when
                << ": drawn " << drawn << ", frame " << frame;
        };
        for (int k = 0; k < 3; ++k) expectInside(k, "as dealt");
        drag(0, {{1.9f, -3.79f, 0}});
        steps(30);
        expectInside(kHoldSlot, "held");
        drag(1, {{-3.0f, 3.0f, 0}});  // beside the board: home again
        steps(30);
        expectInside(1, "home again");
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

namespace {

// The board's objects against the rules' board: every live bar is one bar object under the board parent with
// a cell for each place of its box, where the box lies; its shape cells are the ones the grid holds, its
// holes show no picture and are held by none; every other coloured cell is a single cell right under the
// board parent. `settled`: every cell stands on its place.
class ColourBars : public ColourScene {
  protected:
    static Q5_H_BlockColor_ColorItemControler* itemOf(eng::GameObject* cell) {
        return cell ? cell->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr;
    }

    static bool pictureShown(eng::GameObject& cell) {
        eng::GameObject* square = cell.find("Square");
        return square && square->activeSelf();
    }

    eng::GameObject* heldIn(int x, int y) const {
        return manager->colorItems[static_cast<size_t>(x * yRow + y)].get();
    }

    // The bar objects under the board parent that still hold cells, by the rules' bar they show.
    std::map<std::uint32_t, Q5_H_BlockColor_BorderParentController*> barObjects() {
        std::map<std::uint32_t, Q5_H_BlockColor_BorderParentController*> bars;
        for (const auto& child : find("Game/CenterPanel")->children())
            if (auto* bar = child->getComponent<Q5_H_BlockColor_BorderParentController>();
                bar && !child->isDestroyed() && !bar->childList.empty())
                bars[bar->barOrder] = bar;
        return bars;
    }

    void expectViewsMatchRules(bool settled = true) {
        eng::GameObject* center = find("Game/CenterPanel");
        const Board& board = manager->board;
        const auto bars = barObjects();
        size_t live = 0;
        for (const Bar& bar : board.bars()) {
            if (!bar.alive) continue;
            ++live;
            const auto found = bars.find(bar.order);
            ASSERT_NE(found, bars.end()) << "no object for the bar at " << bar.x << "," << bar.y;
            Q5_H_BlockColor_BorderParentController& view = *found->second;
            EXPECT_EQ(view.gameObject().children().size(), static_cast<size_t>(bar.w * bar.h));
            ASSERT_EQ(view.colorItemArray.size(), static_cast<size_t>(bar.w * bar.h));
            for (int i = 0; i < bar.w; ++i)
                for (int j = 0; j < bar.h; ++j) {
                    const int x = bar.x + i, y = bar.y + j;
                    SCOPED_TRACE(std::to_string(x) + ":" + std::to_string(y));
                    eng::GameObject* cell = view.colorItemArray[static_cast<size_t>(i * bar.h + j)].get();
                    auto* item = itemOf(cell);
                    ASSERT_TRUE(item);
                    EXPECT_EQ(cell->parent(), &view.gameObject());
                    EXPECT_EQ(cell->name(), std::to_string(x) + ":" + std::to_string(y));
                    EXPECT_EQ(item->mX, x);
                    EXPECT_EQ(item->mY, y);
                    if (settled) {
                        EXPECT_NEAR(cell->transform().position().x, colour_views::PosOffSet(x, y).x, 1e-3f);
                        EXPECT_NEAR(cell->transform().position().y, colour_views::PosOffSet(x, y).y, 1e-3f);
                    }
                    if (bar.joint(i, j) != 0) {
                        EXPECT_EQ(heldIn(x, y), cell) << "a shape cell is the one its slot holds";
                        EXPECT_EQ(item->mType, ColorItemType::BorderNormal);
                        EXPECT_EQ(item->mColor, board.at(x, y).color);
                        EXPECT_EQ(item->MSpriteIndex, bar.joint(i, j));
                        EXPECT_TRUE(pictureShown(*cell));
                    } else {
                        EXPECT_FALSE(manager->isRegistered(*cell)) << "a hole";
                        EXPECT_EQ(item->mType, ColorItemType::Empty);
                        EXPECT_FALSE(pictureShown(*cell));
                    }
                }
        }
        EXPECT_EQ(bars.size(), live) << "a bar object for every bar of the board, and no more";
        for (int x = 0; x < xColumn; ++x)
            for (int y = 0; y < yRow; ++y) {
                SCOPED_TRACE(std::to_string(x) + ":" + std::to_string(y));
                const Cell& c = board.at(x, y);
                eng::GameObject* view = heldIn(x, y);
                if (c.empty()) {
                    EXPECT_FALSE(view) << "an empty slot holds no coloured cell";
                } else if (c.type == ColorItemType::Normal) {
                    ASSERT_TRUE(view);
                    EXPECT_EQ(view->parent(), center) << "a single cell lies right under the board parent";
                    EXPECT_EQ(itemOf(view)->mType, ColorItemType::Normal);
                    EXPECT_EQ(itemOf(view)->mColor, c.color);
                }
            }
    }

    // The highest row to hover for a piece of height h: its box starts right under the top.
    static int hoverRow(int h) { return yRow - 2 - h + h / 2; }

    // A piece with holes where it goes lowest, else any piece where it goes lowest (the first such from the
    // first select slot on): its slot, the hovered column and row.
    struct Move {
        int slot, column, row;
    };
    std::optional<Move> nextMove() {
        std::optional<Move> best;
        std::pair<int, int> bestRank{2, yRow};
        for (int slot = 0; slot < kSelectSlots; ++slot)
            if (const Piece* p = manager->tray.piece(slot)) {
                const bool holes = std::any_of(p->selectArray.begin(), p->selectArray.end(),
                                               [](const PieceCell& c) { return c.hole(); });
                for (int column = 0; column < xColumn; ++column)
                    if (auto row =
                            ghostRow(manager->board, *p,
                                     aimFor(p->w, p->h, column, hoverRow(p->h), ItemDirection::Left))) {
                        const std::pair<int, int> rank{holes ? 0 : 1, *row};
                        if (rank < bestRank) {
                            bestRank = rank;
                            best = Move{slot, column, hoverRow(p->h)};
                        }
                    }
            }
        return best;
    }
};

TEST_F(ColourBars, APlacedPieceAndTheRisingBarAreBarObjectsWithTheirCellsAsChildren) {
    // A restored bar in row 0 and no single cell: no board scan starts, so nothing breaks whatever rises.
    Board board;
    const int pairJoints[] = {1, 3};
    const ItemColor pairColours[] = {ItemColor::Red, ItemColor::Yellow};
    ASSERT_GE(board.addBar(0, 0, 2, 1, pairJoints, pairColours), 0);
    Tray tray;
    // Holes at box [0, 0] and [1, 2]; a green column beside a blue one, no group of three.
    Piece zigzag = coloured(6, ItemColor::Green);
    zigzag.at(1, 0).color = zigzag.at(1, 1).color = ItemColor::Blue;
    tray.select[0] = zigzag;
    tray.select[1] = coloured(1, ItemColor::Yellow);
    tray.SelectColorNum = 2;
    startWith(board, tray);
    expectViewsMatchRules();

    // Aimed over column 2 (left half): columns 1 and 2, sliding down to row 0, its lower-left hole over the
    // restored bar's yellow cell.
    drag(0, {cellCentre(2, 4)});
    ASSERT_TRUE(manager->onMatch);
    // The rules settle the whole turn at once; the objects play it out from the placement on.
    eng::GameObject* center = find("Game/CenterPanel");
    auto* placed = center->children().back()->getComponent<Q5_H_BlockColor_BorderParentController>();
    ASSERT_TRUE(placed) << "the piece is the board parent's newest child";
    const std::uint32_t placedOrder = placed->barOrder;
    EXPECT_EQ(placed->childList.size(), 6u) << "four cells and two holes";
    EXPECT_EQ(placed->gameObject().children().size(), 6u);
    EXPECT_EQ(manager->selectToCenterList.size(), 6u);
    EXPECT_TRUE(manager->MoveOneRowDel.contains(*placed));
    // Made bottom row first, each row from the left, falling onto the ghost's places: shape cells into their
    // slots, holes into none.
    const struct {
        int x, y;
        bool hole;
    } made[] = {{1, 0, true}, {2, 0, false}, {1, 1, false}, {2, 1, false}, {1, 2, false}, {2, 2, true}};
    for (size_t k = 0; k < std::size(made); ++k) {
        eng::GameObject* cell = placed->childList[k].get();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->name(), std::to_string(made[k].x) + ":" + std::to_string(made[k].y));
        EXPECT_EQ(manager->isRegistered(*cell), !made[k].hole) << k;
        EXPECT_EQ(pictureShown(*cell), !made[k].hole) << k;
    }
    eng::GameObject* yellow = heldIn(1, 0);
    ASSERT_TRUE(yellow);
    EXPECT_NE(yellow->parent(), &placed->gameObject()) << "the yellow cell keeps its slot under the hole";

    steps(150);
    ASSERT_FALSE(manager->onMatch);
    expectViewsMatchRules();
    // The piece is still the one bar object, its cells and holes where the rules' box lies after the rise and
    // whatever fell back.
    EXPECT_EQ(barObjects()[placedOrder], placed);
    // The rising bar in row 0: a horizontal bar whose cells the grid holds all, so it follows no rise of its
    // own.
    const Bar& rising = manager->board.bars().back();
    ASSERT_EQ(rising.y, 0);
    Q5_H_BlockColor_BorderParentController* risen = barObjects()[rising.order];
    ASSERT_TRUE(risen);
    EXPECT_EQ(risen->mDirection, BorderDirection::Horizontal);
    EXPECT_EQ(risen->childList.size(), static_cast<size_t>(rising.w));
    EXPECT_FALSE(manager->MoveOneRowDel.contains(*risen));
}

TEST_F(ColourBars, AClearTakesItsCellsAndBreaksTheBarsItTouchesIntoSingleCells) {
    // A placed-piece bar at (0, 0): yellows at (0, 1) and (0, 2), red (1, 0) and blue (1, 1), holes at (0, 0)
    // and (1, 2). A yellow pair dropped on column 0 makes four yellows.
    Board board;
    const int joints[] = {0, 7, 6, 4, 15, 0};
    const ItemColor colours[] = {ItemColor::Empty, ItemColor::Yellow, ItemColor::Yellow,
                                 ItemColor::Red,   ItemColor::Blue,   ItemColor::Empty};
    ASSERT_GE(board.addBar(0, 0, 2, 3, joints, colours), 0);
    Tray tray;
    tray.select[0] = coloured(2, ItemColor::Yellow);
    tray.select[1] = coloured(1, ItemColor::Green);
    tray.SelectColorNum = 2;
    startWith(board, tray);
    expectViewsMatchRules();
    auto bars = barObjects();
    ASSERT_EQ(bars.size(), 1u);
    Q5_H_BlockColor_BorderParentController* restored = bars.begin()->second;
    EXPECT_TRUE(manager->MoveOneRowDel.contains(*restored)) << "a restored bar follows the rise";
    std::vector<eng::Handle<eng::GameObject>> cells(restored->colorItemArray);
    // Box [i, j] at i * 3 + j.
    const auto holeLow = cells[0], yellowLow = cells[1], yellowHigh = cells[2], redCell = cells[3],
               blueCell = cells[4], holeHigh = cells[5];

    drag(0, {cellCentre(0, 3)});
    ASSERT_TRUE(manager->onMatch);
    // Let the pair land and the four yellows go (0.1 s apart, each object gone 0.633 s after its turn).
    steps(40);
    EXPECT_TRUE(restored->childList.empty()) << "the bar broke";
    EXPECT_TRUE(restored->gameObject().children().empty());
    EXPECT_FALSE(holeLow) << "its holes went";
    EXPECT_FALSE(holeHigh);
    for (const auto& kept : {redCell, blueCell}) {
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->parent(), find("Game/CenterPanel")) << "its other cells are single cells";
        EXPECT_EQ(itemOf(kept.get())->mType, ColorItemType::Normal);
        EXPECT_EQ(itemOf(kept.get())->mSprite->sprite, colour_views::colorDic(itemOf(kept.get())->mColor));
    }
    steps(60);
    for (const auto& gone : {yellowLow, yellowHigh}) EXPECT_FALSE(gone) << "a cleared cell's object goes";
    EXPECT_FALSE(restored->gameObject().isDestroyed()) << "the emptied bar object stays";
    steps(100);
    ASSERT_FALSE(manager->onMatch);
    expectViewsMatchRules();
}

// Turns on a board of bars, pieces with holes first, each put where it goes lowest: after every turn the
// objects are the rules' board, bar by bar.
TEST_F(ColourBars, TheObjectsFollowTheRulesBoardTurnAfterTurn) {
    Board board;
    const int zigzag[] = {0, 7, 6, 4, 15, 0};
    const ItemColor zigzagColours[] = {ItemColor::Empty, ItemColor::Yellow, ItemColor::Yellow,
                                       ItemColor::Red,   ItemColor::Red,    ItemColor::Empty};
    ASSERT_GE(board.addBar(3, 0, 2, 3, zigzag, zigzagColours), 0);
    const int row[] = {1, 2, 3};
    const ItemColor rowColours[] = {ItemColor::Green, ItemColor::Blue, ItemColor::Yellow};
    ASSERT_GE(board.addBar(0, 0, 3, 1, row, rowColours), 0);
    board.setSingle(1, 1, ItemColor::Green);
    board.setSingle(5, 0, ItemColor::Blue);
    Tray tray;
    tray.select[0] = coloured(8, ItemColor::Green);
    tray.select[1] = coloured(9, ItemColor::Red);
    tray.select[2] = coloured(7, ItemColor::Blue);
    tray.SelectColorNum = 3;
    startWith(board, tray, 450);
    int turns = 0;
    for (; turns < 30 && manager->tray.isCreateSelect; ++turns) {
        SCOPED_TRACE("turn " + std::to_string(turns));
        const auto fit = nextMove();
        if (!fit) break;
        eng::Vec3 at = cellCentre(fit->column, fit->row);
        at.x -= 0.1f;
        drag(fit->slot, {at});
        ASSERT_TRUE(manager->onMatch);
        for (int frame = 0; frame < 900 && manager->onMatch; ++frame) steps(1);
        ASSERT_FALSE(manager->onMatch);
        if (!manager->tray.isCreateSelect) break;  // the game ended
        expectViewsMatchRules();
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(turns, 10);
}

}  // namespace
