/*
 * Opens panels by name through the UI manager and follows them from template to destruction. The
 * fixture writes JSON templates and registers the panel types they name; ShowPanel loads one,
 * hands the panel to the callback, then starts its show step. Closing forgets the name at once,
 * while the object lives on until its close step ends. An input layer swallows touches during the
 * show.
 */
#include "framework/ui_manager.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "tests/framework/overlay_fixture.h"

namespace {

// A panel that records its hooks into a shared list.
class LoggedPanel : public VoskarSDK_BasePanel {
  public:
    // Static because panels are built from templates, so a test cannot pass them its list.
    static inline std::vector<std::string>* log = nullptr;
    void onShow() override { note("show"); }
    void onClose() override { note("close"); }
    void onDestroyed() override {
        note("destroyed");
        // The base hook still has to run, as overriding it would otherwise skip the base class's
        // own work on destruction.
        VoskarSDK_BasePanel::onDestroyed();
    }

  private:
    void note(const std::string& what) {
        // The panel name goes in front, giving entries such as "ScalePanel:show". With no list
        // set, the hook is ignored.
        if (log) log->push_back(panelKey + ":" + what);
    }
};

// A Custom panel that never finishes its own show step.
class StuckPanel : public VoskarSDK_BasePanel {
  public:
    // Being empty, it never reports the end of the show, which leaves the panel waiting in that
    // state.
    void _customShow() override {}
};

// "Bg" and "Win" in the component's fields refer to the child objects of those names. The opacity
// runs from 0 to 255, and type must match a name registered with defineComponent.
std::string panelTemplate(const std::string& type, const std::string& popType, bool touchBgClose = false,
                          float bgOpacity = 255) {
    return R"({"name": "P", "rect": {"stretch": true},
      "components": [{"type": ")" +
           type + R"(", "bg": "Bg", "window": "Win", "popType": ")" + popType + R"(", "touchBgClose": )" +
           (touchBgClose ? "true" : "false") + R"(, "bgOpacity": )" + std::to_string(bgOpacity) + R"(}],
      "children": [
        {"name": "Bg", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#000000"}]},
        {"name": "Win", "rect": {"size": [400, 300]}, "components": [{"type": "Image"}]}]})";
}

class UiManagerTest : public OverlayTest {
  protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // The types have to be registered under the names used in the templates before a panel is
        // loaded. VoskarSDK_BasePanelFields adds the fields shared by panels.
        VoskarSDK_BasePanelFields(eng::defineComponent<LoggedPanel>("LoggedPanel"));
        VoskarSDK_BasePanelFields(eng::defineComponent<StuckPanel>("StuckPanel"));
        LoggedPanel::log = &log;
        writeTemplate("VoskarSDK/prefab/layer/ScalePanel", panelTemplate("LoggedPanel", "Scale"));
        writeTemplate("VoskarSDK/prefab/layer/FadePanel", panelTemplate("LoggedPanel", "Fade", false, 150));
        writeTemplate("VoskarSDK/prefab/layer/TouchPanel", panelTemplate("LoggedPanel", "None", true));
        writeTemplate("VoskarSDK/prefab/layer/StuckPanel", panelTemplate("StuckPanel", "Custom"));
        // Cut off in the middle, so it does not parse. The next template parses but has no panel
        // component.
        writeTemplate("VoskarSDK/prefab/layer/Broken", R"({"name": "P", "components": [)");
        writeTemplate("VoskarSDK/prefab/layer/NotAPanel",
                      R"({"name": "P", "components": [{"type": "Image"}]})");
    }
    void TearDown() override {
        // Cleared first, so panels destroyed during the base teardown write nothing, and the
        // static pointer does not outlast the fixture's list.
        LoggedPanel::log = nullptr;
        OverlayTest::TearDown();
    }
    static VoskarSDK_UIManager& manager() { return VoskarSDK_UIManager::GetInstance(); }
    // A button under every panel, in the middle of the screen.
    eng::Button* buttonBelow(int* clicks) {
        eng::GameObject* object = world.createObject("Below", canvas);
        object->transform().setSizeDelta({600, 600});
        object->addComponent<eng::UiImage>();
        auto* button = object->addComponent<eng::Button>();
        button->addListener([clicks] { ++*clicks; });
        // The first sibling is drawn lowest and hit last, so a panel opened over the button covers
        // it.
        object->transform().setAsFirstSibling();
        return button;
    }
    // Press and release get a frame each, so the input code sees them as two separate steps of one
    // tap.
    void tapCentre() {
        ui.input().pointerDownReference({360, 640});
        stepFrames(1);
        ui.input().pointerUpReference({360, 640});
        stepFrames(1);
    }
    std::vector<std::string> log;
};

TEST_F(UiManagerTest, OpeningConfiguresThePanelBeforeItShowsAndRegistersItsName) {
    std::vector<std::string> order;
    manager().ShowPanel<LoggedPanel>("ScalePanel", [&](LoggedPanel& panel) {
        // The callback runs inside ShowPanel and before the panel is marked as shown, so callers
        // can set it up without a visible jump.
        order.push_back(panel._isShow ? "shown-first" : "configured");
        EXPECT_EQ(panel.tweenID, std::to_string(panel.gameObject().instanceId()) + "panelTween");
    });
    EXPECT_EQ(order, std::vector<std::string>{"configured"});
    LoggedPanel* panel = manager().GetPanel<LoggedPanel>("ScalePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelKey, "ScalePanel");
    EXPECT_EQ(panel->gameObject().transform().parent(), &canvas->transform());
    // Asking for an open name with another panel type gives null, not a wrongly cast pointer.
    EXPECT_EQ(manager().GetPanel<StuckPanel>("ScalePanel"), nullptr) << "not that type";
}

TEST_F(UiManagerTest, ShowAndCloseRunTheirHooksInOrderAndTheNameIsForgotten) {
    manager().ShowPanel<LoggedPanel>("ScalePanel");
    stepSeconds(0.3f);
    manager().HidePanel("ScalePanel");
    // The name is free as soon as HidePanel returns, although the panel is still closing and is
    // destroyed during the steps below.
    EXPECT_FALSE(manager().IsOpen("ScalePanel"));
    stepSeconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"ScalePanel:show", "ScalePanel:close", "ScalePanel:destroyed"}));
    EXPECT_EQ(world.find("Canvas/P"), nullptr);
}

TEST_F(UiManagerTest, ASecondCloseIsIgnoredAndThePanelGoesOnce) {
    LoggedPanel* panel = nullptr;
    manager().ShowPanel<LoggedPanel>("ScalePanel", [&](LoggedPanel& p) { panel = &p; });
    stepSeconds(0.3f);
    // The pointer is good only until the steps below destroy the panel. The second CloseMe falls
    // in the middle of closing, and HidePanel then finds the name already gone.
    panel->CloseMe();
    panel->CloseMe();
    manager().HidePanel("ScalePanel");
    stepSeconds(0.3f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ScalePanel:close"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ScalePanel:destroyed"), 1);
    EXPECT_FALSE(manager().IsOpen("ScalePanel"));
}

TEST_F(UiManagerTest, ShowingAnOpenNameCallsBackWithTheSamePanelAndLoadsNothing) {
    std::vector<LoggedPanel*> seen;
    manager().ShowPanel<LoggedPanel>("ScalePanel", [&](LoggedPanel& p) { seen.push_back(&p); });
    manager().ShowPanel<LoggedPanel>("ScalePanel", [&](LoggedPanel& p) { seen.push_back(&p); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    // A second load would have put another panel object under the canvas.
    EXPECT_EQ(canvas->transform().childCount(), 1u);
}

TEST_F(UiManagerTest, TheScaleShowGrowsTheWindowWithAnOvershootWhileTheInputLayerSwallowsTouches) {
    int clicks = 0;
    buttonBelow(&clicks);
    LoggedPanel* panel = nullptr;
    manager().ShowPanel<LoggedPanel>("ScalePanel", [&](LoggedPanel& p) { panel = &p; });
    eng::Transform& win = panel->window.get()->transform();
    EXPECT_FLOAT_EQ(win.localScale().x, 0);
    // The peak is tracked frame by frame because the overshoot lies in the middle of the tween;
    // the final scale is exactly 1 again.
    float largest = 0;
    for (int i = 0; i < 10; ++i) {
        stepFrames(1);
        largest = std::max(largest, win.localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "OutBack overshoots";
    EXPECT_TRUE(panel->inputLayerUp());
    // The show is still running here, so the tap in the middle must not reach the button below the
    // panel.
    tapCentre();
    EXPECT_EQ(clicks, 0) << "touches during the show are swallowed";
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(win.localScale().x, 1);
    EXPECT_FALSE(panel->inputLayerUp());
}

TEST_F(UiManagerTest, TheBackgroundFadesToItsOpacity) {
    LoggedPanel* panel = nullptr;
    manager().ShowPanel<LoggedPanel>("FadePanel", [&](LoggedPanel& p) { panel = &p; });
    EXPECT_FLOAT_EQ(panel->bg.get()->color.a, 0);
    stepSeconds(0.3f);
    // The template's 150 of 255 becomes an alpha of about 0.588. The window's own group fades to
    // full alpha regardless of it.
    EXPECT_NEAR(panel->bg.get()->color.a, 150.0f / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(panel->_windGroup.get()->alpha, 1);
}

TEST_F(UiManagerTest, ATouchOnTheBackgroundClosesAPanelThatAsksForIt) {
    manager().ShowPanel<LoggedPanel>("TouchPanel");
    stepFrames(2);
    // This point lies outside the centred 400 by 300 window, so the touch lands on the background.
    ui.input().pointerDownReference({40, 40});
    stepFrames(1);
    ui.input().pointerUpReference({40, 40});
    stepFrames(1);
    EXPECT_FALSE(manager().IsOpen("TouchPanel"));
    stepSeconds(0.3f);
    EXPECT_EQ(log.back(), "TouchPanel:destroyed");
}

TEST_F(UiManagerTest, ACustomPanelThatNeverEndsItsShowKeepsTheInputLayerUp) {
    StuckPanel* panel = nullptr;
    manager().ShowPanel<StuckPanel>("StuckPanel", [&](StuckPanel& p) { panel = &p; });
    // Far longer than the 0.3 s in which the other panels finish, so the layer is not just late.
    stepSeconds(1);
    EXPECT_TRUE(panel->inputLayerUp());
    EXPECT_FALSE(panel->_isShowOver);
}

TEST_F(UiManagerTest, AMissingBrokenOrWrongTemplateLogsOneLineAndOpensNothing) {
    int clicks = 0;
    buttonBelow(&clicks);
    // One name has no template, one has text that does not parse, and one gives an object without
    // a panel. For each, the callback must not run and exactly one warning must name the panel.
    for (const char* name : {"NoSuchPanel", "Broken", "NotAPanel"}) {
        warnings.clear();
        bool called = false;
        manager().ShowPanel<LoggedPanel>(name, [&](LoggedPanel&) { called = true; });
        EXPECT_FALSE(called) << name;
        EXPECT_FALSE(manager().IsOpen(name)) << name;
        EXPECT_EQ(warningsWith(std::string("panel ") + name), 1) << name;
    }
    stepFrames(2);
    EXPECT_EQ(canvas->transform().childCount(), 1u) << "only the button: no panel, no input layer";
    // A click that reaches the button proves that the failed openings took their input layer down
    // again.
    tapCentre();
    EXPECT_EQ(clicks, 1) << "nothing is left swallowing touches";
}

TEST_F(UiManagerTest, ABackgroundLoadOpensInALaterFrame) {
    // The last argument asks for a background load. The call returns before the panel exists, so
    // GetPanel right after it cannot be relied on.
    manager().ShowPanel<LoggedPanel>("ScalePanel", {}, nullptr, true);
    EXPECT_FALSE(manager().IsOpen("ScalePanel"));
    stepFrames(2);
    EXPECT_TRUE(manager().IsOpen("ScalePanel"));
}

TEST_F(UiManagerTest, ASceneEndingWithAnOpenPanelForgetsItsName) {
    manager().ShowPanel<LoggedPanel>("ScalePanel");
    // The panel goes down with its canvas and not through HidePanel, so its destruction has to
    // remove the entry; otherwise panelDic would keep a name for a dead panel.
    world.destroy(canvas);
    stepFrames(1);
    EXPECT_FALSE(manager().IsOpen("ScalePanel"));
    EXPECT_TRUE(manager().panelDic.empty());
}

}  // namespace
