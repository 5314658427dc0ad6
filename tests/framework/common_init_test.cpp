/*
 * Checks the start-up call that every game makes: what runs once in a process, what runs again on
 * each call, and in which order. The outside parts (audio, SDK, developer opener, receiver, native
 * switches) are replaced by hooks that write a word into a shared list, and the tests compare that
 * list. The remaining effects are read from the global values, the preference store and the world.
 * The process state has to be reset around each test, or only the first one would see a first
 * call.
 */
#include "framework/common_init.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "framework/canvas_dont_destory.h"
#include "framework/check_data.h"
#include "framework/coin_data.h"
#include "framework/storage_mgr.h"
#include "framework_fixture.h"

namespace {

class CommonInitTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Makes the next Init count as the first one of the process.
        VoskarSDK_CommonInit::ResetProcessState();
        VoskarSDK_CoinData::CoinInitVal = "0";
        VoskarSDK_GlobalValue::isAudit = true;
        VoskarSDK_GlobalValue::isOpenVedio = true;
        // The hooks are static and hold a reference to this fixture's list, so TearDown has to
        // clear them before the fixture goes away.
        auto& hooks = steps_;
        // Writes the table's size and the flags that are on: two sounds with both flags give
        // "audio:2:load:play", and with neither "audio:2".
        VoskarSDK_StartupHooks::audioInit = [&hooks](const VoskarSDK_SoundTable& table, bool load, bool play,
                                                     bool) {
            hooks.push_back("audio:" + std::to_string(table.size()) + (load ? ":load" : "") +
                            (play ? ":play" : ""));
        };
        VoskarSDK_StartupHooks::startSdkManager = [&hooks] { hooks.push_back("sdk"); };
        VoskarSDK_StartupHooks::addDeveloperOpener = [&hooks] { hooks.push_back("developer"); };
        VoskarSDK_StartupHooks::attachReceiver = [&hooks](eng::GameObject& receiver) {
            hooks.push_back("receiver:" + receiver.name());
        };
        // A null hook stands for a platform with no native side to ask.
        VoskarSDK_StartupHooks::readNativeBool = nullptr;
    }
    void TearDown() override {
        VoskarSDK_StartupHooks::audioInit = nullptr;
        VoskarSDK_StartupHooks::startSdkManager = nullptr;
        VoskarSDK_StartupHooks::addDeveloperOpener = nullptr;
        VoskarSDK_StartupHooks::attachReceiver = nullptr;
        VoskarSDK_StartupHooks::readNativeBool = nullptr;
        VoskarSDK_CommonInit::ResetProcessState();
        VoskarSDK_CoinData::CoinInitVal = "0";
        FrameworkTest::TearDown();
    }
    // Two entries, which is where the 2 in the expected "audio:2" comes from.
    VoskarSDK_SoundTable table{{"bg", VoskarSDK_musInfo(1, true, true)},
                               {"click", VoskarSDK_musInfo(1, false, false)}};
    std::vector<std::string> steps_;
};

// In this entry the audio manager gets its table before the other hooks run; the block entry hands
// it over last.
TEST_F(CommonInitTest, FirstCallRunsTheOnceOnlyPartInOrder) {
    VoskarSDK_CommonInit::Init("Q5_07_MoTaVe", table, VoskarSDK_CoinAniNodeType::ScalToRandomPos, true);
    EXPECT_EQ(steps_,
              (std::vector<std::string>{"audio:2", "developer", "receiver:androidReceiverObj", "sdk"}));
    EXPECT_EQ(VoskarSDK_GlobalValue::GameName, "Q5_07_MoTaVe");
    EXPECT_EQ(VoskarSDK_GlobalValue::CoinType, VoskarSDK_CoinAniNodeType::ScalToRandomPos);

    auto& overlay = VoskarSDK_CanvasDontDestory::GetInstance();
    // Init puts the timer component on the overlay object, and that component lets a world step
    // advance the timers.
    EXPECT_NE(overlay.gameObject().getComponent<VoskarSDKTimer>(), nullptr);
    eng::GameObject* receiver = world.find("androidReceiverObj");
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->isPersistent());
    EXPECT_EQ(receiver->parent(), nullptr);

    // The timer component now drives timers.
    int calls = 0;
    // A delay of 0 does not run the callback inside Once; it is due on the next world step.
    VoskarSDKTimer::Once(
        0, [&] { ++calls; }, nullptr);
    world.step(1 / 60.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonInitTest, LaterCallsOnlyRenameReloadAndHandTheTable) {
    VoskarSDK_CommonInit::Init("ZaPi", table, false);
    // Forgets the first call's steps, so the list below holds the second call's work alone: no
    // opener, receiver or SDK start again.
    steps_.clear();
    VoskarSDK_CommonInit::Init("Q5_BLOCK", table, true, true, true);  // the block games' entry
    EXPECT_EQ(steps_, (std::vector<std::string>{"audio:2:load:play"}));
    EXPECT_EQ(VoskarSDK_GlobalValue::CoinType, VoskarSDK_CoinAniNodeType::Spread);
    EXPECT_EQ(VoskarSDK_GlobalValue::GameName, "Q5_BLOCK");
}

TEST_F(CommonInitTest, BlockEntryStartsUpBeforeTheAudioManagerGetsTheTable) {
    // The same hooks as in the ordinary entry, but audio comes last, with both flags on. A change
    // that shares code between the two entries has to keep both orders.
    VoskarSDK_CommonInit::Init("Q5_BTarget", table, true, true, true);
    EXPECT_EQ(steps_, (std::vector<std::string>{"developer", "receiver:androidReceiverObj", "sdk",
                                                "audio:2:load:play"}));
}

TEST_F(CommonInitTest, DeveloperOpenerFollowsTheFirstCallsFlagOnly) {
    VoskarSDK_CommonInit::Init("ZaPi", table, false);
    // The flag is true now, but the opener belongs to the once-only part and the first call has
    // already passed it by.
    VoskarSDK_CommonInit::Init("ZaPi", table, true);
    EXPECT_EQ(std::count(steps_.begin(), steps_.end(), "developer"), 0);
}

TEST_F(CommonInitTest, StartingBalanceSeedsOnlyAMissingKey) {
    // Has to come before Init, which writes this value when the store has no balance.
    VoskarSDK_CommonInit::SetInitGold(450);
    VoskarSDK_CommonInit::Init("ZaPi", table, VoskarSDK_CoinAniNodeType::ScalToRandomPos);
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "450");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 450);

    VoskarSDK_CommonInit::SetInitGold(10000);  // after the reload: applies only when the key is missing again
    VoskarSDK_CommonInit::Init("Q5_3_2048_3", table);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 450);
    // The new starting value is kept although the balance ignores it, because the key "450" is
    // already there.
    EXPECT_EQ(VoskarSDK_CoinData::CoinInitVal, "10000");
    // The starting value is held as text, so the fraction survives here.
    VoskarSDK_CommonInit::SetInitGold(12.5f);
    EXPECT_EQ(VoskarSDK_CoinData::CoinInitVal, "12.5");
}

TEST_F(CommonInitTest, WithoutAStartingBalanceTheKeyStartsAtZero) {
    VoskarSDK_CommonInit::Init("YouGameName", table);
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "0");
}

TEST_F(CommonInitTest, CheckInRecordFollowsTheGameName) {
    VoskarSDK_CommonInit::Init("Q5_BLOCK", table, true, true);
    ASSERT_TRUE(VoskarSDK_CheckData::Checkin());
    // The new name is in force before the check-in record is loaded, so this call reads ZaPi's
    // record and not the one just written.
    VoskarSDK_CommonInit::Init("ZaPi", table, VoskarSDK_CoinAniNodeType::ScalToRandomPos);
    EXPECT_FALSE(VoskarSDK_CheckData::isCheckToday);
    EXPECT_TRUE(eng::preferences().hasKey("Q5_BLOCKcheckinData_checkCount"));
    // Present although ZaPi never checked in: loading a record also stores its count.
    EXPECT_TRUE(eng::preferences().hasKey("ZaPicheckinData_checkCount"));
}

TEST_F(CommonInitTest, NativeSwitchesDefaultToOnAndAFailedReadCountsAsReviewMode) {
    VoskarSDK_StartupHooks::readNativeBool = [](const std::string& name,
                                                bool fallback) -> std::optional<bool> {
        // An empty optional means that the request failed, which differs from an answer of false.
        if (name == "isAudit") return std::nullopt;  // the request failed
        // The name asked for is isOpenVideo while the field it fills is isOpenVedio; this
        // comparison has to follow the name in the request.
        return name == "isOpenVideo" ? false : fallback;
    };
    // Starts off, so that finding it on below proves the failed read set it.
    VoskarSDK_GlobalValue::isAudit = false;
    VoskarSDK_CommonInit::Init("ZaPi", table);
    EXPECT_TRUE(VoskarSDK_GlobalValue::isAudit);
    EXPECT_FALSE(VoskarSDK_GlobalValue::isOpenVedio);
    EXPECT_TRUE(warned("判断审核模式异常！"));
}

TEST_F(CommonInitTest, WithoutANativeSideBothSwitchesAreOn) {
    // From switches that are off, so the start-up must turn them on rather than leave them as they were.
    VoskarSDK_GlobalValue::isAudit = false;
    VoskarSDK_GlobalValue::isOpenVedio = false;
    VoskarSDK_CommonInit::Init("ZaPi", table);
    EXPECT_TRUE(VoskarSDK_GlobalValue::isAudit);
    EXPECT_TRUE(VoskarSDK_GlobalValue::isOpenVedio);
}

}  // namespace

namespace {

// Each Init swaps the game's own sprite sheet into the program's sprite library; shared sprites stay.
TEST_F(CommonInitTest, EveryInitSwapsTheGamesSpriteSheet) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("common_init_art_" + std::to_string(::getpid()));
    fs::create_directories(root / "common");
    fs::create_directories(root / "GameA");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the library reads it.
    std::ofstream(root / "common" / "sprites.json") << R"({"sprites": {"shared": {"layers": []}}})";
    std::ofstream(root / "GameA" / "sprites.json") << R"({"sprites": {"a_only": {"layers": []}}})";
    eng::RendererConfig config;
    config.frameWidth = 32;
    config.frameHeight = 32;
    auto renderer = eng::Renderer::create(config);
    ASSERT_TRUE(renderer);
    {
        eng::SpriteLibrary sprites(*renderer);
        sprites.loadGame(root.string(), "");
        eng::UiRuntime ui(world, {renderer.get(), &sprites, nullptr});

        VoskarSDK_CommonInit::Init("GameA", table, false);
        EXPECT_EQ(sprites.game(), "GameA");
        EXPECT_TRUE(sprites.has("a_only"));
        // GameB has no folder at all. The library must still drop GameA's sprites, take the new
        // name and keep the shared ones.
        VoskarSDK_CommonInit::Init("GameB", table, false);
        EXPECT_EQ(sprites.game(), "GameB");
        EXPECT_FALSE(sprites.has("a_only"));
        EXPECT_TRUE(sprites.has("shared"));
    }
    fs::remove_all(root);
}

}  // namespace
