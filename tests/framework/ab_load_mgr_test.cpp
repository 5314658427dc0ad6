/*
 * Checks loading assets by name from bundle files: caching, release, remembered failures and
 * background loads. SetUp writes an archive with a text "bg" and a JSON "cfg" and points the
 * loader at its folder. The loader is one shared instance whose cache and open count outlast a
 * test, so the tests compare counts before and after and use bundle names of their own.
 */
#include "framework/ab_load_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class ABLoadMgrTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Every test gets its own folder, so cache entries of earlier tests never match; the scratch folder
        // goes with the test.
        folder_ = scratch_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder_);
        // The name of the bundle differs per test as well, since IsCached is asked by bundle name
        // without the folder.
        bundle_ = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_audio";
        // A failed assertion in SetUp keeps the test body from running on a missing archive.
        ASSERT_TRUE(
            eng::AssetBundle::writeArchive(folder_ / bundle_, {{"bg", "music"}, {"cfg", "{\"a\":1}"}}));
        VoskarSDK_ABLoadMgr::SetBundleFolder(folder_);
    }
    VoskarSDK_ABLoadMgr& loader = VoskarSDK_ABLoadMgr::GetInstance();
    eng::test::TempFolder scratch_{"framework_ab"};
    fs::path folder_;
    std::string bundle_;
};

using Text = std::shared_ptr<const VoskarSDK_TextAsset>;

TEST_F(ABLoadMgrTest, CachedBundleIsOpenedOnce) {
    const auto opensBefore = loader.OpenCount();
    Text first, second;
    loader.Load<VoskarSDK_TextAsset>("bg", bundle_, [&](Text t) { first = t; });
    fs::remove(folder_ / bundle_);  // the cache must not need the file again
    // "BG" must find the asset "bg", so case is ignored. With the file gone, opening the bundle
    // again would fail.
    loader.Load<VoskarSDK_TextAsset>("BG", bundle_, [&](Text t) { second = t; });
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->text, "music");
    EXPECT_EQ(loader.OpenCount() - opensBefore, 1u);
    EXPECT_TRUE(loader.IsCached(bundle_));
}

TEST_F(ABLoadMgrTest, ReleasedBundleLeavesTheCacheAndItsAssetStaysUsable) {
    std::shared_ptr<const nlohmann::json> config;
    // The last argument asks the loader to let go of the bundle after the load; the shared pointer
    // must keep the parsed JSON usable without it.
    loader.Load<nlohmann::json>(
        "cfg", bundle_, [&](auto json) { config = json; }, true);
    EXPECT_FALSE(loader.IsCached(bundle_));
    ASSERT_TRUE(config);
    EXPECT_EQ((*config)["a"], 1);
}

TEST_F(ABLoadMgrTest, MissingBundleCallsBackWithNoneAtOnceAndRemembersTheFailure) {
    int calls = 0;
    // Starts as a real object, so a null afterwards can come from the callback alone.
    Text got = std::make_shared<const VoskarSDK_TextAsset>();
    loader.Load<VoskarSDK_TextAsset>("bg", "absent", [&](Text t) {
        ++calls;
        got = t;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(warned("Failed to load AssetBundle!"));
    const auto opens = loader.OpenCount();
    // The second request still calls back, which makes two calls, but does not try to open the
    // file again.
    loader.Load<VoskarSDK_TextAsset>("bg", "absent", [&](Text) { ++calls; });
    EXPECT_EQ(loader.OpenCount(), opens);  // the failed open is kept for the rest of the run
    EXPECT_EQ(calls, 2);
}

TEST_F(ABLoadMgrTest, BackgroundLoadAnswersLaterOrNeverForAMissingBundle) {
    Text got;
    int missingCalls = 0;
    loader.LoadAsyn<VoskarSDK_TextAsset>("bg", bundle_, [&](Text t) { got = t; });
    loader.LoadAsyn<VoskarSDK_TextAsset>("bg", "absent_too", [&](Text) { ++missingCalls; });
    // Nothing may arrive during the call itself; the answer comes while the frames below are
    // stepped.
    EXPECT_EQ(got, nullptr);
    stepFrames(4);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "music");
    // Unlike Load, which calls back with null, the background load of a missing bundle leaves its
    // callback uncalled and just logs the warning.
    EXPECT_EQ(missingCalls, 0);
    EXPECT_TRUE(warned("Failed to load AssetBundle!"));
}

TEST_F(ABLoadMgrTest, MissingAssetInAnOpenBundleGivesNone) {
    // The check inside the callback would pass unnoticed if the callback never ran, so the calls
    // are counted too.
    int calls = 0;
    loader.Load<VoskarSDK_TextAsset>("nope", bundle_, [&](Text t) {
        ++calls;
        EXPECT_EQ(t, nullptr);
    });
    EXPECT_EQ(calls, 1);
}

}  // namespace
