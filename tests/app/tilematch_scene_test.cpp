// The tile-match game scene driven through its tiles: the dealt board's shading against the covered-tile
// rules, the bar's tiles in the rules' order after every tap, the win at exactly the last triple with the
// stars stored in that frame and counted once, tweens that end with their tiles, and a level without a
// usable layout leaving for home instead of showing an empty board.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input_script.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/log_capture.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/rules/cover.h"
#include "tilematch/rules/solver.h"
#include "tilematch/shell/guide_flags.h"
#include "tilematch/shell/zapi_func.h"

namespace {

class TileScene : public HubProgramTest {
  protected:
    void SetUp() override {
        HubProgramTest::SetUp();
        start("ZaPi_Game");
        // The level starts behind the curtain's wait and slides its layers in.
        for (int i = 0; i < 600 && !(board() && board()->canOperate); ++i) steps(1);
        ASSERT_TRUE(board() && board()->canOperate) << "the board never took taps";
        steps(60);  // the top layer lands
        savedDoOperate_ = ZaPi_LevelHooks::doOperate;
        ZaPi_LevelHooks::doOperate = [this](int type, int, float, bool) {
            ++taskCounts_[type];
            return false;
        };
    }
    void TearDown() override {
        ZaPi_LevelHooks::doOperate = savedDoOperate_;
        HubProgramTest::TearDown();
    }
    // Starts level `n` of map 1 with its finger guide taken as seen and waits until its board takes taps.
    void playLevel(int n) {
        for (int guide = 0; guide < 4; ++guide)
            ZaPi_GuideFlags::markDone(static_cast<ZaPi_ENUM_GuideType>(guide));
        level()->initGame(n, 1);
        for (int i = 0; i < 600 && !(board() && board()->canOperate); ++i) steps(1);
        steps(60);
    }
    ZaPi_CubeManager* board() { return ZaPi_CubeManager::instance.get(); }
    ZaPi_BoxManager* bar() { return ZaPi_BoxManager::instance.get(); }
    ZaPi_LevelManager* level() { return ZaPi_LevelManager::instance.get(); }

    // The level's tiles as the rules see them: positions from the layout, kinds from the dealt faces.
    struct Dealt {
        std::vector<zapi::BoardTile> tiles;
        std::vector<int> faces;
        std::vector<ZaPi_CubeItem*> items;
    };
    Dealt dealt() {
        Dealt d;
        std::string reason;
        auto layout = ZaPi_CubeManager::loadLayout(level()->dotLevel(), &reason);
        EXPECT_TRUE(layout) << reason;
        if (!layout) return d;
        d.tiles = zapi::boardTiles(*layout);
        for (const auto& handle : board()->levelTiles()) {
            d.items.push_back(handle.get());
            d.faces.push_back(bar()->kindOf(handle->ID));
        }
        return d;
    }

    std::map<int, int> taskCounts_;
    std::function<bool(int, int, float, bool)> savedDoOperate_;
};

TEST_F(TileScene, DealtTilesAreShadedExactlyWhereAHigherTileCoversThem) {
    const Dealt d = dealt();
    ASSERT_EQ(d.items.size(), d.tiles.size());
    const zapi::CoverGraph graph(d.tiles);
    const std::vector<uint8_t> all(d.tiles.size(), 1);
    int covered = 0;
    for (int i = 0; i < graph.size(); ++i) {
        const bool free = graph.isFree(i, all);
        covered += free ? 0 : 1;
        EXPECT_EQ(d.items[i]->ZaPiState,
                  free ? ZaPi_ENUM_HeightLightType::HEIGHT : ZaPi_ENUM_HeightLightType::SHADER)
            << "tile " << i;
        EXPECT_EQ(d.items[i]->ZaPiCanOperate(), free) << "tile " << i;
        // A covered tile's button takes no tap.
        EXPECT_EQ(d.items[i]->btn->interactable, free) << "tile " << i;
        // Card and face show white where free and grey where covered, fully opaque.
        const eng::Color shade =
            *eng::Color::fromHex(free ? ZaPi_CubeItem::kFreeColour : ZaPi_CubeItem::kCoveredColour);
        EXPECT_EQ(d.items[i]->GetSelfImg()->color.toHex(), shade.toHex()) << "tile " << i;
        EXPECT_EQ(d.items[i]->GetSelfImg2()->color.toHex(), shade.toHex()) << "tile " << i;
    }
    EXPECT_GT(covered, 0) << "level 1 stacks its tiles";
}

TEST_F(TileScene, TheLevelIsWonAtTheLastTripleWithItsStarsStoredInThatFrameAndCountedOnce) {
    const Dealt d = dealt();
    const zapi::CoverGraph graph(d.tiles);
    const zapi::SolveResult line = zapi::solveDeal(graph, d.faces);
    ASSERT_TRUE(line.won);
    const int triples = static_cast<int>(d.tiles.size()) / 3;
    EXPECT_EQ(level()->ZaPiShouldEliminateNum, triples);
    std::vector<std::string> idsTapped;
    for (size_t m = 0; m < line.moves.size(); ++m) {
        ZaPi_CubeItem* tile = d.items[static_cast<size_t>(line.moves[m])];
        ASSERT_TRUE(tile->ZaPiCanOperate()) << "move " << m;
        tile->buttonCallback("moveTo");
        // The bar's objects stand in the rules' order, kind for kind.
        const auto& entries = bar()->entries();
        ASSERT_EQ(entries.size(), bar()->tiles().size());
        for (size_t i = 0; i < entries.size(); ++i) {
            ZaPi_CubeItem* inBar = bar()->tiles()[i].get();
            ASSERT_TRUE(inBar);
            EXPECT_EQ(bar()->kindOf(inBar->ID), entries[i].kind);
            EXPECT_EQ(inBar->transform().siblingIndex(), static_cast<int>(i));
        }
        // Until the last triple has landed the level goes on; the frame it lands the stars are stored.
        for (int frame = 0; frame < 90; ++frame) {
            const int cleared = level()->ZaPiActurallyEliminateNum();
            EXPECT_EQ(level()->ZaPiIsGameEnd, cleared == triples);
            if (cleared == triples) {
                EXPECT_NE(pref("ZaPistarInfo").find(R"("1":)"), std::string::npos);
                break;
            }
            steps(1);
        }
    }
    EXPECT_EQ(level()->ZaPiActurallyEliminateNum(), triples);
    EXPECT_TRUE(level()->ZaPiIsOpenResult);
    const std::string stored = pref("ZaPistarInfo");
    // A second report of the end changes nothing and counts nothing.
    level()->gameEnd(true);
    steps(120);
    EXPECT_EQ(pref("ZaPistarInfo"), stored);
    EXPECT_EQ(taskCounts_[5], 1) << "the first win of a level counts once";
    EXPECT_EQ(taskCounts_[7], 1);
    EXPECT_EQ(taskCounts_[6], triples);
}

// A player tapping fast: a winning line of level 3 tapped a few frames apart, while earlier triples are still
// flying in or fading out of the bar. Every tap is taken (the tile leaves the board at once) and the level is
// won, never lost on the way.
TEST_F(TileScene, FastTapsAreAllTakenWhileTriplesStillFlyAndTheLevelIsWon) {
    for (int gap : {0, 1, 5, 20}) {
        playLevel(3);
        const Dealt d = dealt();
        const zapi::CoverGraph graph(d.tiles);
        const zapi::SolveResult line = zapi::solveDeal(graph, d.faces);
        ASSERT_TRUE(line.won) << "gap " << gap;
        const int triples = static_cast<int>(d.tiles.size()) / 3;
        for (size_t m = 0; m < line.moves.size(); ++m) {
            ZaPi_CubeItem* tile = d.items[static_cast<size_t>(line.moves[m])];
            ASSERT_FALSE(level()->ZaPiIsGameEnd) << "gap " << gap << ", lost before move " << m;
            ASSERT_TRUE(tile->ZaPiCanOperate()) << "gap " << gap << ", move " << m;
            tile->buttonCallback("moveTo");
            ASSERT_FALSE(board()->onBoard(*tile)) << "gap " << gap << ", move " << m << " was not taken";
            steps(gap);
        }
        for (int frame = 0; frame < 240 && level()->ZaPiActurallyEliminateNum() < triples; ++frame) steps(1);
        EXPECT_EQ(level()->ZaPiActurallyEliminateNum(), triples) << "gap " << gap;
        EXPECT_TRUE(level()->ZaPiIsOpenResult) << "gap " << gap;
        steps(120);
    }
}

// A tile tapped off the top of a stack starts its flight right over the tile it uncovered; a player who
// taps that tile at once, by its place on the screen, takes it: the flying tile lets the touch through. Once
// an undo has flown it back to the board it catches touches again.
TEST_F(TileScene, ATileOnItsWayToTheBarLetsATapThroughToTheTileItUncovered) {
    playLevel(3);
    const Dealt d = dealt();
    const zapi::CoverGraph graph(d.tiles);
    // A free tile that is the only cover of a tile beneath it.
    int top = -1, under = -1;
    for (int i = 0; i < graph.size() && top < 0; ++i)
        if (graph.coveredBy(i).size() == 1 &&
            d.items[static_cast<size_t>(graph.coveredBy(i)[0])]->ZaPiCanOperate()) {
            under = i;
            top = graph.coveredBy(i)[0];
        }
    ASSERT_GE(top, 0) << "level 3 has no tile covered by one free tile";
    ZaPi_CubeItem* flying = d.items[static_cast<size_t>(top)];
    ZaPi_CubeItem* beneath = d.items[static_cast<size_t>(under)];
    eng::InputScript& input = eng::UiRuntime::find(world())->script();
    ASSERT_TRUE(input.tapObject(flying->gameObject()));
    steps(3);
    ASSERT_FALSE(board()->onBoard(*flying));
    ASSERT_TRUE(beneath->ZaPiCanOperate());
    ASSERT_TRUE(input.tapObject(beneath->gameObject()));
    steps(3);
    EXPECT_FALSE(board()->onBoard(*beneath)) << "the tap on the uncovered tile was lost";
    EXPECT_EQ(bar()->liveCount(), 2);

    // Landed in the bar, the tiles take no taps and still show white and opaque, card and face.
    steps(120);
    for (const auto& handle : bar()->tiles()) {
        ASSERT_TRUE(handle);
        EXPECT_FALSE(handle->btn->isInteractable());
        for (eng::UiImage* image : {handle->GetSelfImg(), handle->GetSelfImg2()}) {
            EXPECT_EQ(image->color.toHex(), "#FFFFFFFF");
            EXPECT_EQ(image->stateTint().toHex(), "#FFFFFFFF") << "a tile in the bar is drawn faded";
        }
    }

    // The undo takes back the rightmost tile; once landed on the board it takes taps by its place again.
    ZaPi_CubeItem* back = bar()->tiles().back().get();
    ASSERT_TRUE(back);
    bar()->sendBack(bar()->liveCount() - 1);
    steps(120);
    ASSERT_TRUE(board()->onBoard(*back));
    ASSERT_TRUE(back->ZaPiCanOperate());
    ASSERT_TRUE(input.tapObject(back->gameObject()));
    steps(3);
    EXPECT_FALSE(board()->onBoard(*back)) << "the tile sent back takes no tap";
}

// Seven free tiles, at most two of a kind, in tap order: the seventh completes nothing.
std::vector<int> losingLine(const std::vector<zapi::BoardTile>& tiles, const std::vector<int>& faces) {
    const zapi::CoverGraph graph(tiles);
    std::vector<uint8_t> onBoard(tiles.size(), 1);
    std::map<int, int> inBar;
    std::vector<int> taps;
    for (bool progress = true; taps.size() < 7 && progress;) {
        progress = false;
        for (int i = 0; i < graph.size() && !progress; ++i)
            if (onBoard[i] && graph.isFree(i, onBoard) && inBar[faces[i]] < 2) {
                onBoard[i] = 0;
                ++inBar[faces[i]];
                taps.push_back(i);
                progress = true;
            }
    }
    return taps;
}

// The revive step after a loss: the layers slide back home, the bar's tiles turn free and its last three fly
// back to the board, where they catch touches again; the level's end flags stay as they were.
TEST_F(TileScene, TheReviveStepSlidesTheLayersBackAndReturnsTheBarsLastThreeTiles) {
    playLevel(3);
    const Dealt d = dealt();
    const std::vector<int> line = losingLine(d.tiles, d.faces);
    ASSERT_EQ(line.size(), 7u);
    for (int t : line) d.items[static_cast<size_t>(t)]->buttonCallback("moveTo");
    for (int i = 0; i < 600 && !level()->ZaPiIsOpenResult; ++i) steps(1);
    ASSERT_TRUE(level()->ZaPiIsOpenResult);
    steps(240);  // the layers slide out and the loss panel opens
    ASSERT_FALSE(bar()->canMove());
    std::vector<ZaPi_CubeItem*> returning;
    for (size_t i = 4; i < 7; ++i) returning.push_back(bar()->tiles()[i].get());

    bar()->beLight();
    steps(240);
    EXPECT_TRUE(bar()->canMove());
    EXPECT_TRUE(bar()->rules().takesTile());
    EXPECT_EQ(bar()->liveCount(), 4);
    for (const auto& tile : bar()->tiles()) EXPECT_EQ(tile->ZaPiState, ZaPi_ENUM_HeightLightType::HEIGHT);
    const auto layers = board()->layers();
    for (size_t k = 0; k < layers.size(); ++k)
        EXPECT_EQ(layers[k]->transform().localPosition().x, board()->ZaPi_cubePaVecArr[k].x) << "layer " << k;
    for (ZaPi_CubeItem* tile : returning) {
        EXPECT_TRUE(board()->onBoard(*tile));
        EXPECT_FALSE(eng::isTweening(tile->moveTweenId()));
        EXPECT_FALSE(tile->resetEffect->activeSelf());
        EXPECT_TRUE(tile->GetSelfImg2()->raycastTarget) << "a tile back on the board catches touches";
    }
    EXPECT_TRUE(level()->ZaPiIsGameEnd) << "the revive step leaves the end flags to its caller";
}

// The bar's bomb effects: the bursts under bombAniPa play and die out; a tile taken into bombPa mid-flight
// stops where it is, is out of the bar, and goes with the level.
TEST_F(TileScene, TheBombBurstsPlayToTheirEndAndABombedTileLeavesTheBarWhereItIs) {
    eng::GameObject* bursts = bar()->bombAniPa.get();
    ASSERT_TRUE(bursts);
    std::vector<eng::ParticleEmitter*> emitters = bursts->getComponentsInChildren<eng::ParticleEmitter>(true);
    ASSERT_FALSE(emitters.empty());
    bar()->doBombAni();
    steps(2);
    for (auto* burst : emitters) EXPECT_GT(burst->particleCount(), 0);
    steps(90);
    for (auto* burst : emitters) {
        EXPECT_FALSE(burst->isAlive());
        EXPECT_EQ(burst->particleCount(), 0);
    }

    ZaPi_CubeItem* tile = nullptr;
    for (ZaPi_CubeItem* t : board()->boardTiles())
        if (!tile && t->ZaPiCanOperate()) tile = t;
    ASSERT_TRUE(tile);
    tile->buttonCallback("moveTo");
    steps(5);
    ASSERT_TRUE(eng::isTweening(tile->moveTweenId()));
    const eng::Vec3 at = tile->transform().position();
    bar()->setCubeInBomb(*tile, 0);
    EXPECT_EQ(tile->gameObject().parent(), bar()->bombPa.get());
    EXPECT_FALSE(eng::isTweening(tile->moveTweenId()));
    EXPECT_TRUE(bar()->entries().empty());
    EXPECT_TRUE(bar()->tiles().empty());
    steps(60);
    EXPECT_NEAR(tile->transform().position().x, at.x, 0.01f);
    EXPECT_NEAR(tile->transform().position().y, at.y, 0.01f);
    level()->initGame(1, 1);
    steps(1);
    EXPECT_TRUE(bar()->bombPa->children().empty());
}

TEST_F(TileScene, TilesDestroyedInFlightTakeTheirTweensWithThem) {
    const Dealt d = dealt();
    std::vector<std::string> ids;
    for (ZaPi_CubeItem* tile : d.items)
        if (tile->ZaPiCanOperate() && ids.size() < 3) {
            ids.push_back(tile->moveTweenId());
            tile->buttonCallback("moveTo");
        }
    steps(2);
    ASSERT_TRUE(eng::isTweening(ids.front()));
    // A new level clears board and bar at once, flights and all.
    level()->initGame(1, 1);
    steps(1);
    for (const auto& id : ids) EXPECT_FALSE(eng::isTweening(id)) << id;
    steps(120);
    EXPECT_EQ(bar()->liveCount(), 0);
}

TEST_F(TileScene, ALevelWithoutAUsableLayoutLogsAndLeavesForHome) {
    eng::test::LogCapture log;
    // Level 500 of the last map lies past every layout file.
    level()->initGame(500, 24);
    EXPECT_TRUE(log.contains("CubePathTxt/"));
    EXPECT_TRUE(level()->ZaPiIsGameEnd);
    EXPECT_TRUE(board()->boardTiles().empty());
    EXPECT_TRUE(stepUntilScene(ZaPi_Func::homeScene(), 900));
}

}  // namespace
