// The whole art set at once: every sheet under resources/ loads without a warning, every sprite of every
// sheet bakes visible pixels into one contact sheet, and every sprite a template names exists.
#include "engine/gfx/contact_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/sprite_sheet.h"
#include "gfx_test_support.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// Loads the sprite sheets under resources/ through SpriteLibrary, gathers pointers to their
// sprites and has renderContactSheet bake them into one picture; sprites that come out empty and
// logged warnings become failures. Three smaller tests feed parseSpriteSheet JSON written in
// place, to pin down blank sprites, polygon points and the warning for misplaced points. The last
// test walks the template files, collects the sprite names they use and looks them up in the
// library of the game folder they came from. The fixture gives the tests a headless renderer and a
// scratch folder.
fs::path resourceRoot() {
    return fs::path(TEST_SOURCE_DIR) / "resources";
}

// Game folders that carry a sheet of their own.
std::vector<std::string> gamesWithSheets() {
    std::vector<std::string> games;
    for (const auto& entry : fs::directory_iterator(resourceRoot())) {
        std::string name = entry.path().filename().string();
        // "common" is left out because its sprites reach the test through the shared sheet and
        // would otherwise be listed as a game's own.
        if (entry.is_directory() && name != "common" && fs::exists(entry.path() / "sprites.json"))
            games.push_back(name);
    }
    // Directory iteration has no fixed order; sorting keeps the contact sheet and the failure list
    // in the same order from run to run.
    std::sort(games.begin(), games.end());
    return games;
}

// The extra sheets a game folder carries beside its own (sprites_<area>.json), loaded as shared sheets.
std::vector<fs::path> extraSheets() {
    std::vector<fs::path> sheets;
    for (const auto& folder : fs::directory_iterator(resourceRoot())) {
        if (!folder.is_directory()) continue;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // The underscore in the prefix keeps a folder's main sprites.json out. Only files
            // directly inside a folder are looked at, and here "common" is not skipped.
            if (name.starts_with("sprites_") && name.ends_with(".json")) sheets.push_back(entry.path());
        }
    }
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

class ContactSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = test::headlessRenderer(64, 64);
        ASSERT_TRUE(renderer);
        // The process id keeps test processes running side by side from deleting each other's
        // folder in TearDown.
        folder = fs::temp_directory_path() / ("contact_sheet_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::unique_ptr<Renderer> renderer;
    fs::path folder;
};

TEST_F(ContactSheetTest, EverySpriteOfEverySheetLoadsCleanAndShows) {
    auto font = Font::openDefault();
    // Owns the libraries until the picture is rendered: `all` holds raw pointers into their
    // sheets, so dropping a library early would leave them dangling.
    std::vector<std::unique_ptr<SpriteLibrary>> libraries;
    std::vector<const SpriteDesc*> all;
    std::vector<std::string> problems;
    {
        // Must be alive before the first sheet loads, and its lines are copied into `problems`
        // before the scope ends and the previous sink comes back.
        test::LogRecorder log;
        auto common = std::make_unique<SpriteLibrary>(*renderer, font);
        common->loadGame(resourceRoot().string(), "");
        for (const auto& [name, desc] : common->sharedSheet().sprites) all.push_back(&desc);
        libraries.push_back(std::move(common));
        for (const std::string& game : gamesWithSheets()) {
            auto library = std::make_unique<SpriteLibrary>(*renderer, font);
            library->loadGame(resourceRoot().string(), game);
            // A sheet without sprites adds nothing to `all`, so it would pass unnoticed if it were
            // not reported here.
            if (library->gameSheet().sprites.empty())
                problems.push_back(game + "/sprites.json has no sprite");
            for (const auto& [name, desc] : library->gameSheet().sprites) all.push_back(&desc);
            libraries.push_back(std::move(library));
        }
        for (const fs::path& extra : extraSheets()) {
            auto library = std::make_unique<SpriteLibrary>(*renderer, font);
            library->loadGame(resourceRoot().string(), "");
            // The extra file is merged into the shared sheet, so the count before and after tells
            // whether it brought any new name.
            const auto before = library->sharedSheet().sprites.size();
            if (!library->loadSheetFile(extra.string()) || library->sharedSheet().sprites.size() == before)
                problems.push_back(extra.string() + " has no sprite");
            // Read a second time on its own to learn which names belong to this file. The pointers
            // are taken from the library's copy, because `own` is gone at the end of this pass.
            const auto own = loadSpriteSheetFile(extra.string(), &library->sharedSheet());
            const auto& shared = library->sharedSheet().sprites;
            for (const auto& entry : own.sprites)
                if (auto it = shared.find(entry.first); it != shared.end()) all.push_back(&it->second);
            libraries.push_back(std::move(library));
        }
        problems.insert(problems.end(), log.lines.begin(), log.lines.end());
    }
    ASSERT_GT(all.size(), 60u) << "the common sheet alone holds more";
    ContactSheet sheet = renderContactSheet(all, 96, font.get(), 12);
    for (const std::string& name : sheet.empty) problems.push_back("empty sprite " + name);
    // Set PB_CONTACT_SHEET to a path to keep the picture for a look.
    const char* keep = std::getenv("PB_CONTACT_SHEET");
    // With the variable unset or empty the picture goes to the scratch folder and is deleted with
    // it.
    fs::path out = keep && *keep ? fs::path(keep) : folder / "contact_sheet.png";
    ASSERT_TRUE(savePng(sheet.image, out.string()));
    EXPECT_GT(fs::file_size(out), 10000u);
    // Failures are raised only now, so one run lists all the problems and the picture is saved
    // even when some sprites are bad.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST_F(ContactSheetTest, AnEmptySpriteIsReported) {
    SpriteSheet sheet = parseSpriteSheet(R"({"sprites": {
        "seen": {"layers": [{"shape": "circle", "fill": "#FF0000"}]},
        "blank": {"layers": [{"fill": "none"}]}}})",
                                         "test");
    // The blank sprite has a layer, but its fill is "none", so it parses like the other and only
    // baking shows that it has no pixels.
    std::vector<const SpriteDesc*> sprites{&sheet.sprites["seen"], &sheet.sprites["blank"]};
    ContactSheet out = renderContactSheet(sprites, 32, nullptr, 2);
    EXPECT_EQ(out.empty, std::vector<std::string>{"blank"});
    // Two cells of 32 pixels with 8 pixels of spacing each, and 8 more to close the row: 88.
    EXPECT_EQ(out.image.width, 2 * (32 + 8) + 8);
}

TEST_F(ContactSheetTest, APolygonIsDrawnFromItsPointsOverItsWholeBox) {
    test::LogRecorder log;
    SpriteSheet sheet = parseSpriteSheet(R"({"sprites": {
        "corner": {"size": [32, 32], "layers": [
            {"shape": "polygon", "points": [[0, 0], [1, 0], [0, 1]], "fill": "#FF0000"}]},
        "wide": {"size": [64, 32], "layers": [
            {"shape": "polygon", "points": [[0, 0], [1, 0], [1, 1], [0, 1]], "fill": "#FF0000"}]},
        "hexagon": {"size": [32, 32], "layers": [{"shape": "polygon", "sides": 6, "fill": "#FF0000"}]}}})",
                                         "test");
    EXPECT_TRUE(log.lines.empty());
    // Points are fractions of the box. At 32 by 32 the triangle's long side runs where x + y is
    // 32, so (3, 3) with sum 6 is filled and (28, 28) with sum 56 stays clear.
    const Image corner = bakeSprite(sheet.sprites["corner"], 32, 32);
    EXPECT_GT(corner.at(3, 3).a, 200) << "a corner no regular polygon reaches";
    EXPECT_EQ(corner.at(28, 28).a, 0) << "the half the points leave out";
    // A square centred in the 64 by 32 box would span x 16 to 48, so a filled pixel at x 2 shows
    // that the points were stretched over the full width.
    const Image wide = bakeSprite(sheet.sprites["wide"], 64, 32);
    EXPECT_GT(wide.at(2, 16).a, 200) << "the points span the box, not a square inside it";
    const Image hexagon = bakeSprite(sheet.sprites["hexagon"], 32, 32);
    EXPECT_EQ(hexagon.at(2, 2).a, 0) << "without points the sides still make the shape";
    EXPECT_GT(hexagon.at(16, 16).a, 200);
}

TEST_F(ContactSheetTest, PointsOnAShapeThatDoesNotDrawThemAreReported) {
    for (const char* shape : {"rect", "circle", "triangle"}) {
        // A new recorder for each shape, so that a warning about one cannot satisfy the check for
        // the next.
        test::LogRecorder log;
        parseSpriteSheet(std::string(R"({"sprites": {"odd": {"layers": [{"shape": ")") + shape +
                             R"(", "points": [[0, 0], [1, 0], [0, 1]]}]}}})",
                         "test");
        EXPECT_TRUE(log.mentions("points")) << shape;
    }
}

// Walks the document depth first and appends each string found under a "sprite" key, repeats
// included. {"sprite": "a", "items": [{"sprite": "b"}]} gives a, then b. A "sprite" that is itself
// an object is not a name but is still searched, and plain values end the recursion.
void collectSpriteNames(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        if (auto it = node.find("sprite"); it != node.end() && it->is_string())
            out.push_back(it->get<std::string>());
        for (const auto& child : node) collectSpriteNames(child, out);
    } else if (node.is_array()) {
        for (const auto& child : node) collectSpriteNames(child, out);
    }
}

TEST_F(ContactSheetTest, EverySpriteATemplateNamesExists) {
    Resources pictures(resourceRoot());
    std::map<std::string, std::unique_ptr<SpriteLibrary>> byGame;
    std::vector<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(resourceRoot())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string file = entry.path().filename().string();
        if (file == "sprites.json" || file == "styles.json" || file.starts_with("sprites_")) continue;
        fs::path relative = fs::relative(entry.path(), resourceRoot());
        // The first part of the path names the game, however deep the template lies. Templates in
        // "common" get the empty name, the same one the test above uses to load no game sheet.
        std::string game = relative.begin()->string();
        if (game == "common") game.clear();
        std::ifstream in(entry.path());
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;  // malformed files are the template check's business
        std::vector<std::string> names;
        collectSpriteNames(doc, names);
        if (names.empty()) continue;
        // A reference to the map's slot, null on the first template of a game; filling it below
        // keeps the library for that game's later templates.
        auto& library = byGame[game];
        if (!library) {
            library = std::make_unique<SpriteLibrary>(*renderer);
            library->loadGame(resourceRoot().string(), game);
            // As in the program, the SDK's sheet is shared by every game (and the bundles' templates).
            library->loadSheetFile(resourceRoot().string() + "/VoskarSDK/sprites.json");
            // A game's area sheets join its own sheet (loadGame).
        }
        for (const std::string& name : names) {
            // A name may stand for a sprite or for a picture file with one of these extensions; an
            // empty name counts as no picture at all.
            if (name.empty() || library->has(name) || pictures.exists(name, {".png", ".jpg", ".jpeg"}))
                continue;
            missing.push_back(relative.string() + ": " + name);
        }
    }
    for (const std::string& line : missing) ADD_FAILURE() << "no sprite or picture named " << line;
}

}  // namespace
}  // namespace eng
