/*
 * Runs the settings, check-in and developer panels on a real world and checks what they do to the
 * services behind them. A panel is opened through the UI manager or the tap gesture, time is
 * stepped until its animation is done, and the test then works its toggles, sliders and button
 * names directly. Results are read from the preference store, the audio sources, the coin balance
 * and the object tree. Panels are created and removed over several frames, so the amount of time
 * stepped is part of each test.
 */
#include "engine/audio/audio_clip.h"
#include "engine/sys/clock.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio_mgr.h"
#include "framework/buried_point_info.h"
#include "framework/canvas_dont_destory.h"
#include "framework/check_data.h"
#include "framework/check_panel.h"
#include "framework/coin_ani_node.h"
#include "framework/coin_data.h"
#include "framework/set_panel.h"
#include "framework/show_toast.h"
#include "framework/storage_mgr.h"
#include "tests/framework/overlay_fixture.h"

namespace {

class FrameworkPanelsTest : public OverlayTest {
  protected:
    void TearDown() override {
        // The audio manager is a singleton, so sounds left by one test would still be there in the
        // next.
        VoskarSDK_AudioMgr::GetInstance().ClearAudioData();
        eng::setClockOverride(std::nullopt);
        OverlayTest::TearDown();
    }
    static VoskarSDK_StorageMgr& store() { return VoskarSDK_StorageMgr::GetInstance(); }
    // The panel arrives through the callback, and the pointer stays null if the callback never
    // runs. The 0.4 seconds let the show animation finish, so callers get a panel at rest. The
    // pointer is good only until the panel is hidden.
    SetPanel* openSettings() {
        SetPanel* panel = nullptr;
        VoskarSDK_UIManager::GetInstance().ShowPanel<SetPanel>("SetPanel", [&](SetPanel& p) { panel = &p; });
        stepSeconds(0.4f);
        return panel;
    }
    CheckPanel* openCheckIn() {
        CheckPanel* panel = nullptr;
        VoskarSDK_UIManager::GetInstance().ShowPanel<CheckPanel>("CheckPanel",
                                                                 [&](CheckPanel& p) { panel = &p; });
        stepSeconds(0.4f);
        return panel;
    }
    // Searches from the end of the pool for a toast that is still active. Entries may be empty or
    // switched off and are passed over; with no active toast the result is an empty text.
    std::string lastToast() {
        auto& pool = VoskarSDK_ShowToastMgr::GetInstance().toastPool;
        for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
            if (auto* node = it->get(); node && node->activeSelf())
                return node->getComponent<VoskarSDK_ShowToastBase>()->txt.get()->text;
        }
        return {};
    }
};

struct SwitchCase {
    const char* name;
    // A pointer to member, so that one loop can pick a different toggle of the panel for each
    // case.
    eng::Handle<eng::Toggle> SetPanel::*toggle;
    const char* key;
    const char* event;
};

TEST_F(FrameworkPanelsTest, EachSwitchStoresItsKeyAndRaisesItsEvent) {
    const SwitchCase cases[] = {
        {"music", &SetPanel::tog_mus, VoskarSDK_GlobalValue::MusicSwitch,
         VoskarSDK_GlobalEventValue::musTogChange},
        {"sound", &SetPanel::tog_sound, VoskarSDK_GlobalValue::SoundSwitch,
         VoskarSDK_GlobalEventValue::soundTogChange},
        {"vibrate", &SetPanel::tog_vibrate, VoskarSDK_GlobalValue::VibrateSwitch,
         VoskarSDK_GlobalEventValue::vibrateTogChange},
    };
    for (const auto& c : cases) {
        // Stored as on before the panel opens, so that switching it off below is a real change and
        // raises the event.
        store().SetBool(c.key, true, false);
        int* raised = countEvent(c.event);
        SetPanel* panel = openSettings();
        ASSERT_NE(panel, nullptr);
        // The brackets are needed: the call would otherwise bind tighter than the member pointer
        // access.
        eng::Toggle* toggle = (panel->*c.toggle).get();
        ASSERT_NE(toggle, nullptr) << c.name;
        EXPECT_TRUE(toggle->isOn()) << c.name << ": read from the store";
        // The listener was attached before the panel opened, so an event raised while the toggle
        // took its stored state would be counted here.
        EXPECT_EQ(*raised, 0) << c.name << ": reading the stored state raises nothing";
        toggle->setIsOn(false);
        EXPECT_FALSE(store().GetBool(c.key, true, false)) << c.name;
        EXPECT_EQ(*raised, 1) << c.name;
        VoskarSDK_UIManager::GetInstance().HidePanel("SetPanel");
        // Gives the closing panel time to go before the next case opens it again.
        stepSeconds(0.4f);
    }
}

TEST_F(FrameworkPanelsTest, TheVibrateSwitchOffSilencesVibration) {
    // An empty table is enough, since vibration uses no sound.
    VoskarSDK_AudioMgr::GetInstance().Init({});
    SetPanel* panel = openSettings();
    panel->tog_vibrate.get()->setIsOn(false);
    int pulses = 0;
    // The callback stands in for the device's pulse, so a count of 0 means that the manager
    // stopped before reaching it.
    VoskarSDK_AudioMgr::GetInstance().vibrate([&] { ++pulses; });
    EXPECT_EQ(pulses, 0);
}

TEST_F(FrameworkPanelsTest, TheVolumeSliderStoresItsValueAndPlayingSoundsFollow) {
    // Silence will do, as the test reads the source's volume and not its samples.
    auto clip = eng::AudioClip::fromMono("tone", std::vector<float>(44100 * 2, 0.0f));
    VoskarSDK_AudioMgr::GetInstance().Init({{"tone", VoskarSDK_musInfo(0.8f, false, false, 0, clip)}});
    VoskarSDK_AudioMgr::GetInstance().PlayAudio("tone");
    SetPanel* panel = openSettings();
    panel->sld_vol.get()->setValue(0.25f);
    EXPECT_FLOAT_EQ(store().GetFloat(VoskarSDK_GlobalValue::AudioVolControl, 1, false), 0.25f);
    // The source's volume is the sound's own volume times the slider: 0.8 * 0.25 = 0.2. Setting
    // the slider's value alone would give 0.25.
    EXPECT_FLOAT_EQ(VoskarSDK_AudioMgr::GetInstance().FirstSource("tone")->volume(), 0.2f);
}

TEST_F(FrameworkPanelsTest, ThePauseSwitchPausesAndResumesEverySound) {
    // 88200 samples last two seconds at 44.1 kHz, well beyond the 0.4 seconds stepped while the
    // panel opens. A clip that ended in that time could be neither paused nor resumed.
    auto clip = eng::AudioClip::fromMono("tone", std::vector<float>(44100 * 2, 0.0f));
    auto& audio = VoskarSDK_AudioMgr::GetInstance();
    audio.Init({{"tone", VoskarSDK_musInfo(1, false, false, 0, clip)}});
    audio.PlayAudio("tone");
    SetPanel* panel = openSettings();
    // This toggle reads as "sound is running": off pauses, on resumes.
    panel->tog_pause.get()->setIsOn(false);
    EXPECT_TRUE(audio.FirstSource("tone")->isPaused());
    panel->tog_pause.get()->setIsOn(true);
    EXPECT_TRUE(audio.FirstSource("tone")->isPlaying());
}

TEST_F(FrameworkPanelsTest, TheSettingsPanelDropsInAndRisesOutOverItsShowTime) {
    SetPanel* panel = nullptr;
    // Opened without the helper, because the helper steps past the animation and the starting
    // position would be lost.
    VoskarSDK_UIManager::GetInstance().ShowPanel<SetPanel>("SetPanel", [&](SetPanel& p) { panel = &p; });
    eng::Transform& win = panel->window.get()->transform();
    EXPECT_GT(win.anchoredPosition().y, 50) << "starts above its place";
    // The input layer is up while the window moves and comes down once it has arrived.
    EXPECT_TRUE(panel->inputLayerUp());
    stepSeconds(0.4f);
    EXPECT_NEAR(win.anchoredPosition().y, 0, 0.5);
    EXPECT_FALSE(panel->inputLayerUp());
    VoskarSDK_UIManager::GetInstance().HidePanel("SetPanel");
    stepSeconds(0.5f);
    // Hiding removes the panel from the canvas after its way out; it does not just switch it off.
    EXPECT_EQ(world.find("Canvas/SetPanel"), nullptr);
}

class CheckInPanelTest : public FrameworkPanelsTest {
  protected:
    // Day 3 of a streak: two check-ins on the two days before today.
    void streakOfTwo() {
        std::int64_t today = 1'800'000'000;
        eng::setClockOverride(today);
        store().SetString(VoskarSDK_CheckData::checkDataTimeStempSaveKEY, std::to_string(today - 86400));
        store().SetString(VoskarSDK_CheckData::checkCountSaveKey, "2");
        // Has to follow both writes, since the panel shows the record in memory and not the stored
        // text.
        VoskarSDK_CheckData::OnInit();
    }
    static std::vector<std::string> cellStates(CheckPanel& panel) {
        std::vector<std::string> states;
        eng::Transform& cells = panel.checkItemPa.get()->transform();
        for (std::size_t i = 0; i < cells.childCount(); ++i) {
            // The component is used without a null check, so every child of checkItemPa must carry
            // a CheckCell.
            auto* cell = cells.child(i)->gameObject().getComponent<CheckCell>();
            // The checked mark is asked first, so a cell that shows both marks counts as checked.
            states.push_back(cell->hasCheck.get()->activeSelf() ? "checked"
                             : cell->curDay.get()->activeSelf() ? "today"
                                                                : "-");
        }
        return states;
    }
};

TEST_F(CheckInPanelTest, TheThirdDayShowsTwoCheckedCellsAndTodayThenChecksIn) {
    streakOfTwo();
    CheckPanel* panel = openCheckIn();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cellStates(*panel),
              (std::vector<std::string>{"checked", "checked", "today", "-", "-", "-", "-"}));
    // The cell turns from today to checked at once, with no frame stepped, and the fourth day does
    // not open in its place.
    panel->Check(3);
    EXPECT_EQ(cellStates(*panel),
              (std::vector<std::string>{"checked", "checked", "checked", "-", "-", "-", "-"}));
    // Repeating the call for the same day is refused with the same toast as a wrong day.
    panel->Check(3);
    EXPECT_EQ(lastToast(), "Cannot check in today");
}

TEST_F(CheckInPanelTest, ACellOtherThanTodayRefusesAndStoresNothing) {
    streakOfTwo();
    CheckPanel* panel = openCheckIn();
    // Day 5 while day 3 is open. The refusal has to come before any change, so the count stays 2
    // and no coins are paid.
    panel->Check(5);
    EXPECT_EQ(lastToast(), "Cannot check in today");
    EXPECT_EQ(store().GetString(VoskarSDK_CheckData::checkCountSaveKey), "2");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 0);
}

TEST_F(CheckInPanelTest, TheDaysCoinsAreStoredBeforeTheirFlightAndTheLabelCountsThemIn) {
    streakOfTwo();
    CheckPanel* panel = openCheckIn();
    VoskarSDK_CoinLable* label = panel->coinLable.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->txt.get()->text, "0");
    panel->Check(3);
    // The reward of 40 is in the store before a coin has moved, so closing the app during the
    // flight loses nothing.
    EXPECT_EQ(eng::preferences().getString(VoskarSDK_GlobalValue::Key_Gold), "40")
        << "saved before any flight frame";
    EXPECT_GT(VoskarSDK_CoinAniNode::GetInstance().FlyingCount(), 0);
    // The label deliberately lags behind the balance here: it shows 0 while 40 is already stored,
    // and catches up as the coins land.
    EXPECT_EQ(label->txt.get()->text, "0") << "the label waits for the coins";
    // Long enough for the whole flight; FlyingCount back at 0 confirms that no coin is left in the
    // air.
    stepSeconds(3);
    EXPECT_EQ(VoskarSDK_CoinAniNode::GetInstance().FlyingCount(), 0);
    EXPECT_EQ(label->txt.get()->text, "40");
}

class DeveloperPanelTest : public FrameworkPanelsTest {
  protected:
    // The form without a name returns the same component on each call, so the tap count carries
    // over between calls in a test.
    VoskarSDK_BuriedPointInfoManager& opener() {
        return VoskarSDK_CanvasDontDestory::GetInstance()
            .GetOtherInstance<VoskarSDK_BuriedPointInfoManager>();
    }
    // Taps of one frame each, `gap` frames apart (dt 1/60).
    void tap(VoskarSDK_BuriedPointInfoManager& m, int taps, int gap) {
        for (int i = 0; i < taps; ++i) {
            m.Step(1 / 60.f, true);
            for (int f = 0; f < gap; ++f) m.Step(1 / 60.f, false);
        }
    }
    // Null while no panel is open, which the tests use as the sign that one has closed.
    VoskarSDK_BuriedPointInfoPanel* panel() { return VoskarSDK_BuriedPointInfoPanel::instance; }
};

TEST_F(DeveloperPanelTest, OnlyTheDeveloperSettingLetsTheGestureOpenThePanel) {
    auto& m = opener();
    // The full number of quick taps, so the setting is the only thing that can keep the panel
    // shut.
    tap(m, VoskarSDK_BuriedPointInfoManager::TapsToOpen, 5);
    stepFrames(1);
    EXPECT_EQ(world.find("Canvas/BuriedPointInfoPanel"), nullptr) << "off by default";
    VoskarSDK_GlobalValue::developerTools = true;
    tap(m, VoskarSDK_BuriedPointInfoManager::TapsToOpen, 5);
    stepFrames(1);
    EXPECT_NE(panel(), nullptr);
    tap(m, VoskarSDK_BuriedPointInfoManager::TapsToOpen, 5);
    stepFrames(1);
    int panels = 0;
    // Counts by name among the canvas's children, because a find by path would return one panel
    // and hide a second.
    for (std::size_t i = 0; i < canvas->transform().childCount(); ++i)
        panels += canvas->transform().child(i)->gameObject().name() == "BuriedPointInfoPanel";
    EXPECT_EQ(panels, 1) << "a second gesture opens no second panel";
}

TEST_F(DeveloperPanelTest, AHeldTouchCountsOnceAndSlowTapsStartOver) {
    VoskarSDK_GlobalValue::developerTools = true;
    auto& m = opener();
    // A tap is counted when the touch begins, so 100 touched frames in a row still make 1.
    for (int f = 0; f < 100; ++f) m.Step(1 / 60.f, true);
    EXPECT_EQ(m.touchTimes, 1);
    m.Step(1 / 60.f, false);
    // A third of the window, in frames at 60 a second. The held touch and the taps below add up to
    // exactly TapsToOpen, so the count alone would open the panel, but three such gaps already use
    // up the time.
    int slowGap = static_cast<int>(VoskarSDK_BuriedPointInfoManager::TapWindowSeconds * 60 / 3);
    tap(m, VoskarSDK_BuriedPointInfoManager::TapsToOpen - 1, slowGap);
    stepFrames(1);
    EXPECT_EQ(panel(), nullptr) << "the window from the first tap ran out";
}

TEST_F(DeveloperPanelTest, RowsListTheKeyIndexAndTheButtonsEditCoinsFlagsAndTheStore) {
    VoskarSDK_GlobalValue::developerTools = true;
    // Written before the panel opens, as the rows are checked against these two keys in the order
    // they were stored.
    store().SetBool("flag", true);
    store().SetInt("level", 7);
    opener().ShowBuriedPointInfoPanel();
    stepFrames(2);
    ASSERT_NE(panel(), nullptr);
    eng::Transform& rows = panel()->itemPa.get()->transform();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        auto* row = rows.child(i)->gameObject().getComponent<VoskarSDK_BuriedPointInfoItem>();
        // Children without a row component and rows that are switched off are left out. The key is
        // shown with its prefix, and a flag as "True".
        if (row && row->gameObject().activeSelf())
            shown.push_back(row->keyName + "=" + row->edi_val.get()->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"VoskarSDKflag=True", "VoskarSDKlevel=7"}));

    // The button reads its amount from this field, so the text has to be set before the click.
    panel()->edi_AddGoldVal.get()->setText("250");
    panel()->ButtonClick("addCoin");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 250);
    panel()->edi_AddGoldVal.get()->setText("-999");
    // A negative amount goes through the same overdraw rule as a spend: 250 - 999 would fall below
    // zero, so the balance stays.
    panel()->ButtonClick("addCoin");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 250) << "a spend beyond the balance is refused";

    panel()->ButtonClick("changeTestVideoStatue");
    EXPECT_TRUE(VoskarSDK_GlobalValue::isTestVideo);
    EXPECT_EQ(panel()->lab_videoTestStatue.get()->text, "Test");

    // Clears the stored entries themselves and not merely the rows on display.
    panel()->ButtonClick("cancelAll");
    EXPECT_FALSE(eng::preferences().hasKey("VoskarSDKlevel"));
    panel()->ButtonClick("close");
    // The instance is checked after one more frame, which gives the closed panel time to be
    // removed.
    stepFrames(1);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(DeveloperPanelTest, TheShortcutMadeWhileThePanelIsOpenStaysHiddenUntilClose) {
    VoskarSDK_GlobalValue::developerTools = true;
    opener().ShowBuriedPointInfoPanel();
    stepFrames(2);
    // Switching the toggle on creates the shortcut and turns on the test mode, but the shortcut
    // stays inactive while the panel is open.
    panel()->tog_ShowBtn.get()->setIsOn(true);
    eng::GameObject* shortcut = opener().showBuriedPointInfoBtnObj.get();
    ASSERT_NE(shortcut, nullptr);
    EXPECT_FALSE(shortcut->activeSelf());
    EXPECT_TRUE(VoskarSDK_GlobalValue::GameTestMode);
    panel()->ButtonClick("close");
    // Active right after the click, without a step; the shortcut does not wait for the panel to be
    // removed.
    EXPECT_TRUE(shortcut->activeSelf());
    // A static value that this test switched on, put back so that it does not carry over into
    // later tests.
    VoskarSDK_GlobalValue::GameTestMode = false;
}

}  // namespace
