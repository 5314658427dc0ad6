// The task and shop panels over configuration files that are missing or broken: one log line, an empty
// list, and a panel that still opens and closes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/res_mgr.h"
#include "numbermerge/frontend/front_scenes.h"
#include "numbermerge/frontend/q5_3_2048_shopping.h"
#include "numbermerge/frontend/q5_3_2048_task_layer.h"
#include "tests/framework/overlay_fixture.h"

namespace {

std::string sourceFile(const std::string& relative) {
    // Binary mode keeps the bytes as they are on disk.
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/resources/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ConfigCase {
    const char* what;
    // A null pointer writes no file, which is a different case from a file with bad text.
    const char* text;  // nullptr: no file at all
};

// OverlayTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BrokenFrontConfig : public OverlayTest, public ::testing::WithParamInterface<ConfigCase> {
  protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // Done before a prefab is instantiated, because open looks the panel up by its component
        // type.
        registerNumberMergeFrontComponents();
        // The panel prefabs are the real ones, so the configuration is the only broken input.
        writeTemplate("Q5_3_2048_Main/prefabs/Q5_3_2048_TaskLayer",
                      sourceFile("Q5_3_2048_Main/prefabs/Q5_3_2048_TaskLayer.json"));
        writeTemplate("Q5_3_2048_ComRes/prefabs/layer1/Q5_3_2048_Shopping",
                      sourceFile("Q5_3_2048_ComRes/prefabs/layer1/Q5_3_2048_Shopping.json"));
        // The same text goes to both configurations, so one table serves both panel tests.
        if (GetParam().text) {
            writeTemplate("Q5_3_2048_Main/config/taskConfig", GetParam().text);
            writeTemplate("Q5_3_2048_ComRes/config/shopConfig", GetParam().text);
        }
    }
    template <class Panel>
    Panel* open(const char* path) {
        // Gives null when the prefab does not load or the object is not made, so callers assert on
        // the result before using it.
        auto prefab = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_Prefab>(path, false);
        eng::GameObject* object = prefab ? prefab->Instantiate(canvas) : nullptr;
        return object ? object->getComponent<Panel>() : nullptr;
    }
    // Adds up the children of all content nodes and skips empty handles, so 0 means that no tab
    // got a row.
    static std::size_t rows(const std::vector<eng::Handle<eng::GameObject>>& contents) {
        std::size_t n = 0;
        for (const auto& content : contents)
            if (content) n += content->children().size();
        return n;
    }
};

TEST_P(BrokenFrontConfig, TaskPanelStaysEmptyWithOneLine) {
    auto* task = open<Q5_3_2048_TaskLayer>("Q5_3_2048_Main/prefabs/Q5_3_2048_TaskLayer");
    ASSERT_NE(task, nullptr);
    bool closed = false;
    task->initInfo([&closed] { closed = true; });
    stepFrames(30);
    EXPECT_EQ(rows(task->ContentNode), 0u) << GetParam().what;
    // Exactly one line after 30 frames: a warning for each frame or tab would raise the count.
    EXPECT_EQ(warningsWith("taskConfig"), 1) << GetParam().what;
    task->closeBtn();
    // The callback is checked only after some frames, so closing may take time.
    stepFrames(30);
    EXPECT_TRUE(closed);
}

TEST_P(BrokenFrontConfig, ShopPanelStaysEmptyWithOneLine) {
    auto* shop = open<Q5_3_2048_Shopping>("Q5_3_2048_ComRes/prefabs/layer1/Q5_3_2048_Shopping");
    ASSERT_NE(shop, nullptr);
    stepFrames(30);
    EXPECT_EQ(rows(shop->ContentNode), 0u) << GetParam().what;
    // An empty list must leave no buy buttons behind either, not just no rows.
    EXPECT_TRUE(shop->coinBtnArr.empty());
    EXPECT_EQ(warningsWith("shopConfig"), 1) << GetParam().what;
}

// "cut short" is not valid JSON. The last two are valid but of the wrong kind, an object and a
// number, so parsing alone does not reject them.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFrontConfig,
                         ::testing::Values(ConfigCase{"missing", nullptr}, ConfigCase{"cut short", "[[{\"id\":"},
                                           ConfigCase{"not tabs", "{\"rows\": []}"}, ConfigCase{"a number", "7"}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
