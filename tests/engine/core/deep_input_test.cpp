// Input nested deeply enough to overflow a recursive walk is refused where it is parsed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/asset_bundle.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Builds the text with loops, since recursion would run into the very depth being tested. Depth 1
// gives {"name":"n","children":[{}]}: the brackets balance, so the depth is the only reason to
// refuse it.
std::string deepChildren(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"name\":\"n\",\"children\":[";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// The nesting sits in a value rather than in children; depth 2 gives "unused":[[]]. It shows that
// the limit covers the whole document and not just the object tree.
std::string deepUnusedValue(int depth) {
    return "{\"name\":\"Plain\",\"unused\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class DeepInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(TEST_BINARY_DIR) / ("deep_input_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path dir_;
};

TEST_F(DeepInputTest, TemplatesNestedTooDeeplyBuildNothingAndNameTheFile) {
    // A level of children opens an object and an array, so 50000 levels nest about as deep as the
    // 100000 plain arrays in the second file.
    write(dir_ / "deep_children.json", deepChildren(50000));
    write(dir_ / "deep_unused.json", deepUnusedValue(100000));
    // With dir_ as the resource root, a template is named by its file name without the extension.
    eng::World world(dir_.string());
    for (const char* name : {"deep_children", "deep_unused"}) {
        eng::test::LogCapture log;
        EXPECT_EQ(world.instantiate(name), nullptr) << name;
        EXPECT_TRUE(log.contains(name)) << name;
        EXPECT_TRUE(log.contains("nested")) << name;
        EXPECT_EQ(world.instantiate(name), nullptr) << name;  // the refusal is cached, not parsed again
        // Both instantiate calls wrote to the same capture, so a single "nested" line proves that
        // the second call did not parse the file again.
        EXPECT_EQ(
            std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& line) { return line.find("nested") != std::string::npos; }),
            1)
            << name;
    }
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(DeepInputTest, ATemplateFromResourcesIsSharedByItsObjectsAndClonesNotCopied) {
    write(dir_ / "panel.json", R"({"name":"Panel","children":[{"name":"Title"}]})");
    eng::World world(dir_.string());
    eng::GameObject* panel = world.instantiate("panel");
    ASSERT_NE(panel, nullptr);
    auto source = world.resources().loadJson("panel");
    // Compares addresses, not contents: an equal copy of the JSON would fail here.
    EXPECT_EQ(panel->templateSource().get(), source.get());
    eng::GameObject* copy = world.clone(panel);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->templateSource().get(), source.get());
    // Sharing the source must not cost the clone its children.
    EXPECT_NE(copy->find("Title"), nullptr);
}

TEST_F(DeepInputTest, DeepBundleManifestIsRefused) {
    write(dir_ / "deep.bundle/manifest.json", "{\"entries\":" + std::string(100000, '[') + "}");
    eng::test::LogCapture log;
    EXPECT_FALSE(eng::AssetBundle::open(dir_ / "deep.bundle"));
    EXPECT_TRUE(log.contains("manifest.json"));
}

}  // namespace
