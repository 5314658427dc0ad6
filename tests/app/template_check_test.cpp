#include "app/template_check.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "engine/core/world.h"
#include "tests/support/temp_folder.h"

namespace {

// Every template the games ship builds without a warning, with all of the program's component types.
TEST(TemplateCheck, EveryTemplateUnderResourcesBuildsCleanly) {
    eng::test::TempFolder data("template_check");
    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = data.path().string();
    app::Program program(options);
    ASSERT_TRUE(program.start());
    auto templates = app::findTemplates(program.world().resources().root());
    ASSERT_FALSE(templates.empty());
    for (const auto& problem : app::checkTemplates(program.world(), templates))
        ADD_FAILURE() << problem.templatePath << ": " << problem.line;
}

// The check itself finds what it is for: a child path that names nothing and a wrong-typed value.
TEST(TemplateCheck, ABrokenTemplateIsReported) {
    eng::test::TempFolder root("template_check_broken");
    root.write("ui/Good.json", R"({"name": "Good", "children": [{"name": "A"}]})");
    root.write("ui/Broken.json", R"({"name": "Broken", "rect": {"stretch": "yes"}, "children": [
        {"template": "ui/Good", "overrides": {"B": {"active": false}}}]})");
    root.write("ui/labels.json", R"({"title": "not a template"})");
    eng::World world(root.path());
    auto templates = app::findTemplates(root.path());
    EXPECT_EQ(templates, (std::vector<std::string>{"ui/Broken", "ui/Good"}));
    auto problems = app::checkTemplates(world, templates);
    ASSERT_EQ(problems.size(), 2u);
    for (const auto& problem : problems) EXPECT_EQ(problem.templatePath, "ui/Broken") << problem.line;
}

}  // namespace
