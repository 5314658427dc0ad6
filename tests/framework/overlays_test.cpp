/*
 * Runs toasts, the loading overlay, coin flights and coin labels through simulated frames and
 * checks what is visible or counted at chosen moments. Actions mostly go in through
 * VoskarSDK_CommonSimpleTool, while the results are read from the singletons that hold the toast
 * pool, the loading panel and the flying coins. GameName selects the template folder, so a test
 * that needs its own timings writes a template under a made-up game name and switches to that name
 * before the first show. Time moves only when a test steps the world, which keeps the timings
 * repeatable.
 */
#include <map>
#include <set>

#include "engine/core/random.h"
#include "framework/canvas_dont_destory.h"
#include "framework/coin_ani_node.h"
#include "framework/coin_data.h"
#include "framework/coin_lable.h"
#include "framework/common_simple_tool.h"
#include "framework/loading.h"
#include "framework/show_toast.h"
#include "tests/framework/overlay_fixture.h"

namespace {

// Toast helpers, also the base of the loading and coin fixtures below.
class OverlaysTest : public OverlayTest {
  protected:
    static VoskarSDK_ShowToastMgr& toasts() { return VoskarSDK_ShowToastMgr::GetInstance(); }
    // Returns the visible toasts in pool order. A pool entry is a handle that can be empty, so it
    // is tested before its object is touched.
    static std::vector<eng::GameObject*> liveToasts() {
        std::vector<eng::GameObject*> nodes;
        for (auto& h : toasts().toastPool) {
            if (h && h.get()->activeSelf()) nodes.push_back(h.get());
        }
        return nodes;
    }
    // The fields are spliced into the component's JSON right after a comma, so they must be at
    // least one "key": value pair and must not end with a comma.
    void writeToast(const std::string& game, const std::string& fields) {
        writeTemplate(game + "/prefab/other/toastNode",
                      R"({"name": "T", "rect": {"size": [400, 80]}, "components": [
                           {"type": "VoskarSDK_ShowToastBase", "txt": "Text", )" +
                          fields + R"(}],
                         "children": [{"name": "Text", "rect": {"stretch": true},
                                       "components": [{"type": "Text"}]}]})");
    }
};

TEST_F(OverlaysTest, ToastsShownTogetherStackWithTheNewestOnTopAndIdleNodesAreReused) {
    VoskarSDK_CommonSimpleTool::ShowToast("a");
    // The gaps are short enough for the first toast to be up still when the third arrives. No node
    // is idle in between, so three separate nodes are needed.
    stepSeconds(0.3f);
    VoskarSDK_CommonSimpleTool::ShowToast("b");
    stepSeconds(0.3f);
    VoskarSDK_CommonSimpleTool::ShowToast("c");
    auto nodes = liveToasts();
    ASSERT_EQ(nodes.size(), 3u);
    // The overlay is reached through a toast's parent; later siblings draw over earlier ones, so
    // the last child is the one on top.
    eng::Transform& overlay = nodes[0]->transform().parent()->gameObject().transform();
    EXPECT_EQ(&overlay.child(overlay.childCount() - 1)->gameObject(), nodes[2]) << "the newest is drawn last";
    EXPECT_EQ(nodes[2]->transform().find("Text")->gameObject().getComponent<eng::Text>()->text, "c");

    // Long enough for all three toasts to finish. They stay in the pool as inactive nodes, which
    // is what the next show picks from.
    stepSeconds(4);
    EXPECT_TRUE(liveToasts().empty()) << "each hides by itself";
    VoskarSDK_CommonSimpleTool::ShowToast("d");
    EXPECT_EQ(toasts().toastPool.size(), 3u) << "an idle node is reused, none loaded";
}

TEST_F(OverlaysTest, AGameChangeReplacesThePooledToastsWithTheNewGamesTemplate) {
    writeToast("OtherGame", R"("stayTime": 0.5)");
    VoskarSDK_CommonSimpleTool::ShowToast("first");
    eng::GameObject* old = toasts().toastPool.at(0).get();
    VoskarSDK_GlobalValue::GameName = "OtherGame";
    VoskarSDK_CommonSimpleTool::ShowToast("second");
    // Gives a deferred destroy of the old node a frame to take effect.
    stepFrames(1);
    // The old node may be destroyed by now, so its address is only compared and never followed.
    // The name "T", which only the written template carries, then shows where the new node came
    // from.
    EXPECT_TRUE(old == nullptr || toasts().toastPool.at(0).get() != old);
    ASSERT_EQ(toasts().toastPool.size(), 1u);
    EXPECT_EQ(toasts().toastPool[0].get()->name(), "T");
    EXPECT_EQ(toasts().curGameName, "OtherGame");
}

TEST_F(OverlaysTest, SpeedDividesEveryStepAndRangeStretchesTheMove) {
    // With time 1 and speed 2 a step lasts 1 / 2 = 0.5 s, and range 2 doubles the distance of the
    // upward move.
    writeToast("Fast", R"("showType": "MoveUp", "hideType": "Fade", "time": 1, "speed": 2, "range": 2,
                          "stayTime": 0.5, "initPos": [0, 100])");
    VoskarSDK_GlobalValue::GameName = "Fast";
    VoskarSDK_CommonSimpleTool::ShowToast("up");
    auto* toast = toasts().toastPool.at(0).get()->getComponent<VoskarSDK_ShowToastBase>();
    EXPECT_FLOAT_EQ(toast->stepTime(), 0.5f);
    // 33 frames, just past the 0.5 s move and still within the stay, so the toast rests at its end
    // position.
    stepSeconds(0.55f);
    EXPECT_NEAR(toast->gameObject().transform().anchoredPosition().y, 300, 0.5) << "100 + 2 x 100";
    // Another 63 frames leave room for a stay of 0.5 s and a fade of 0.5 s, with a small margin.
    stepSeconds(0.5f + 0.55f);
    EXPECT_FALSE(toast->gameObject().activeSelf());
}

TEST_F(OverlaysTest, HideAllDuringAShowEndsEveryToastHiddenAndTheLateHideDoesNothing) {
    VoskarSDK_CommonSimpleTool::ShowToast("x");
    // Only 0.05 s into the show, so the request to hide arrives while the toast is still
    // appearing.
    stepFrames(3);
    VoskarSDK_CommonSimpleTool::HideAllToast();
    stepSeconds(0.5f);
    EXPECT_TRUE(liveToasts().empty());
    // This show takes over the idle node of the first one, so a hide left over from the first show
    // would take the new toast away.
    VoskarSDK_CommonSimpleTool::ShowToast("y");
    stepSeconds(0.8f);
    EXPECT_EQ(liveToasts().size(), 1u) << "the first show's scheduled hide was cancelled";
}

TEST_F(OverlaysTest, AMissingToastTemplateLogsAndShowsNothing) {
    VoskarSDK_GlobalValue::GameName = "NoSuchGame";
    VoskarSDK_CommonSimpleTool::ShowToast("lost");
    EXPECT_EQ(warningsWith("NoSuchGame/prefab/other/toastNode"), 1);
    EXPECT_TRUE(toasts().toastPool.empty());
}

// Reads the loading panel from its singleton; the shows and hides themselves go through the common
// tool.
class LoadingTest : public OverlaysTest {
  protected:
    VoskarSDK_LoadingPanel* panel() { return VoskarSDK_Loading::GetInstance().loadingPanel.get(); }
    // A panel that does not exist and one that is inactive both count as down, so the tests do not
    // depend on how the overlay is put away.
    bool up() { return panel() && panel()->gameObject().activeSelf(); }
};

// One timing case, in seconds. The state is not checked from 0.05 s before expectUpAt until 0.05 s
// after expectDownBy, which leaves room for frame rounding.
struct LoadingCase {
    float hideAt;      // seconds after the show; < 0: never asked
    float expectUpAt;  // still up just before this
    float expectDownBy;
};

class LoadingTimes : public LoadingTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingTimes, HidesOnceTheMinimumTimeAndTheRequestAreBothDone) {
    const LoadingCase c = GetParam();
    // The template sets a minimum show time of 1 s, the value that the first case below relies on.
    writeTemplate("Timed/prefab/other/loading",
                  R"({"name": "L", "rect": {"stretch": true},
                      "components": [{"type": "VoskarSDK_LoadingPanel", "lessShowTime": 1, "icon": "Icon"}],
                      "children": [{"name": "Icon", "rect": {"size": [10, 10]}}]})");
    VoskarSDK_GlobalValue::GameName = "Timed";
    VoskarSDK_CommonSimpleTool::ShowLoading();
    ASSERT_TRUE(up());
    float t = 0;
    bool asked = false;
    // Runs half a second past the expected end, so the overlay must also stay down. For {0.2, 1,
    // 1} the request goes out at about 0.2 s, the overlay must be up until 0.95 s and down from
    // 1.05 s, and the loop ends at 1.5 s.
    while (t < c.expectDownBy + 0.5f) {
        // The request is sent once, in the first frame at or after hideAt; a negative hideAt never
        // sends it.
        if (!asked && c.hideAt >= 0 && t >= c.hideAt) {
            VoskarSDK_CommonSimpleTool::HideLoading();
            asked = true;
        }
        if (t < c.expectUpAt - 0.05f) {
            EXPECT_TRUE(up()) << "at " << t;
        }
        if (t > c.expectDownBy + 0.05f) {
            EXPECT_FALSE(up()) << "at " << t;
        }
        stepFrames(1);
        // The same step as the default of stepFrames, so t keeps pace with the world's clock.
        t += 1 / 60.f;
    }
}

INSTANTIATE_TEST_SUITE_P(Loading, LoadingTimes,
                         ::testing::Values(LoadingCase{0.2f, 1, 1},  // an early request waits for the minimum
                                           LoadingCase{2, 2, 2},     // a late request hides at once
                                           LoadingCase{-1, 5, 5}));  // no request: the 5 s time-out

TEST_F(LoadingTest, TheFrameworkFolderServesWhenTheGameHasNoOverlayAndTheIconTurnsADegreeAFrame) {
    // No template is written under this name, so the panel can only come from the framework
    // resources that the fixture copied.
    VoskarSDK_GlobalValue::GameName = "GameWithoutOverlay";
    VoskarSDK_CommonSimpleTool::ShowLoading();
    ASSERT_TRUE(up());
    eng::GameObject* icon = panel()->icon.get();
    ASSERT_NE(icon, nullptr);
    float before = icon->transform().localRotation();
    stepFrames(60);
    EXPECT_FLOAT_EQ(icon->transform().localRotation() - before, 60);
}

TEST_F(LoadingTest, NoOverlayAnywhereLogsTheMissingPathAndShowAndHideDoNothing) {
    VoskarSDK_GlobalValue::GameName = "Nowhere";
    VoskarSDK_GlobalValue::SdkForderName = "NoFramework";
    VoskarSDK_CommonSimpleTool::ShowLoading();
    VoskarSDK_CommonSimpleTool::HideLoading();
    // This global is not among those the fixture's SetUp resets, so it is put back before the
    // checks; otherwise later tests in the same process would look in the wrong framework folder.
    VoskarSDK_GlobalValue::SdkForderName = "VoskarSDK";
    EXPECT_EQ(warningsWith("Nowhere/prefab/other/loading不存在"), 1);
    EXPECT_EQ(panel(), nullptr);
}

class CoinFlightTest : public OverlaysTest {
  protected:
    // Turns a point of a layout centred on (360, 640) into a world point on the overlay. For
    // example (360, 640) becomes the local origin and (60, 1240) becomes (-300, 600), which the
    // overlay's transform then scales and moves.
    eng::Vec3 overlayPoint(eng::Vec2 reference) {
        eng::Transform& overlay = VoskarSDK_CanvasDontDestory::GetInstance().GetCanvas();
        return overlay.transformPoint({reference.x - 360, reference.y - 640, 0});
    }
};

TEST_F(CoinFlightTest, SpreadCountsEveryLandingInOrderAndFinishesOnce) {
    std::vector<int> steps;
    int done = 0;
    VoskarSDK_CommonSimpleTool::ShowCoinAni(VoskarSDK_CoinAniNodeData(
        overlayPoint({360, 300}), overlayPoint({60, 1240}), [&] { ++done; },
        [&](int n) { steps.push_back(n); }));
    EXPECT_EQ(VoskarSDK_CoinAniNode::GetInstance().FlyingCount(), 15);
    stepSeconds(3);
    // The step callback receives the running number of landed coins, so comparing with 1 to 15
    // catches a skipped, repeated or swapped landing.
    std::vector<int> expected(15);
    for (int i = 0; i < 15; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(VoskarSDK_CoinAniNode::GetInstance().FlyingCount(), 0);
}

TEST_F(CoinFlightTest, SpreadBurstsOnTheRaysEvery24DegreesAtTheRadius) {
    auto& node = VoskarSDK_CoinAniNode::GetInstance();
    node.smooth = true;
    // Flying back to where they started, the coins are farthest away at their burst points.
    eng::Vec3 from = overlayPoint({360, 640});
    node.SpreadShowAni(VoskarSDK_CoinAniNodeData(from, from));
    // World distances are divided by the node's scale, so the radius can be checked in the node's
    // own units whatever the canvas scale is.
    float s = node.gameObject().transform().localScale().x;
    std::map<eng::GameObject*, std::pair<float, float>> farthest;  // coin -> (radius, degrees)
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames(1);
        for (std::size_t i = 0; i < node.gameObject().transform().childCount(); ++i) {
            eng::GameObject& coin = node.gameObject().transform().child(i)->gameObject();
            // The node can have children that are not flying coins; only active ones with "Gold"
            // in their name are measured.
            if (!coin.activeSelf() || coin.name().find("Gold") == std::string::npos) continue;
            eng::Vec3 at = coin.transform().position();
            float r = std::hypot(at.x - from.x, at.y - from.y) / s;
            // A coin seen for the first time starts at radius 0. The angle is stored together with
            // each new maximum, so it belongs to the farthest point and not to the flight back.
            auto& best = farthest[&coin];
            if (r > best.first) best = {r, std::atan2(at.y - from.y, at.x - from.x) * 180 / 3.14159265f};
        }
    }
    ASSERT_EQ(farthest.size(), 15u);
    std::set<int> rays;
    for (const auto& [coin, best] : farthest) {
        EXPECT_NEAR(best.first, 120, 1);
        // Turns the angle into a ray number from 0 to 14: -24 degrees becomes 336, and 336 / 24 =
        // 14. The modulo folds an angle just below 360, which rounds to 15, back onto ray 0.
        int ray =
            static_cast<int>(std::lround((best.second < 0 ? best.second + 360 : best.second) / 24)) % 15;
        // Signed distance to the nearest multiple of 24 degrees. An angle of 47.8 gives 407.8, a
        // remainder of 23.8 and so -0.2; without the subtraction a coin slightly short of its ray
        // would look almost 24 degrees off.
        EXPECT_NEAR(std::fmod(best.second + 360, 24.0f) < 12 ? std::fmod(best.second + 360, 24.0f)
                                                             : std::fmod(best.second + 360, 24.0f) - 24,
                    0, 0.5);
        rays.insert(ray);
    }
    EXPECT_EQ(rays.size(), 15u) << "one coin on each ray";
    node.smooth = false;
}

TEST_F(CoinFlightTest, ScatteredCoinsUseTenToFourteenOnDistinctCellsAndFinish) {
    VoskarSDK_GlobalValue::CoinType = VoskarSDK_CoinAniNodeType::ScalToRandomPos;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Fixed seeds make the random number of coins repeatable. The flights follow each other on
        // the same singleton, so each one must have finished before the next is counted.
        eng::random().seed(seed);
        int done = 0, last = 0;
        VoskarSDK_CommonSimpleTool::ShowCoinAni(VoskarSDK_CoinAniNodeData(
            overlayPoint({360, 640}), overlayPoint({60, 1240}), [&] { ++done; }, [&](int n) { last = n; }));
        int flying = VoskarSDK_CoinAniNode::GetInstance().FlyingCount();
        EXPECT_GE(flying, 10);
        EXPECT_LE(flying, 14);
        stepSeconds(4);
        EXPECT_EQ(done, 1);
        // The last landing reports the full count, so no coin of this flight was left out.
        EXPECT_EQ(last, flying);
    }
}

TEST_F(CoinFlightTest, WithoutACoinTemplateTheFinishRunsAtOnce) {
    VoskarSDK_GlobalValue::GameName = "NoCoins";
    int done = 0;
    VoskarSDK_CommonSimpleTool::ShowCoinAni(
        VoskarSDK_CoinAniNodeData(overlayPoint({0, 0}), overlayPoint({1, 1}), [&] { ++done; }));
    // No frame has been stepped, so the callback must have run inside the call; code that waits
    // for the coins to land still continues.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(warningsWith("NoCoins/prefab/other/gold"), 1);
}

TEST_F(CoinFlightTest, EveryCoinLabelFollowsTheBalanceAndCanHoldBackAFlyingPayment) {
    auto makeLabel = [&](const std::string& name) {
        eng::GameObject* object = world.createObject(name, canvas);
        // The Text is added before the label. The test never sets the label's txt, so the label
        // has to find this component by itself.
        object->addComponent<eng::Text>();
        return object->addComponent<VoskarSDK_CoinLable>();
    };
    VoskarSDK_CoinLable* a = makeLabel("A");
    VoskarSDK_CoinLable* b = makeLabel("B");
    stepFrames(1);
    EXPECT_EQ(a->txt.get()->text, "0");
    VoskarSDK_CoinData::AddCoin(150);
    EXPECT_EQ(a->txt.get()->text, "150");
    EXPECT_EQ(b->txt.get()->text, "150");
    // Only what b displays changes: 150 - 30 = 120, as if the payment were still in flight.
    b->HoldBack(30);
    EXPECT_EQ(b->txt.get()->text, "120");
    // Landing releases the held amount, and b shows the balance of 150 again.
    b->Landed(30, 15);
    EXPECT_EQ(b->txt.get()->text, "150");
}

}  // namespace
