// Canned effects, the tutorial hand, the coin counter and the coin flight, on a world with a canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "hub/hub_prefs.h"
#include "hub/hub_registry.h"
#include "hub/q5_block_coin_anima.h"
#include "hub/q5_block_coin_item.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_effects.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_global.h"
#include "tests/support/log_capture.h"

namespace {

// Provides a world with tweens and hub components ready and a bare 720 by 1280 canvas. Simulated
// time moves only through steps(), so each timing check depends on how many steps have run before
// it.
class Motion : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::preferences().deleteAll();
        world = std::make_unique<eng::World>(TEST_SOURCE_DIR "/resources");
        eng::installTweens(*world);
        registerHubComponents();
        canvas = world->createObject("Canvas");
        canvas->transform().setSizeDelta({720, 1280});
    }
    void TearDown() override {
        world.reset();
        eng::preferences().deleteAll();
    }
    // Sixty steps make one simulated second, so steps(75) is 1.25 s.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->step(1.0f / 60.0f);
    }
    // The object is switched off before the component is added, so the caller can still set fields
    // such as delayY. The effect starts when the caller activates the object.
    Q5_BLOCK_TweenAction* effect(const std::string& name, Q5_BLOCK_ActionType type, eng::GameObject* parent) {
        auto* object = world->createObject(name, parent);
        object->setActive(false);
        auto* action = object->addComponent<Q5_BLOCK_TweenAction>();
        action->actionType = type;
        return action;
    }
    std::unique_ptr<eng::World> world;
    eng::GameObject* canvas = nullptr;
};

TEST_F(Motion, UiDelayYMovesOnlyOnTallCanvases) {
    struct Case {
        float canvasHeight;
        int delayY;
        float moved;
    };
    // The moves fit a tenth of the height above 1280, times delayY: 200 / 10 * 2 and 400 / 10 * 1
    // both give 40. At 1320 the extra 40 is still too little to move anything.
    for (const Case& c : {Case{1480, 2, 40}, Case{1320, 2, 0}, Case{1280, 5, 0}, Case{1680, 1, 40}}) {
        canvas->transform().setSizeDelta({720, c.canvasHeight});
        auto* action = effect("shifted", Q5_BLOCK_ActionType::uiDelayY, canvas);
        action->delayY = c.delayY;
        action->gameObject().setActive(true);
        steps(1);
        EXPECT_FLOAT_EQ(action->transform().localPosition().y, c.moved) << c.canvasHeight;
        world->destroyImmediate(&action->gameObject());
    }
}

TEST_F(Motion, ASecondMileKuanStopsTheFirstOnesLoop) {
    auto* first = effect("first", Q5_BLOCK_ActionType::mileKuan, canvas);
    first->gameObject().setActive(true);
    steps(20);
    auto* second = effect("second", Q5_BLOCK_ActionType::mileKuan, canvas);
    second->gameObject().setActive(true);
    // Read after the second effect has started and before any further step, so any later change
    // would mean that the first loop is still running.
    float frozen = first->transform().localScale().x;
    steps(30);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, frozen);
    EXPECT_NE(second->transform().localScale().x, 0.9f);
}

TEST_F(Motion, ComboTextPopsAndIsGoneBeforeTwoSeconds) {
    auto* holder = world->createObject("combo", canvas);
    auto* group = holder->addComponent<eng::CanvasGroup>();
    auto* label = world->createObject("text", holder);
    auto* text = label->addComponent<eng::Text>();
    auto* combo = holder->addComponent<Q5_BLOCK_ComboText>();
    combo->comboText = text->handleAs<eng::Text>();
    combo->comboCang = group->handleAs<eng::CanvasGroup>();
    auto* cell = world->createObject("cell", canvas);
    cell->transform().setAnchoredPosition({120, -40});
    combo->show(150, cell);
    EXPECT_EQ(text->text, "+150");
    steps(30);  // half a second: pulsing
    EXPECT_FLOAT_EQ(group->alpha, 1);
    steps(78);  // 1.8 s: fading toward -1 reaches 0 early
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(Motion, SaveWoodOutDoorLightsTheChildrenInAWave) {
    auto* action = effect("door", Q5_BLOCK_ActionType::saveWoodOutDoor, canvas);
    std::vector<eng::GameObject*> children;
    // The children are made before the effect is activated, so it can find them. They get no
    // CanvasGroup here: the effect has to add it, as the reads below rely on one being there.
    for (int i = 0; i < 4; ++i)
        children.push_back(
            world->createObject(std::string("c").append(std::to_string(i)), &action->gameObject()));
    action->gameObject().setActive(true);
    steps(6);  // 0.1 s: only the first child is brightening
    EXPECT_GT(children[0]->getComponent<eng::CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(children[1]->getComponent<eng::CanvasGroup>()->alpha, 0);
    steps(12);  // 0.3 s: the second has started, the third not
    EXPECT_GT(children[1]->getComponent<eng::CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(children[2]->getComponent<eng::CanvasGroup>()->alpha, 0);
}

TEST_F(Motion, TheHandDragsAlongALockedRowAndStopsWhenHidden) {
    auto* from = world->createObject("from", canvas);
    from->transform().setAnchoredPosition({-200, 100});
    auto* to = world->createObject("to", canvas);
    to->transform().setAnchoredPosition({150, -300});
    auto* handObject = world->createObject("figer", canvas);
    auto* hand = handObject->addComponent<Q5_BLOCK_FigerAction>();
    // The final true locks the row: the hand takes x from the start object and y from the target,
    // so it begins at (-200, -300) and moves only sideways.
    hand->setAnima("move", from, to, true);
    EXPECT_NEAR(handObject->transform().localPosition().x, -200, 0.01);
    EXPECT_NEAR(handObject->transform().localPosition().y, -300, 0.01);
    steps(75);  // after the 0.3 s wait and the 0.8 s move
    EXPECT_NEAR(handObject->transform().localPosition().x, 150, 0.5);
    steps(20);  // in the off-screen pause
    hand->hide();
    EXPECT_FALSE(handObject->activeSelf());
    // Two more seconds give a loop that is still alive the time to show the hand again.
    steps(120);
    EXPECT_FALSE(handObject->activeSelf()) << "the loop ended with hide";
}

TEST_F(Motion, TheCounterRollsToTheBalanceAndFloatsWhatWasSpent) {
    hub_prefs::setString("Key_Gold", "300");
    auto* counter = world->createObject("coins", canvas);
    auto* label = world->createObject("num", counter);
    auto* text = label->addComponent<eng::Text>();
    text->setText("0");
    auto* item = counter->addComponent<Q5_BLOCK_CoinItem>();
    item->numLab = text->handleAs<eng::Text>();
    steps(1);
    // The first update sets the label at once; a first text larger than the balance would float the rest.
    item->updateLab(false);
    EXPECT_EQ(text->text, "300");
    Q5_BLOCK_CoinMgr::add(-50);
    // Looked up without a step in between, so the floating text must be created during the add
    // call itself.
    auto* floating = counter->find("fadeText");
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->getComponent<eng::Text>()->text, "-50");
    // A third of a second is enough for the label to roll from 300 to 250.
    steps(20);
    EXPECT_EQ(text->text, "250");
    Q5_BLOCK_CoinMgr::add(150);
    steps(20);
    EXPECT_EQ(text->text, "400");
    steps(120);
    EXPECT_FALSE(counter->find("fadeText")) << "the floating text removes itself";
}

TEST_F(Motion, ACoinFlightLandsEveryCoinOnceFromDistinctCells) {
    auto* root = world->createObject(Q5_BLOCK_CoinAnima::kRootName);
    auto* host = world->createObject("Canvas2", root);
    auto* wrap = world->createObject("wrap", host);
    auto* coin = world->createObject("coin", wrap);
    // The template coin stays hidden; the flight's own coins are read from the pool.
    coin->setActive(false);
    auto* anima = host->addComponent<Q5_BLOCK_CoinAnima>();
    anima->coinItem = coin->handle();
    steps(1);
    // The trailing underscore keeps this local from hiding the fixture's steps(), which is called
    // further down.
    std::vector<float> steps_;
    int finished = 0;
    float finishedWith = 0;
    anima->playAnima(
        {0, 0, 0}, {200, 500, 0}, [&](float n) { steps_.push_back(n); },
        [&](float n) {
            ++finished;
            finishedWith = n;
        });
    std::set<std::pair<int, int>> starts;
    // No step has run since playAnima, so these are still the starting positions.
    for (auto& flying : anima->pool) {
        auto p = flying.get()->transform().localPosition();
        // Jitter of -10..9 keeps a coin inside its 46-unit cell once shifted by 10.
        starts.insert(
            {static_cast<int>(std::floor((p.x + 10) / 46)), static_cast<int>(std::floor((p.y + 10) / 46))});
    }
    int count = static_cast<int>(anima->pool.size());
    // The set drops duplicates, so two coins sharing a cell would make it smaller than the pool.
    EXPECT_EQ(static_cast<int>(starts.size()), count) << "no two coins start in one cell";
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 14);
    steps(240);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(static_cast<int>(finishedWith), count);
    ASSERT_EQ(static_cast<int>(steps_.size()), count);
    // The step callback gets the running number of landed coins, 1 up to the count, in order and
    // without gaps.
    for (int i = 0; i < count; ++i) EXPECT_EQ(static_cast<int>(steps_[static_cast<size_t>(i)]), i + 1);
    for (auto& flying : anima->pool) EXPECT_FALSE(flying.get()->activeSelf()) << "coins go back to the pool";
}

TEST_F(Motion, AnEmptyStarGoalTableGivesNoStepAndSaysSo) {
    eng::test::LogCapture log;
    // An empty table that is set differs from one that was never loaded, which is what the reset
    // below restores.
    Q5_BLOCK_Global::starGoalConfig = std::vector<starGoalItem>{};
    EXPECT_EQ(Q5_BLOCK_Global::starGoalStep(0), nullptr);
    EXPECT_TRUE(log.contains("star-goal"));
    Q5_BLOCK_Global::starGoalConfig = std::vector<starGoalItem>{{6, {}}, {9, {}}};
    EXPECT_EQ(Q5_BLOCK_Global::starGoalStep(3)->starNum, 9);
    // The table is static and the fixture does not clear it, so it would otherwise leak into later
    // tests.
    Q5_BLOCK_Global::starGoalConfig.reset();
}

}  // namespace
