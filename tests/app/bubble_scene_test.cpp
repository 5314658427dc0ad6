// The bubble game scene driven through its aim input on boards written here: where an aimed shot lands,
// what a clear and a drop score, the won level's record, the lost level's offers and the prop payments.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/aim_line.h"
#include "bubble/ball_item.h"
#include "bubble/bubble_i18n.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "bubble/panels.h"
#include "bubble/prop_button.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/stored_records.h"
#include "bubble/star_item.h"
#include "bubble/touch_manager.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "framework/coin_data.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/ui_manager.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using namespace bubble;
using Geometry = Q5_07_MoTaVe_BoardGeometry;

// A board row: full rows have 11 cells, offset rows 10; `cells` fills from the left, the rest are empty.
std::string row(int line, std::vector<std::string> cells) {
    // Even lines are the full rows. The width depends on `line` alone, so a caller has to pass the
    // position the row will really have on the board.
    size_t width = line % 2 == 0 ? 11 : 10;
    // Pads a short row with "0", the empty cell, and would cut a longer one. For example, row(1,
    // {"2"}) becomes "2,0,0,0,0,0,0,0,0,0", ten cells with one ball at the left.
    cells.resize(width, "0");
    std::string text;
    for (const auto& c : cells) text += (text.empty() ? "" : ",") + c;
    return text;
}

std::string board(std::vector<std::string> rows) {
    std::string text;
    for (const auto& r : rows) text += (text.empty() ? "" : "|") + r;
    return text;
}

// Works out a cell's centre from its line and its place in the line. Offset lines start half a
// ball further right, and y falls as the line number grows. The result does not contain the
// board's own height, which is why the tests add manager->boardY() to y before they aim at it.
Vec2 cellCentre(int line, int lie) {
    float x = Geometry::nearLeftUpBallPos.x + (line % 2 == 0 ? 0 : Geometry::ballOccupyX * 0.5f) +
              Geometry::ballOccupyX * static_cast<float>(lie);
    return {x, Geometry::nearLeftUpBallPos.y - Geometry::ballOccupyY * static_cast<float>(line)};
}

class BubbleScene : public HubProgramTest {
  protected:
    // The flag is a static that outlives a single test, so it is cleared on both sides of the
    // test. A test that wants the test video sets it to true itself, after this has run.
    void SetUp() override {
        HubProgramTest::SetUp();
        VoskarSDK_GlobalValue::isTestVideo = false;
    }
    void TearDown() override {
        VoskarSDK_GlobalValue::isTestVideo = false;
        HubProgramTest::TearDown();
    }

    // Opens the scene and plays a level made of `data`, then waits until the first shot may be fired.
    void play(const std::string& data, int shots, std::vector<int> fixedColours,
              std::vector<int> rec = {10, 40, 5000}) {
        // The program is started only if the test has not done so already. A test can therefore
        // call start() first with its own options, and a test that loops over cases plays them one
        // after another in the same program, with stock, coins and stored values carried over.
        if (!program_) {
            start("Q5_07_MoTaVe_Game");
            steps(2);
        }
        // The singletons are read again on each call, so the fixture's pointers match the scene
        // that is running now.
        manager = Q5_07_MoTaVe_GameManager::instance;
        ui = Q5_07_MoTaVe_gameUIManager::instance;
        touch = Q5_07_MoTaVe_touchManager::instance;
        ASSERT_TRUE(manager && ui && touch);
        Q5_07_MoTaVe_Stct_levelData level;
        level.data = data;
        level.num = shots;
        level.array = std::move(fixedColours);
        level.rec = std::move(rec);
        manager->playLevel(level);
        // Waits at most 600 frames, which is 10 s at the 60 frames per second used here. A level
        // that does not come up then fails at the assertion below instead of hanging the run.
        for (int i = 0; i < 600 && !(manager->isGameStart && manager->boardReady() && touch->canOperate); ++i)
            steps(1);
        ASSERT_TRUE(manager->isGameStart && manager->boardReady()) << "the board never stood";
        steps(30);  // the top bar has arrived
    }

    // The aim toward a play-area point, as the finger gives it; returns the previewed landing cell.
    int aim(Vec2 target) {
        // A touch start and a move to the same point build the aim line without firing. The finger
        // stays down, so the caller can look at the preview before it calls release(). The result
        // is -1 when there is no line or it has no graphic component.
        touch->onTouchStartCallback(target);
        touch->onTouchMoveCallback(target);
        auto* line = touch->line ? touch->line->getComponent<Q5_07_MoTaVe_graphic>() : nullptr;
        return line ? line->droppoint : -1;
    }
    void release() { touch->onTouchEndCallback(); }
    // Waits until the shot's effects are over and the board stands again.
    void settle(int limit = 600) {
        // Two frames run before settling() is first asked. The loop ends early once the board
        // stands, and the 40 extra frames give the remaining effects time to finish.
        steps(2);
        for (int i = 0; i < limit && manager->settling(); ++i) steps(1);
        steps(40);
    }
    // Does a whole shot: aim, fire, wait. The previewed cell is taken before the release, while
    // the aim line still describes this shot. Tests that must look at the game in mid-flight call
    // aim() and release() themselves.
    int shoot(Vec2 target) {
        int cell = aim(target);
        release();
        settle();
        return cell;
    }
    bool panelOpen(const char* name) { return VoskarSDK_UIManager::GetInstance().IsOpen(name); }
    std::string stored(std::string_view key) {
        // The fallback text tells a key that was not written apart from one that holds a value.
        return VoskarSDK_StorageMgr::GetInstance().GetString(key, "<none>");
    }

    // Borrowed pointers to the scene's singletons, not owned by the fixture. They are null until
    // play() or the test itself fills them in.
    Q5_07_MoTaVe_GameManager* manager = nullptr;
    Q5_07_MoTaVe_gameUIManager* ui = nullptr;
    Q5_07_MoTaVe_touchManager* touch = nullptr;
};

// Compares the cell promised by the aim line with the cell the ball ends in, both in the rules'
// grid and in the position of its view. A difference between preview, rules and drawing shows up
// here.
TEST_F(BubbleScene, AnAimedShotLandsInThePreviewedCellAndItsViewSitsThere) {
    struct Case {
        const char* name;
        Vec2 target;
    } cases[] = {
        {"straight up", {0, 400}},
        {"to the left", {-260, 300}},
        {"to the right", {300, 200}},
        {"off the left wall", {-355, -150}},
    };
    for (const Case& c : cases) {
        // A full top row of one colour; the shooter holds another, so nothing clears.
        play(board({row(0, std::vector<std::string>(11, "1"))}), 10, {2, 2, 2});
        // Read before the release, because the check is about the cell shown to the player while
        // aiming.
        int predicted = aim(c.target);
        ASSERT_GE(predicted, 0) << c.name;
        release();
        settle();
        // The preview gives a single cell number, which is turned into a line and a place before
        // the grid can be asked for its ball.
        auto cell = manager->rules().gridManager.getGridInfoByIndex(predicted);
        const BallRef& landed = manager->rules().gridManager.ballAt(cell.line, cell.lie);
        ASSERT_TRUE(landed) << c.name << ": nothing in cell " << predicted;
        EXPECT_EQ(landed->actuallyId, "2") << c.name;
        ASSERT_TRUE(landed->ball) << c.name << ": the landed ball has no view";
        // The view's local position is compared with the cell's own coordinates, with half a unit
        // of tolerance for the movement's rounding.
        eng::Vec2 at = landed->ball->local();
        EXPECT_NEAR(at.x, cell.posX, 0.5f) << c.name;
        EXPECT_NEAR(at.y, cell.posY, 0.5f) << c.name;
        EXPECT_EQ(ui->residueBallNum(), 9) << c.name;
    }
}

// The same three-ball clear is scored against four sets of marks. With marks 10, 5000 and 6000 a
// score between the first two gives one star, while marks 1, 2 and 3 are all passed and give
// three.
TEST_F(BubbleScene, AClearOfThreeScoresAndLightsTheStarsItPassed) {
    struct Case {
        std::vector<int> rec;
        int stars;
    } cases[] = {{{5000, 6000, 7000}, 0}, {{10, 5000, 6000}, 1}, {{10, 20, 5000}, 2}, {{1, 2, 3}, 3}};
    for (const Case& c : cases) {
        // Two reds at the top left, a blue far right keeps the level going.
        play(board({row(0, {"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "3"})}), 10, {1, 2}, c.rec);
        // The free cell beside the two reds. The shooter's first colour is also 1, so the landing
        // makes a group of three.
        Vec2 target = cellCentre(0, 2);
        shoot({target.x, target.y + manager->boardY()});
        EXPECT_EQ(manager->lastShot().cleared, 3);
        int score = manager->rules().score;
        EXPECT_GT(score, 0);
        // The score field holds the new total at once, while scoreTween() climbs to it over the
        // next frames. The star shown is therefore checked after the count-up has had 1.5 s.
        EXPECT_FLOAT_EQ(ui->score, static_cast<float>(score));
        steps(90);  // the count-up
        EXPECT_FLOAT_EQ(ui->scoreTween(), static_cast<float>(score));
        EXPECT_EQ(ui->acturllyStarInd, c.stars) << "score " << score;
        EXPECT_EQ(ui->curStarInd(), c.stars) << "score " << score;
        EXPECT_FALSE(manager->rules().gridManager.occupied(0, 0));
    }
}

TEST_F(BubbleScene, AStarEarnedInPlayFliesInFromThePlayAreaAndLandsOnItsMarkOnce) {
    play(board({row(0, {"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "3"})}), 10, {1, 2},
         {10, 5000, 6000});
    // s0 is the first star. It is driven directly through setCurStarInd() instead of by a shot, so
    // the frames counted below start exactly at its entrance.
    eng::GameObject* item = find("Canvas/gameUI/topObj/topFadeObj/starPa/s0");
    auto* star = item->getComponent<Q5_07_MoTaVe_starItem>();
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->shown());
    eng::GameObject* picture = star->star.get();
    eng::GameObject* light = star->lightObj.get();
    ui->setCurStarInd(1);  // as the score's count-up passes the first mark
    ASSERT_TRUE(star->shown());
    // It starts where the play area's middle is, far below its mark, behind its light.
    eng::Vec3 start = picture->transform().localPosition();
    // The picture's position is relative to its mark, so (0, 0) means landed and a large negative
    // y means far below it.
    EXPECT_LT(start.y, -400);
    EXPECT_TRUE(light->activeSelf());
    steps(21);  // the first 0.35 s: the wobble, and the dive begins
    EXPECT_GT(picture->transform().localScale().x, 0.9f);
    EXPECT_LT(picture->transform().localPosition().y, -100);
    steps(30);  // 0.7 s in all: landed
    EXPECT_NEAR(picture->transform().localPosition().x, 0, 0.5f);
    EXPECT_NEAR(picture->transform().localPosition().y, 0, 0.5f);
    EXPECT_NEAR(picture->transform().localScale().x, 0.33f, 0.01f);
    EXPECT_NEAR(light->transform().localScale().x, 0, 0.01f) << "the light has shrunk away";
    ASSERT_NE(star->ske.get(), nullptr);
    EXPECT_TRUE(star->ske.get()->activeSelf()) << "the landing plays";
    EXPECT_NEAR(star->ske.get()->transform().localScale().x, 0.43f, 0.01f);
    // Shown again, nothing replays; the next level's start takes it off.
    star->showStar(true);
    EXPECT_NEAR(picture->transform().localScale().x, 0.33f, 0.01f);
    ui->setCurStarInd(0);
    EXPECT_FALSE(star->shown());
    EXPECT_FALSE(light->activeSelf());
    // Earned in a won level's count-down it shows in place at once.
    manager->isDoGameEnd = true;
    // With isDoGameEnd set, the same call skips the flight: position and final scale are already
    // right with no frame run in between.
    star->showStar(true);
    EXPECT_EQ(picture->transform().localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_NEAR(picture->transform().localScale().x, 0.33f, 0.01f);
    EXPECT_FALSE(light->activeSelf());
    // Set by hand above, so it is put back by hand before the fixture ends the program.
    manager->isDoGameEnd = false;
}

// The balls in the offset row touch only the reds and the cell the shot lands in. Once those three
// clear, nothing holds them and they drop, while the blue at the far right stays attached to the
// top row and keeps the level running.
TEST_F(BubbleScene, BallsLeftHangingDropForAHundredEach) {
    struct Case {
        std::vector<std::string> hanging;  // the offset row under the reds
        int dropped;
    } cases[] = {{{"2"}, 1}, {{"2", "4"}, 2}};
    for (const Case& c : cases) {
        play(board({row(0, {"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "3"}), row(1, c.hanging)}), 10,
             {1, 2});
        Vec2 target = cellCentre(0, 2);
        // The baseline is taken after play() and before the shot, so the check covers this one
        // shot whatever score the level began with.
        int before = manager->rules().score;
        shoot({target.x, target.y + manager->boardY()});
        const ShotReport& shot = manager->lastShot();
        EXPECT_EQ(shot.dropped, c.dropped);
        int clearScore = 0;
        // Only the clearing steps are added up, which leaves the drop's share as the rest of the
        // gain. Two dropped balls must account for exactly 200.
        for (const ShotStep& step : shot.steps)
            if (step.kind == StepKind::Clear) clearScore += step.score;
        EXPECT_EQ(manager->rules().score - before, clearScore + 100 * c.dropped);
        EXPECT_FLOAT_EQ(ui->score, static_cast<float>(manager->rules().score));
    }
}

TEST_F(BubbleScene, AWinDropsTheRestStoresTheRecordOnceAndGoesOnToTheNextLevel) {
    // One shot clears the reds; the blue hanging under them falls with them.
    play(board({row(0, {"1", "1"}), row(1, {"2"})}), 8, {1, 2}, {10, 20, 100000});
    // The level was handed over as data, so its number is set here. The stored progress depends on
    // it: finishing level 1 must record stars for 1 and unlock 2.
    manager->curLV = 1;
    Vec2 target = cellCentre(0, 2);
    shoot({target.x, target.y + manager->boardY()});
    EXPECT_EQ(manager->gameEndType, 1);
    EXPECT_TRUE(manager->rules().gridOperateManager.allBall.empty());
    steps(30);
    // The shots left (7) were turned into points: 7 x (25 x 7 + 25).
    EXPECT_GE(manager->rules().score, 1400);
    EXPECT_EQ(stored(kKeyTempLV), "2");
    EXPECT_EQ(stored(kKeyNewestLV), "2");
    auto info = parseUnlockLVInfo(stored(kKeyUnlockLVInfo));
    ASSERT_TRUE(info.count(1) && info.count(2));
    // Two stars, because the final score passes the marks 10 and 20 but stays below 100000. The
    // star box grows by the same two.
    EXPECT_EQ(info[1].starNum, 2);
    EXPECT_TRUE(info[2].isUnlock);
    EXPECT_EQ(VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, 0), 2);
    steps(240);
    // The next level comes in the same scene; the record was not written a second time.
    if (auto* next = Q5_07_MoTaVe_GameManager::instance) {
        // Asked through the singleton's current instance and not through the fixture's pointer,
        // which was read before the level changed.
        EXPECT_EQ(next->curLV, 2);
    }
    EXPECT_EQ(VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, 0), 2);
    EXPECT_EQ(parseUnlockLVInfo(stored(kKeyUnlockLVInfo))[1].starNum, 2);
}

// Neither shot matches a pair on the board, so both are used up without a clear. gameEndType stays
// 0 while a shot is left and becomes 2 when the last one has settled.
TEST_F(BubbleScene, ALossOffersTheReviveOnceThenTheFailPanel) {
    play(board({row(0, {"1", "1", "3"})}), 2, {2, 4});
    shoot({0, 400});
    EXPECT_EQ(manager->gameEndType, 0);
    shoot({0, 400});
    EXPECT_EQ(manager->gameEndType, 2);
    steps(30);
    ASSERT_TRUE(panelOpen("FailShowPanel"));
    EXPECT_EQ(stored(kKeyResurgenceAwardInd), "1");  // the offer moves on when shown
    EXPECT_FALSE(panelOpen("FailPanel"));
    auto* revive = VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_failShowPanel>("FailShowPanel");
    revive->buttonCallBack("close");
    // Six frames are 0.1 s, half of the delay, so the fail panel must still be closed here. The
    // next 30 frames carry the run well past it.
    steps(6);
    EXPECT_FALSE(panelOpen("FailPanel"));  // 0.2 s after the tap
    steps(30);
    EXPECT_TRUE(panelOpen("FailPanel"));
    EXPECT_FALSE(panelOpen("FailShowPanel"));
}

TEST_F(BubbleScene, AReviveByVideoAddsShotsAndAPropAndPlayGoesOn) {
    // Set before the level starts and cleared again in TearDown(), so the tap on the video button
    // below can pay out.
    VoskarSDK_GlobalValue::isTestVideo = true;
    play(board({row(0, {"1", "1", "3"})}), 2, {2, 4});
    // The stock is compared with its value before the loss, since the program may start with some
    // of this prop.
    int universal = bubble_props::count(BallType::universalBall);
    shoot({0, 400});
    shoot({0, 400});
    steps(30);
    auto* revive = VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_failShowPanel>("FailShowPanel");
    ASSERT_TRUE(revive);
    revive->buttonCallBack("video");
    EXPECT_EQ(bubble_props::count(BallType::universalBall), universal + 1);  // before anything flies
    steps(120);
    // The revive has to undo the loss completely: the end state is back to 0, the rules and the
    // top bar agree on the shots, and touch input is accepted again.
    EXPECT_EQ(manager->gameEndType, 0);
    EXPECT_FALSE(manager->isGameEnd);
    EXPECT_GT(manager->rules().residueBallNum, 0);
    EXPECT_EQ(ui->residueBallNum(), manager->rules().residueBallNum);
    EXPECT_FALSE(panelOpen("FailPanel"));
    EXPECT_TRUE(touch->judgeCanOperate());
}

// The coin cases show a price of 200: 250 coins leave 50, while 150 are too few and stay
// untouched. A refused purchase must leave the ordinary ball in the launcher.
TEST_F(BubbleScene, PropsArePaidFromStockThenCoinsThenRefused) {
    struct Case {
        const char* name;
        int stock;
        int coins;
        bool armed;          // the bomb is loaded into the launcher
        int stockAfterShot;  // the stock once the loaded bomb has been fired
        int coinsAfter;
    } cases[] = {
        {"from the stock", 1, 0, true, 0, 0},
        {"bought with coins", 0, 250, true, 0, 50},
        {"too few coins", 0, 150, false, 0, 150},
    };
    for (const Case& c : cases) {
        play(board({row(0, {"1", "1", "3", "3", "4", "4"})}), 10, {2, 2, 2});
        // Adds the difference to the wanted stock, which may be negative, because the count is
        // carried over from the previous case.
        bubble_props::add(BallType::bomb, c.stock - bubble_props::count(BallType::bomb));
        VoskarSDK_CoinData::coin(c.coins);
        auto* bomb = ui->propButton(BallType::bomb);
        ASSERT_TRUE(bomb);
        bomb->onPropTap();
        steps(20);
        // This part runs when tapping the prop has brought up the purchase panel. If the panel is
        // still open after "sure", it is closed here, so it cannot cover the shot that follows.
        if (auto* buy =
                VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_buyPropPanel>("buyPropPanel")) {
            buy->buttonCallBack("sure");
            steps(30);
            if (panelOpen("buyPropPanel")) buy->buttonCallBack("close");
            steps(30);
        }
        // The front of the queue is the ball in the launcher, so its type tells whether the bomb
        // was loaded before anything is fired.
        BallRef front = manager->rules().queue.front();
        EXPECT_EQ(front->ballTypeInShoot == BallType::bomb, c.armed) << c.name;
        EXPECT_EQ(VoskarSDK_CoinData::coin(), c.coinsAfter) << c.name;
        shoot({0, 400});
        EXPECT_EQ(bubble_props::count(BallType::bomb), c.stockAfterShot) << c.name;
        EXPECT_EQ(manager->lastShot().curOperateType == "bomb", c.armed) << c.name;
    }
}

// The fixed colours 2, 3 and 4 all differ, so a swap would show as a changed id at the front of
// the queue.
TEST_F(BubbleScene, ShotsSwapsAndPropsWaitWhileAShotFlies) {
    play(board({row(0, std::vector<std::string>(11, "1"))}), 10, {2, 3, 4});
    bubble_props::add(BallType::bomb, 1);
    aim({0, 400});
    release();
    // Three frames are enough for the shot to be under way but not to land. Everything up to
    // settle() has to be refused in this state.
    steps(3);
    ASSERT_TRUE(manager->settling());
    std::string waiting = manager->rules().queue.front()->actuallyId;
    EXPECT_FALSE(manager->shootBall({{0, -470}, {0, 300}}, 5));
    manager->ClickReplaceShootBall();
    EXPECT_EQ(manager->rules().queue.front()->actuallyId, waiting);
    ui->propButton(BallType::bomb)->onPropTap();
    EXPECT_EQ(manager->rules().queue.front()->ballTypeInShoot, BallType::normalBall);
    // One of ten shots is gone. The refused call to shootBall() must not have cost another.
    EXPECT_EQ(ui->residueBallNum(), 9);
    settle();
    // Once the board stands, the swap works again.
    manager->ClickReplaceShootBall();
    EXPECT_NE(manager->rules().queue.front()->actuallyId, waiting);
}

}  // namespace

namespace {

TEST_F(BubbleScene, ALevelThatCannotBeBuiltLeavesForHomeWithALogLine) {
    // A playable level comes first, so that the scene and its manager are up before the broken one
    // is handed over.
    play(board({row(0, {"1", "1", "3"})}), 5, {2});
    // Capturing starts after the good level has loaded, so the line found below comes from the
    // broken one.
    eng::test::LogCapture log;
    Q5_07_MoTaVe_Stct_levelData broken;  // no rows at all
    broken.num = 5;
    broken.rec = {1, 2, 3};
    manager->playLevel(broken);
    EXPECT_TRUE(log.contains("cannot be played"));
    // The module's own home with its level map.
    EXPECT_TRUE(stepUntilScene("Q5_07_MoTaVe_Home"));
}

}  // namespace

namespace {

// Each prop is loaded from stock and aimed straight up under two full rows, and the visible range
// markers are counted. For the bomb and the fire ball `marks` is a lower limit; the flash ball is
// checked for exactly ten instead.
TEST_F(BubbleScene, ALoadedPropShowsItsReachWhileAimingAndHidesItOnRelease) {
    struct Case {
        BallType kind;
        int marks;  // range markers shown for the straight-up aim onto two full rows
    } cases[] = {
        {BallType::bomb, 4},  // the cells of two rings around the landing cell that hold balls
        {BallType::flashBallBeProactive, 0},  // lands under row 1: its own row is empty, the row above full
        {BallType::fireBall, 2},              // the balls its straight path burns
    };
    for (const Case& c : cases) {
        play(board({row(0, std::vector<std::string>(11, "1")), row(1, std::vector<std::string>(10, "3"))}),
             10, {2, 2, 2});
        bubble_props::add(c.kind, 1);
        ui->propButton(c.kind)->onPropTap();
        ASSERT_EQ(manager->rules().queue.front()->ballTypeInShoot, c.kind);
        aim({0, 400});
        eng::GameObject* range = find("Canvas/GameManager/shouldMoveObj/rangePa");
        ASSERT_TRUE(range);
        // Counts active markers only, since a hidden marker can remain a child of the range
        // object.
        auto shown = [&] {
            int n = 0;
            for (const auto& mark : range->children()) n += mark->activeSelf() ? 1 : 0;
            return n;
        };
        if (c.kind == BallType::flashBallBeProactive)
            EXPECT_EQ(shown(), 10) << "the ten balls of row 1";
        else
            EXPECT_GE(shown(), c.marks) << static_cast<int>(c.kind);
        // Ends the aim through the cancel path and not through release(), and the markers must be
        // gone at once, without a frame in between.
        touch->CancelTouchInPanelOpen();
        EXPECT_EQ(shown(), 0) << static_cast<int>(c.kind);
    }
}

}  // namespace

namespace {

// The animation names a skeleton starts, one entry per play, while `frames` frames run.
std::vector<std::string> playsOf(eng::SkeletalAnimation* skeleton, int frames,
                                 const std::function<void()>& step, const std::function<bool()>& stop = {}) {
    // The list is shared with the listener, which holds its own reference to it. Only plays that
    // start after this point are recorded, so an animation already running does not appear.
    auto names = std::make_shared<std::vector<std::string>>();
    int id = skeleton->state().addStartListener(
        [names](eng::TrackEntry& entry) { names->push_back(entry.animationName()); });
    // `stop` is tested before each frame. Left empty, it counts as false and all the frames run.
    for (int i = 0; i < frames && !(stop && stop()); ++i) step();
    // Removed before returning, so a later call on the same skeleton does not feed this list too.
    skeleton->state().removeListener(id);
    return *names;
}

TEST_F(BubbleScene, AWonLevelShakesTheGlassTwiceThenBreaksItBeforeTheNextLevelStarts) {
    play(board({row(0, {"1", "1"}), row(1, {"2"})}), 8, {1, 2}, {10, 20, 100000});
    manager->curLV = 1;
    auto* glass = ui->topEndShowObj();
    ASSERT_TRUE(glass);
    Vec2 target = cellCentre(0, 2);
    // Aims and releases without shoot(), because settle() would run frames before the listener is
    // in place and the first shake could be missed.
    aim({target.x, target.y + manager->boardY()});
    release();
    int level = manager->curLV;
    // Until the next level starts, the glass only shakes twice and breaks.
    std::vector<std::string> plays = playsOf(
        glass, 600, [this] { steps(1); }, [&] { return manager->curLV != level; });
    EXPECT_EQ(plays, (std::vector<std::string>{"doudong", "doudong", "fangda"}));
    EXPECT_EQ(manager->curLV, level + 1);
    // The stones and smoke: made once, in the table's order, each shown playing its own animation.
    const auto& pieces = ui->topEndShowObjAni();
    // The checks below walk both lists by one index, so their sizes are compared first with an
    // ASSERT.
    const auto& table = Q5_07_MoTaVe_gameUIManager::glassBreakTable();
    ASSERT_EQ(pieces.size(), table.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(pieces[i]);
        EXPECT_EQ(pieces[i]->name(), table[i].name);
        EXPECT_TRUE(pieces[i]->activeSelf()) << i;
        std::string expected = std::string(table[i].name) == "stone"   ? "shitou"
                               : std::string(table[i].name) == "yanwu" ? "yanwu"
                                                                       : "shitou+yanwu";
        EXPECT_EQ(pieces[i]->getComponent<eng::SkeletalAnimation>()->currentAnimationName(), expected) << i;
    }
    // The next level's board comes in under a whole glass again.
    EXPECT_EQ(playsOf(glass, 30, [this] { steps(1); }).front(), "stand");
}

// While paused, the button becomes a child of the panel but must not move on screen. Closing has
// to restore its parent, its anchored position and its place among its siblings, which decides
// what it is drawn over.
TEST_F(BubbleScene, PausingLiftsThePauseButtonAboveThePanelAndItsSecondTapClosesIt) {
    play(board({row(0, {"1", "1", "3"})}), 5, {2});
    eng::GameObject* button = ui->settingsButton();
    ASSERT_TRUE(button && button->parent());
    eng::GameObject* home = button->parent();
    eng::Vec2 place = button->transform().anchoredPosition();
    int order = button->transform().siblingIndex();
    // The world position is the one to compare across the change of parent, since the anchored
    // position is relative to the parent.
    eng::Vec3 onScreen = button->transform().position();
    ui->buttonCallBack("pause");
    steps(20);
    auto* pause = VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_PausePanel>("pausePanel");
    ASSERT_TRUE(pause);
    EXPECT_EQ(button->parent(), &pause->gameObject());
    eng::Vec3 lifted = button->transform().position();
    EXPECT_NEAR(lifted.x, onScreen.x, 0.01f);
    EXPECT_NEAR(lifted.y, onScreen.y, 0.01f);
    button->getComponent<eng::Button>()->click();
    steps(40);
    EXPECT_FALSE(panelOpen("pausePanel"));
    EXPECT_EQ(button->parent(), home);
    EXPECT_EQ(button->transform().anchoredPosition(), place);
    EXPECT_EQ(button->transform().siblingIndex(), order);
}

TEST_F(BubbleScene, TheExtraShotsButtonPulsesThreeTimesThenWiggles) {
    play(board({row(0, {"1", "1", "3"})}), 5, {2});
    eng::GameObject* skeleton = find("Canvas/gameUI/downMoveObj/addBallBtnObj/addBtnSke");
    ASSERT_TRUE(skeleton);
    auto* ske = skeleton->getComponent<eng::SkeletalAnimation>();
    EXPECT_EQ(ske->skin(), "10");
    ui->showAddBallBtnObj(true, false);
    std::vector<std::string> plays = playsOf(ske, 400, [this] { steps(1); });
    // Cuts the list to two full rounds of four plays and the start of the third. The min() keeps
    // resize() from padding a shorter list with empty names.
    plays.resize(std::min<size_t>(plays.size(), 9));
    EXPECT_EQ(plays,
              (std::vector<std::string>{"animation", "animation", "animation", "animation1", "animation",
                                        "animation", "animation", "animation1", "animation"}));
    // Hidden, it rests.
    ui->showAddBallBtnObj(false, false);
    // Gives the hiding a second to finish before the listener goes on. After that, two seconds
    // must pass without a single play starting.
    steps(60);
    EXPECT_TRUE(playsOf(ske, 120, [this] { steps(1); }).empty());
}

// Starts the scene itself instead of using play(), which would wait past the very frames to be
// counted.
TEST_F(BubbleScene, TheLaunchersEntranceHoldsTheFirstShotOnlyAtTheScenesFirstLevel) {
    start("Q5_07_MoTaVe_Game");
    steps(2);
    manager = Q5_07_MoTaVe_GameManager::instance;
    ui = Q5_07_MoTaVe_gameUIManager::instance;
    ASSERT_TRUE(manager && ui);
    // Waits for the board, checks that the front ball is invisible and a shot is refused, then
    // counts the frames until isGameStart. The 600 limit ends the count if the game does not
    // start.
    auto framesToPlay = [&] {
        for (int i = 0; i < 600 && !manager->boardReady(); ++i) steps(1);
        auto* front = manager->launcherView();
        EXPECT_TRUE(front && front->transform().localScale().x == 0) << "the front ball waits unseen";
        EXPECT_FALSE(manager->shootBall({{0, -470}, {0, 300}}, 5)) << "no shot before the entrance";
        int frames = 0;
        for (; frames < 600 && !manager->isGameStart; ++frames) steps(1);
        return frames;
    };
    int first = framesToPlay();
    // 0.5 + 0.3 + 0.4 s makes 1.2 s, or 72 frames, inside the range of 60 to 80. The second start
    // has only the 0.4 s pop, 24 frames, inside 20 to 30.
    EXPECT_GE(first, 60);  // the burst (0.5 s), the ring (0.3 s), the ball's pop (0.4 s)
    EXPECT_LE(first, 80);
    // Starts the level again in the same scene, so the burst and the ring must not be repeated.
    manager->gameStart();
    int again = framesToPlay();
    EXPECT_GE(again, 20);  // the ball's pop alone
    EXPECT_LE(again, 30);
}

TEST_F(BubbleScene, TheBuyPropPanelShowsThePropsNameAndDescriptionAsPicturesOfTheLanguage) {
    play(board({row(0, {"1", "1", "3"})}), 5, {2});
    for (const char* language : {"zh", "en"}) {
        Q5_07_MoTaVe_i18nMgr::setLanguage(language);
        for (BallType kind :
             {BallType::universalBall, BallType::bomb, BallType::fireBall, BallType::flashBallBeProactive}) {
            Q5_07_MoTaVe_gameUIManager::openPanel("buyPropPanel");
            auto* panel =
                VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_buyPropPanel>("buyPropPanel");
            ASSERT_TRUE(panel);
            panel->init(kind, {});
            Q5_07_MoTaVe_Strct_prop row = Q5_07_MoTaVe_propData::getPropInfo(kind);
            for (auto [image, name] : {std::pair{panel->img_name.get(), row.nameImgUrl},
                                       std::pair{panel->img_des.get(), row.desImgUrl}}) {
                ASSERT_TRUE(image) << name;
                // The language is part of the sprite's path, so a picture left over from the other
                // language fails here even if it looks plausible in size.
                EXPECT_EQ(image->gameObject().getComponent<eng::UiImage>()->sprite,
                          eng::cat("Q5_07_MoTaVe/i18n/res/sprite/", language, "/", name));
                eng::Vec2 size = image->transform().size();
                EXPECT_GT(size.x, 0) << name;
                EXPECT_LE(size.x, 540) << name << " fits the panel";
            }
            panel->buttonCallBack("close");
            // Lets the closing finish before the next prop opens the same panel.
            steps(30);
        }
    }
}

}  // namespace

namespace {

TEST_F(BubbleScene, AFailedVideoShowsItsCountDownOverTheButtonAndThePanelStays) {
    // Started here with a video that fails after 0.2 s. play() finds the program running and keeps
    // these options for all three panels.
    start("Q5_07_MoTaVe_Game", {"video_delay=0.2", "video_result=failure"});
    steps(2);
    struct Case {
        const char* panel;
        std::function<void()> tapVideo;
    } cases[] = {
        {"FailShowPanel",
         [] {
             VoskarSDK_UIManager::GetInstance()
                 .GetPanel<Q5_07_MoTaVe_failShowPanel>("FailShowPanel")
                 ->buttonCallBack("video");
         }},
        {"FewPubblePanel",
         [] {
             VoskarSDK_UIManager::GetInstance()
                 .GetPanel<Q5_07_MoTaVe_residueTenPanel>("FewPubblePanel")
                 ->buttonCallback("lookVideo");
         }},
        {"buyPropPanel",
         [] {
             auto* panel =
                 VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_buyPropPanel>("buyPropPanel");
             // This panel has to be told which prop it sells before its video button is tapped.
             panel->init(BallType::bomb, {});
             panel->buttonCallBack("video");
         }},
    };
    for (const Case& c : cases) {
        play(board({row(0, {"1", "1", "3"})}), 5, {2});
        // Both counts are taken before the panel opens, so a reward paid in spite of the failure
        // would show at the end.
        int shots = manager->rules().residueBallNum;
        int bombs = bubble_props::count(BallType::bomb);
        Q5_07_MoTaVe_gameUIManager::openPanel(c.panel);
        steps(20);
        eng::GameObject* shade = find(eng::cat("Canvas/", c.panel, "/Window/btn_video/btnShader"));
        ASSERT_TRUE(shade) << c.panel;
        EXPECT_FALSE(shade->activeSelf()) << c.panel;
        c.tapVideo();
        steps(30);  // the video fails after 0.2 s
        ASSERT_TRUE(shade->activeSelf()) << c.panel;
        // About 0.3 s after the failure, the five-second shade is still nearly full, at around
        // 0.94.
        float early = shade->getComponent<eng::UiImage>()->fill.amount;
        steps(120);
        float later = shade->getComponent<eng::UiImage>()->fill.amount;
        EXPECT_GT(early, later) << c.panel << ": the shade empties";
        // 150 frames are 2.5 s since the tap and 2.3 s since the failure, so 1 - 2.3 / 5 = 0.54 of
        // the shade is left.
        EXPECT_NEAR(later, 1 - 2.3f / 5, 0.06f) << c.panel;
        // Brings the total to 350 frames, about 5.6 s after the failure and so past the end of the
        // countdown.
        steps(200);
        EXPECT_FALSE(shade->activeSelf()) << c.panel << ": hidden after five seconds";
        EXPECT_TRUE(panelOpen(c.panel)) << c.panel;
        EXPECT_EQ(manager->rules().residueBallNum, shots) << c.panel << ": no reward";
        EXPECT_EQ(bubble_props::count(BallType::bomb), bombs) << c.panel;
        // The button under the shade still answers.
        EXPECT_TRUE(find(eng::cat("Canvas/", c.panel, "/Window/btn_video"))->activeSelf());
        // Closed through the manager because the failed video left the panel open. The next case
        // then starts without it on screen.
        VoskarSDK_UIManager::GetInstance().HidePanel(c.panel);
        steps(40);
    }
}

}  // namespace
