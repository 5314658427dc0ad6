// The tile-match game scene driven through its tiles: the dealt board's shading against the covered-tile
// rules, the bar's tiles in the rules' order after every tap, the win at exactly the last triple with the
// stars stored in that frame and counted once, tweens that end with their tiles, and a level without a
// usable layout leaving for home instead of showing an empty board.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/log_capture.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/rules/cover.h"
#include "tilematch/rules/solver.h"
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
