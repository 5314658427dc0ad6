/*
 * Builds object trees from JSON descriptions and checks how templates nest, how an instance's
 * overrides change them and what is logged when a description is wrong. The fixture writes three
 * prefabs to a temporary folder, each including the one before it, and gives the world that folder
 * to load from. Tests build an outer description, then look objects up by path from the returned
 * root and read their widgets. A log capture set up before the build shows whether it was silent
 * or named the template, object and field concerned. Later cases write prefabs that include
 * themselves to check the limits on depth and object count, and the last group checks layer names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;

// A stand-in widget: a text, a sprite, a number and a reference, as the real widgets have.
struct Widget : eng::Component {
    std::string text;
    std::string sprite;
    // The tests expect this 1 to remain when a speed in the JSON cannot be read.
    float speed = 1;
    // Written in JSON as a path such as Ok/lable, or as a dot; the build turns it into a handle to
    // the object found there, which reads null if there is none.
    eng::Handle<eng::GameObject> target;
};

// A field whose reader insists on a string and throws on anything else.
struct Strict : eng::Component {
    std::string mode = "default";
};

// Registers both types from the constructor of a namespace-scope object, so they are known before
// any test runs. The names given here, not the C++ ones, are what a description writes as type and
// what warnings print.
struct RegisterComposeTypes {
    RegisterComposeTypes() {
        eng::defineComponent<Widget>("ComposeWidget")
            .field("text", &Widget::text)
            .field("sprite", &Widget::sprite)
            .field("speed", &Widget::speed)
            .field("target", &Widget::target);
        eng::defineComponent<Strict>("ComposeStrict")
            .field("mode", std::function<void(Strict&, const json&, eng::TemplateContext&)>(
                               [](Strict& s, const json& v, eng::TemplateContext&) {
                                   // For a value such as 5 this throws before the assignment, so
                                   // mode keeps its default. The build is expected to catch the
                                   // exception, log the value as unreadable and carry on.
                                   s.mode = v.get<std::string>();
                               }));
    }
} registerComposeTypes;

class TemplateComposeTest : public ::testing::Test {
  protected:
    // The world receives the folder's path before any prefab has been written, so it has to read
    // them when they are instantiated. A description names a template by its path without the
    // ending: prefab/Button is the file prefab/Button.json.
    TemplateComposeTest() : folder("compose"), world(folder.path()) {
        // A button: a frame with a label child; its widget points at its own label.
        folder.write("prefab/Button.json", R"({"name": "Button", "rect": {"size": [200, 80]},
            "components": [{"type": "ComposeWidget", "sprite": "button_primary", "target": "Label"}],
            "children": [{"name": "Label", "components": [{"type": "ComposeWidget", "text": "Button"}]}]})");
        // A row holds a button and an icon of its own.
        folder.write("prefab/Row.json", R"({"name": "Row", "children": [
            {"name": "Icon", "components": [{"type": "ComposeWidget", "sprite": "icon_coin"}]},
            {"template": "prefab/Button", "name": "Buy",
             "overrides": {"Label": {"text": "Buy"}}}]})");
        // A list holds rows, changing the innermost label through two levels.
        folder.write("prefab/List.json", R"({"name": "List", "children": [
            {"template": "prefab/Row", "name": "Row0"},
            {"template": "prefab/Row", "name": "Row1",
             "overrides": {"Buy/Label": {"text": "Sold out"}, "Icon": {"active": false}}}]})");
    }

    // The last argument is the name that log lines give to the description, as in "template
    // Dialog". It is separate from the root object's name, which comes from the JSON.
    eng::GameObject* build(const json& description) {
        return world.instantiate(description, nullptr, "Dialog");
    }

    // Must stay declared before world: it is then constructed first, when world needs its path,
    // and destroyed last.
    eng::test::TempFolder folder;
    eng::World world;
};

TEST_F(TemplateComposeTest, NestedReferencesResolveAgainstTheNestedRoot) {
    // The outer template has a "Label" of its own next to the button instance.
    auto* dialog = build(json::parse(R"({"name": "Dialog", "children": [
        {"name": "Label"}, {"template": "prefab/Button", "name": "Ok"}]})"));
    ASSERT_NE(dialog, nullptr);
    auto* ok = dialog->find("Ok");
    ASSERT_NE(ok, nullptr);
    // The path Label was written in the button's prefab, so it is looked up from the button.
    // Looked up from the dialog it would reach the bare sibling of the same name.
    EXPECT_EQ(ok->getComponent<Widget>()->target.get(), ok->find("Label"));
    EXPECT_NE(ok->getComponent<Widget>()->target.get(), dialog->find("Label"));
}

TEST_F(TemplateComposeTest, InstanceValuesResolveAgainstTheTemplateTheyAreWrittenIn) {
    auto* dialog = build(json::parse(R"({"name": "Dialog", "children": [
        {"name": "Title"},
        {"template": "prefab/Button", "name": "Ok",
         "components": [{"type": "ComposeWidget", "target": "Title"}],
         "overrides": {"Label": {"target": "."}}}]})"));
    ASSERT_NE(dialog, nullptr);
    auto* ok = dialog->find("Ok");
    EXPECT_EQ(ok->getComponents<Widget>().size(), 1u);  // merged by type, not added
    // Title exists only in the dialog, so this path, written in the dialog's description, cannot
    // have been looked up from the button that holds it.
    EXPECT_EQ(ok->getComponent<Widget>()->target.get(), dialog->find("Title"));
    EXPECT_EQ(ok->getComponent<Widget>()->sprite, "button_primary");  // untouched fields keep the template's
    // The dot stands for the root of the description it is written in. That is the dialog,
    // although the widget holding the reference sits two levels further down.
    EXPECT_EQ(ok->find("Label")->getComponent<Widget>()->target.get(), dialog);
}

TEST_F(TemplateComposeTest, OverridesReachChildrenThroughThreeLevels) {
    eng::test::LogCapture log;
    // Mixes the two forms an override can take: a bare field such as sprite, which goes to the
    // component that has it, and a components list as in a written node. The paths start at the
    // instance that carries the overrides, so Row0/Buy is below Shop, not below the dialog.
    auto* dialog = build(json::parse(R"({"name": "Dialog", "children": [
        {"template": "prefab/List", "name": "Shop",
         "overrides": {"Row0/Buy": {"sprite": "button_secondary", "rect": {"size": [260, 90]}},
                       "Row0/Buy/Label": {"components": [{"type": "ComposeWidget", "speed": 3}]}}}]})"));
    ASSERT_NE(dialog, nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    struct Case {
        const char* path;
        const char* text;
        bool active;
    };
    // The label's text is Button in its own prefab, Buy from the row and Sold out from the list.
    // Row0 stops at the row's value and Row1 takes the list's, so the outermost override wins.
    // Only Row1's icon was switched off.
    for (const Case& c :
         {Case{"Shop/Row0/Buy/Label", "Buy", true}, Case{"Shop/Row1/Buy/Label", "Sold out", true},
          Case{"Shop/Row1/Icon", "", false}, Case{"Shop/Row0/Icon", "", true}}) {
        auto* object = dialog->find(c.path);
        ASSERT_NE(object, nullptr) << c.path;
        EXPECT_EQ(object->getComponent<Widget>()->text, c.text) << c.path;
        EXPECT_EQ(object->activeSelf(), c.active) << c.path;
    }
    auto* buy = dialog->find("Shop/Row0/Buy");
    EXPECT_EQ(buy->getComponent<Widget>()->sprite, "button_secondary");
    // Replaces the [200, 80] written in the button's prefab.
    EXPECT_EQ(buy->transform().sizeDelta(), eng::Vec2(260, 90));
    // Row1 comes from the same prefab as Row0 and must keep its sprite, so applying an override
    // must not alter the template data that the rows share.
    EXPECT_EQ(dialog->find("Shop/Row1/Buy")->getComponent<Widget>()->sprite, "button_primary");
    // The speed landed on the widget that also carries the text Buy, not on a second one beside
    // it.
    EXPECT_FLOAT_EQ(dialog->find("Shop/Row0/Buy/Label")->getComponent<Widget>()->speed, 3);
    EXPECT_EQ(dialog->find("Shop/Row0/Buy/Label")->getComponents<Widget>().size(), 1u);
    // Each button still points at its own label.
    EXPECT_EQ(buy->getComponent<Widget>()->target.get(), buy->find("Label"));
}

TEST_F(TemplateComposeTest, AnOverrideRenamesAChildAndReferencesFindItUnderItsNewName) {
    eng::test::LogCapture log;
    // The outer template points at the label by the name it gave it; the button's own reference (written in
    // the prefab as "Label") still reaches the same object.
    auto* dialog = build(json::parse(R"({"name": "Dialog",
        "components": [{"type": "ComposeWidget", "target": "Ok/lable"}],
        "children": [{"template": "prefab/Button", "name": "Ok",
                      "overrides": {"Label": {"name": "lable", "text": "Go"}}}]})"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    auto* ok = dialog->find("Ok");
    // After the build find knows only the new name; the old one is honoured just for references
    // written in the prefab.
    EXPECT_EQ(ok->find("Label"), nullptr);
    auto* label = ok->find("lable");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<Widget>()->text, "Go");
    EXPECT_EQ(ok->getComponent<Widget>()->target.get(), label);
    // The root's reference uses the new name although the rename is stated further down in the
    // same description, so names have to be settled before references are resolved.
    EXPECT_EQ(dialog->getComponent<Widget>()->target.get(), label);
}

TEST_F(TemplateComposeTest, AnOverrideLeavesOutAChildTheTemplateWrites) {
    struct Case {
        const char* overrides;
        std::vector<std::string> built;   // below the row
        std::vector<std::string> absent;  // below the row
        const char* warning;              // "" for none
    };
    // The warning cases also check that nothing was removed: a path that the row does not write
    // itself, or an omit that is not a boolean, leaves the children in place. An omit of false is
    // accepted silently and changes nothing.
    const Case cases[] = {
        {R"({"Icon": {"omit": true}})", {"Buy", "Buy/Label"}, {"Icon"}, ""},
        // A nested instance the template writes goes whole; the other overrides still reach the rest.
        {R"({"Buy": {"omit": true}, "Icon": {"sprite": "icon_star"}})", {"Icon"}, {"Buy", "Buy/Label"}, ""},
        {R"({"Icon": {"omit": false}})", {"Icon", "Buy/Label"}, {}, ""},
        {R"({"Icn": {"omit": true}})", {"Icon", "Buy"}, {}, "no child Icn in prefab/Row to leave out"},
        // Only what this template writes itself: the button's own label is its template's.
        {R"({"Buy/Label": {"omit": true}})",
         {"Buy/Label"},
         {},
         "no child Buy/Label in prefab/Row to leave out"},
        {R"({"Icon": {"omit": "yes"}})", {"Icon"}, {}, "expected true or false, got string"},
    };
    for (const auto& c : cases) {
        // Adds the overrides text to any failure below, since all cases go through the same
        // checks.
        SCOPED_TRACE(c.overrides);
        eng::test::LogCapture log;
        json row = {{"template", "prefab/Row"}, {"name", "Row"}, {"overrides", json::parse(c.overrides)}};
        auto* dialog = build(json{{"name", "Dialog"}, {"children", json::array({row})}});
        ASSERT_NE(dialog, nullptr);
        for (const auto& path : c.built) EXPECT_NE(dialog->find("Row/" + path), nullptr) << path;
        for (const auto& path : c.absent) EXPECT_EQ(dialog->find("Row/" + path), nullptr) << path;
        // An empty warning demands silence, so a stray log line fails those cases too.
        if (*c.warning)
            EXPECT_TRUE(log.contains(c.warning)) << testing::PrintToString(log.lines);
        else
            EXPECT_TRUE(log.lines.empty()) << testing::PrintToString(log.lines);
    }
}

TEST_F(TemplateComposeTest, AReferenceOfTheTemplateToAChildLeftOutReadsEmpty) {
    eng::test::LogCapture log;
    auto* dialog = build(json::parse(R"({"name": "Dialog", "children": [
        {"template": "prefab/Button", "name": "Ok", "overrides": {"Label": {"omit": true}}}]})"));
    ASSERT_NE(dialog, nullptr);
    auto* ok = dialog->find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->find("Label"), nullptr);
    // The prefab still says Label, but that object was never built. The handle stays empty instead
    // of settling on something else, and the widget's other fields are read as usual.
    EXPECT_EQ(ok->getComponent<Widget>()->target.get(), nullptr);
    EXPECT_EQ(ok->getComponent<Widget>()->sprite, "button_primary");
}

TEST_F(TemplateComposeTest, AnOverrideOfAMissingChildOrFieldIsLogged) {
    eng::test::LogCapture log;
    // Lable matches no child and is logged with the template it was looked up in. Label exists but
    // has no field colour, so that line gives the full path of the object instead.
    auto* dialog = build(json::parse(R"({"name": "Dialog", "children": [
        {"template": "prefab/Button", "name": "Ok", "overrides": {"Lable": {"text": "x"}, "Label": {"colour": 1}}}]})"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.contains("no child Lable in prefab/Button")) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.contains("object Dialog/Ok/Label, field colour")) << testing::PrintToString(log.lines);
}

TEST_F(TemplateComposeTest, WrongTypedValuesAreLoggedWithTemplateObjectAndFieldAndKeepTheDefault) {
    struct Case {
        const char* description;
        const char* expectedLine;  // part of the one warning
    };
    // Each description holds exactly one bad value, because the loop demands exactly one log line.
    // The object part of a line is the path from the root, and an instance without a name of its
    // own appears under its template's, as in D/Button. A component field carries its registered
    // type name even where the override wrote it bare: speed is logged as ComposeWidget.speed. A
    // root whose name cannot be read is called Object.
    const Case cases[] = {
        {R"({"name": 7})", "template Dialog, object Object, field name: expected text"},
        {R"({"name": "D", "rect": {"stretch": "yes"}})", "object D, field stretch: expected true or false"},
        {R"({"name": "D", "rect": {"size": "big"}})", "object D, field rect.size: expected [x, y]"},
        {R"({"name": "D", "active": "no"})", "object D, field active: expected true or false"},
        {R"({"name": "D", "rotation": "left"})", "object D, field rotation: expected a number"},
        {R"({"name": "D", "tag": 3})", "object D, field tag: expected text"},
        {R"({"name": "D", "children": {"A": 1}})", "object D, field children: expected an array"},
        {R"({"name": "D", "children": [{"name": "A", "components": [{"type": "ComposeWidget", "speed": "fast"}]}]})",
         "object D/A, field ComposeWidget.speed: expected a number"},
        {R"({"name": "D", "components": [{"type": "ComposeStrict", "mode": 5}]})",
         "object D, field ComposeStrict.mode: unreadable value 5"},
        {R"({"name": "D", "children": [{"template": 12}]})", "object D, field template: expected text"},
        {R"({"name": "D", "components": {"type": "ComposeWidget"}})",
         "object D, field components: expected an array"},
        {R"({"name": "D", "layer": [1]})", "object D, field layer: expected a layer name or number"},
        // An instance's own members and an override's are read as a written node's are.
        {R"({"name": "D", "children": [{"template": "prefab/Button", "overrides": []}]})",
         "object D/Button, field overrides: expected an object"},
        {R"({"name": "D", "children": [{"template": "prefab/Button", "tag": false}]})",
         "object D/Button, field tag: expected text"},
        {R"({"name": "D", "children": [{"template": "prefab/Button", "overrides": {"Label": {"rotation": "up"}}}]})",
         "object D/Button/Label, field rotation: expected a number"},
        {R"({"name": "D", "children": [{"template": "prefab/Button", "overrides": {"Label": {"rect": {"pos": 1}}}}]})",
         "object D/Button/Label, field rect.pos: expected [x, y]"},
        {R"({"name": "D", "children": [{"template": "prefab/Button", "overrides": {"Label": {"speed": "fast"}}}]})",
         "object D/Button/Label, field ComposeWidget.speed: expected a number"},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        auto* object = build(json::parse(c.description));
        ASSERT_NE(object, nullptr) << c.description;
        // ASSERT, because the next line reads the first entry.
        ASSERT_EQ(log.lines.size(), 1u) << c.description << "\n" << testing::PrintToString(log.lines);
        EXPECT_NE(log.lines[0].find(c.expectedLine), std::string::npos) << log.lines[0];
        // Checked for every case, not only the one with the matching bad field: a refused active,
        // tag or rotation leaves the starting value, and a fault elsewhere must not disturb these
        // three.
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(object->tag(), "Untagged");
        EXPECT_FLOAT_EQ(object->transform().localRotation(), 0);
        if (auto* strict = object->getComponent<Strict>()) {
            EXPECT_EQ(strict->mode, "default");
        }
        if (auto* child = object->find("A")) {
            EXPECT_FLOAT_EQ(child->getComponent<Widget>()->speed, 1);
        }
        // The world lives for the whole test, so each result is removed before the next case is
        // built.
        world.destroyImmediate(object);
    }
}

TEST_F(TemplateComposeTest, ASelfIncludingTemplateStopsAtTheBudgetWithOneLinePerKind) {
    // Each level includes the template four times, so without a budget the tree would grow as 1,
    // 4, 16 and so on. Sixteen nested levels would already mean over four billion objects, so a
    // bound on depth alone cannot contain it.
    folder.write("prefab/Loop.json", R"({"name": "Loop", "children": [
        {"template": "prefab/Loop"}, {"template": "prefab/Loop"}, {"template": "prefab/Loop"}, {"template": "prefab/Loop"}]})");
    eng::test::LogCapture log;
    auto* root = world.instantiate("prefab/Loop");
    ASSERT_NE(root, nullptr);
    int objects = 0;
    // A std::function gives the lambda a name by which it can call itself. The root is counted
    // too.
    std::function<void(eng::GameObject*)> count = [&](eng::GameObject* o) {
        ++objects;
        for (auto& child : o->children()) count(child.get());
    };
    count(root);
    // The lower bound shows that the build went on until a budget ran out and did not give up at
    // the first repetition.
    EXPECT_GT(objects, 1000);
    EXPECT_LE(objects, 20000);
    // The log must not grow with the number of refused references: two lines at most, one of them
    // about the budget.
    EXPECT_LE(log.lines.size(), 2u) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.contains("the most one instantiation may build"));
}

TEST_F(TemplateComposeTest, NestingPastTheBoundIsCut) {
    folder.write("prefab/Chain.json", R"({"name": "C", "children": [{"template": "prefab/Chain"}]})");
    eng::test::LogCapture log;
    auto* root = world.instantiate("prefab/Chain");
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Following the first child is enough because each level has just one. The loop relies on
    // child(0) giving null at the end of the chain.
    for (eng::GameObject* at = root; at; at = at->child(0)) ++depth;
    // The root itself plus the 16 nested instances that the bound allows.
    EXPECT_EQ(depth, 17);
    ASSERT_EQ(log.lines.size(), 1u) << testing::PrintToString(log.lines);
    EXPECT_NE(log.lines[0].find("templates nest more than 16 deep"), std::string::npos);
}

TEST_F(TemplateComposeTest, AWarningRepeatedInALoopIsLoggedOnceWithACount) {
    folder.write("prefab/BadRow.json",
                 R"({"name": "Row", "components": [{"type": "ComposeWidget", "speed": "x"}]})");
    json list = {{"name", "List"}, {"children", json::array()}};
    for (int i = 0; i < 5; ++i) list["children"].push_back({{"template", "prefab/BadRow"}});
    eng::test::LogCapture log;
    // The count is checked straight after this, so repeated warnings have to be gathered and
    // written out before instantiate returns.
    ASSERT_NE(build(list), nullptr);
    ASSERT_EQ(log.lines.size(), 1u) << testing::PrintToString(log.lines);
    // All five instances take the name Row from the prefab, so their warnings have the same text
    // and can be folded into one. The template named is the one where the bad value is written,
    // not the list that includes it.
    EXPECT_NE(log.lines[0].find("template prefab/BadRow, object List/Row, field ComposeWidget.speed"),
              std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[0].find("(5 times)"), std::string::npos) << log.lines[0];
}

TEST_F(TemplateComposeTest, DeepChildrenAreCutNotFollowed) {
    json node = {{"name", "leaf"}};
    // Wraps from the inside out: each round makes the tree so far the only child of a new object,
    // which ends with 300 levels above the leaf. No templates are involved, so the bound on
    // template nesting does not come into play.
    for (int i = 0; i < 300; ++i) node = {{"name", "n"}, {"children", json::array({node})}};
    eng::test::LogCapture log;
    auto* root = build(node);
    // Only the part below the cut is lost; the caller still gets a root.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("levels deep"));
}

}  // namespace

namespace {

TEST(TemplateLayers, TheNamedLayersAreTheOnesTheGamesUse) {
    eng::World world;
    for (const char* name : {"UI", "PhotoLayer", "ColorItem"}) {
        eng::test::LogCapture log;
        auto* object = world.instantiate(nlohmann::json{{"name", "x"}, {"layer", name}});
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(log.lines.empty()) << name;
        // Turns the stored number back into a name, so the mapping has to agree in both
        // directions.
        EXPECT_EQ(world.layerName(object->layer()), name);
    }
    for (const char* name : {"Default", "Water", "TransparentFX"}) {
        eng::test::LogCapture log;
        auto* object = world.instantiate(nlohmann::json{{"name", "x"}, {"layer", name}});
        // An unknown name is logged and falls back to layer 0. Default is itself among the unknown
        // names here, so it reaches 0 by that fallback and not by a match.
        EXPECT_EQ(object->layer(), 0) << name;
        EXPECT_TRUE(log.contains("unknown layer")) << name;
    }
}

}  // namespace
