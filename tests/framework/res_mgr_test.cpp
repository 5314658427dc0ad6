/*
 * Loads prefabs, text and JSON through VoskarSDK_ResMgr from a small resource tree on disk, then
 * builds object pools on a prefab loaded the same way. SetUp writes the tree into a temporary
 * folder, makes it the world's resource root and sets the game name, so relative paths lead to
 * ZaPi or, on request, to VoskarSDK. The pool tests inherit this tree and look at which objects
 * are handed out, taken back or replaced.
 */
#include "framework/res_mgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/pool.h"
#include "framework_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class ResourceTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        root_ = folder_.path();
        write("ZaPi/prefab/other/gold.json", R"({"name":"gold"})");
        write("VoskarSDK/prefab/other/gold.json", R"({"name":"sdk_gold"})");
        write("ZaPi/config/levels.json", R"({"levels":[1,2]})");
        write("ZaPi/config/notes.txt", "hello");
        // Written before a.txt, so the order expected from LoadAll cannot simply be the order of
        // creation.
        write("ZaPi/Text/b.txt", "B");
        write("ZaPi/Text/a.txt", "A");
        world.resources().setRoot(root_);
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        // The pool manager is a singleton, so pools filled by an earlier test could otherwise
        // still be in it.
        VoskarSDK_PoolMgr::GetInstance().Clear();
    }
    // An output stream does not create folders, so the parents are made first. The stream is a
    // temporary and closes at the end of its statement, which leaves the file complete for the
    // next load.
    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    eng::test::TempFolder folder_{"framework_res"};
    VoskarSDK_ResMgr& res = VoskarSDK_ResMgr::GetInstance();
    fs::path root_;
};

TEST_F(ResourceTest, PathsStartAtTheGameOrTheFrameworkFolder) {
    EXPECT_EQ(VoskarSDK_ResMgr::ResPath("prefab/other/gold", false), "ZaPi/prefab/other/gold");
    EXPECT_EQ(VoskarSDK_ResMgr::ResPath("prefab/other/gold", true), "VoskarSDK/prefab/other/gold");
    eng::GameObject* game = res.Load<eng::GameObject>("prefab/other/gold");
    // The second argument asks for a copy and the third switches to the framework folder. Both
    // folders hold a gold prefab, and the different names inside show which one was read.
    eng::GameObject* sdk = res.Load<eng::GameObject>("prefab/other/gold", true, true);
    ASSERT_TRUE(game && sdk);
    EXPECT_EQ(game->name(), "gold(Clone)");
    EXPECT_EQ(sdk->name(), "sdk_gold(Clone)");
}

TEST_F(ResourceTest, TextAndDataComeBackThemselves) {
    auto text = res.Load<VoskarSDK_TextAsset>("config/notes", true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");
    auto json = res.Load<nlohmann::json>("config/levels");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["levels"].size(), 2u);
    EXPECT_EQ(world.roots().size(), 0u);  // nothing was placed in the scene
}

TEST_F(ResourceTest, ATemplateLoadedWithoutCopyingIsTheTemplateItselfOutsideTheScene) {
    eng::GameObject* first = res.Load<eng::GameObject>("prefab/other/gold", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "gold");
    EXPECT_FALSE(first->activeInHierarchy());
    // Loading again without copying gives the same object, so a change made to it would be seen by
    // the other users of the template.
    EXPECT_EQ(res.Load<eng::GameObject>("prefab/other/gold", false), first);
    // The template hangs under a parent that is not a root of the active scene, and the search by
    // name below does not find it either.
    for (const auto& root : world.activeScene().roots) EXPECT_NE(root.get(), first->parent()) << root->name();
    EXPECT_EQ(world.find("gold"), nullptr);
    // A copy is placed in the scene; every copying load makes a new one.
    eng::GameObject* copy = res.Load<eng::GameObject>("prefab/other/gold");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->name(), "gold(Clone)");
}

TEST_F(ResourceTest, MissingPathsGiveNoneQuietly) {
    EXPECT_EQ(res.Load<eng::GameObject>("prefab/none"), nullptr);
    EXPECT_EQ(res.Load<VoskarSDK_TextAsset>("config/none"), nullptr);
    // A path that climbs out of the resource root gives null as well, but leaves a "refused" line
    // in the log.
    EXPECT_EQ(res.LoadByPath<nlohmann::json>("../outside"), nullptr);
    EXPECT_EQ(res.Load<VoskarSDK_Prefab>("prefab/none"), nullptr);
    // That refusal is the one warning allowed here. It is taken out, so anything left would come
    // from a missing path that was not quiet.
    warnings_.erase(
        std::remove_if(warnings_.begin(), warnings_.end(),
                       [](const std::string& line) { return line.find("refused") != std::string::npos; }),
        warnings_.end());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ResourceTest, LoadAllListsTheFolderByName) {
    auto texts = res.LoadAll<VoskarSDK_TextAsset>("text");  // folder names match without regard to case
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "A");
    EXPECT_EQ(texts[1]->text, "B");
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(res.LoadAll<VoskarSDK_TextAsset>("nothing_here").empty());
}

TEST_F(ResourceTest, BackgroundLoadsAnswerInALaterFrameOrLogAndStaySilent) {
    std::shared_ptr<const VoskarSDK_TextAsset> got;
    int missingCalls = 0;
    // The callbacks write to locals of this test, so they must have run before it returns; the
    // frames stepped below see to that.
    res.LoadAsync<VoskarSDK_TextAsset>("config/notes", [&](auto text) { got = text; });
    res.LoadAsync<VoskarSDK_TextAsset>("config/none", [&](auto) { ++missingCalls; });
    // Nothing is delivered inside the call itself, even for a file that exists.
    EXPECT_EQ(got, nullptr);
    stepFrames(2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "hello");
    // A failed load does not call back with null. The warning is the only sign, so a caller that
    // waits for the callback would wait forever.
    EXPECT_EQ(missingCalls, 0);
    EXPECT_TRUE(warned("config/none资源路径不存在 加载失败"));
}

class PoolTest : public ResourceTest {
  protected:
    eng::GameObject* makeTemplate() { return res.Load<eng::GameObject>("prefab/other/gold"); }
};

TEST_F(PoolTest, EmptyPoolCopiesAndPushedObjectsComeBackOldestFirst) {
    VoskarSDK_PoolData pool(makeTemplate());
    eng::GameObject* a = pool.GetObj();
    eng::GameObject* b = pool.GetObj();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // b goes back first and therefore comes out first. Pushing switches an object off and getting
    // it switches it on again.
    pool.PushObj(b);
    pool.PushObj(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.GetObj(), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pool.GetObj(), a);
}

TEST_F(PoolTest, ObjectsDestroyedWhileFreeAreSkipped) {
    VoskarSDK_PoolData pool(makeTemplate());
    pool.Create(3);
    ASSERT_EQ(pool.FreeCount(), 3u);
    eng::GameObject* first = pool.GetObj();
    eng::GameObject* second = pool.GetObj();
    eng::GameObject* third = pool.GetObj();
    pool.PushObj(first);
    pool.PushObj(second);
    pool.PushObj(third);
    world.destroy(first);
    // The destroy is deferred, so the step below is needed before the first two free entries are
    // really dead.
    world.destroy(second);
    world.step(1 / 60.f);
    // The two dead entries at the front are passed over to reach the one that still lives.
    EXPECT_EQ(pool.GetObj(), third);
    eng::GameObject* fresh = pool.GetObj();  // nothing free: a new copy
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, third);
}

TEST_F(PoolTest, PoolWithoutTemplateOrFreeObjectsGivesNone) {
    eng::GameObject* source = makeTemplate();
    VoskarSDK_PoolData pool(source);
    // The pool does not keep its template alive; once it is gone and nothing is free, GetObj has
    // nothing to copy.
    world.destroy(source);
    world.step(1 / 60.f);
    EXPECT_EQ(pool.GetObj(), nullptr);
    EXPECT_TRUE(warned("template is gone"));
}

TEST_F(PoolTest, ManagerMakesTheFirstLoadedObjectTheTemplate) {
    auto& pools = VoskarSDK_PoolMgr::GetInstance();
    eng::GameObject* first = pools.GetObj("prefab/other/gold");
    ASSERT_NE(first, nullptr);
    // The name has no "(Clone)" suffix, unlike the copies that Load returns.
    EXPECT_EQ(first->name(), "gold");
    EXPECT_TRUE(first->activeSelf());
    ASSERT_NE(pools.Pool("prefab/other/gold"), nullptr);
    EXPECT_EQ(pools.Pool("prefab/other/gold")->templateObj(), first);
    pools.PushObj("prefab/other/gold", first);
    // The template itself can be pushed and handed out again like any other object of the pool.
    EXPECT_EQ(pools.GetObj("prefab/other/gold"), first);
    EXPECT_EQ(pools.GetObj("prefab/none"), nullptr);
}

}  // namespace
