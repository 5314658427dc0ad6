/*
 * Checks the label tables on disk against the key lists compiled into the program. The
 * parameterised suite runs once per module and compares its zh and en JSON files with the listed
 * keys in both directions, then with each other. The remaining tests cover links that cross
 * tables: task kinds to hub texts, hub game names to the games' own titles, and picture names to
 * image files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/world.h"
#include "framework/i18n/i18n_resources.h"
#include "framework/i18n/i18n_text.h"
#include "hub/i18n/label_keys.h"

namespace {

const std::filesystem::path kResources = std::filesystem::path(TEST_SOURCE_DIR) / "resources";

// Never throws on bad input: a missing file leaves the text empty, and parsing with exceptions off
// turns that or broken JSON into a discarded value, which is_object() rejects in the first suite
// test.
nlohmann::json readTable(std::string_view root, std::string_view language) {
    std::ifstream in(kResources / root / "i18n/res/label" / (std::string(language) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// "#" followed by digits. Scanned by hand: std::regex trips GCC 12's false uninitialised warnings.
std::set<std::string> placeholdersOf(const std::string& text) {
    std::set<std::string> found;
    // The search resumes one character after each '#', not after the digits, so "##1" first meets
    // a bare '#', which is skipped, and then finds "#1". A text such as "#0/#1 (#0)" gives the set
    // {"#0", "#1"}: order and repeats do not count.
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at + 1) found.insert(text.substr(at, end - at));
    }
    return found;
}

class ModuleTables : public ::testing::TestWithParam<i18n_keys::ModuleKeys> {
  protected:
    // Keys used from code and from scenes are merged, so one listed in both is checked once.
    std::set<std::string> listedKeys() const {
        std::set<std::string> keys;
        for (auto key : GetParam().code) keys.emplace(key);
        for (auto key : GetParam().scene) keys.emplace(key);
        return keys;
    }
};

TEST_P(ModuleTables, EveryUsedKeyHasATextInBothLanguages) {
    for (const char* language : {"zh", "en"}) {
        const auto table = readTable(GetParam().root, language);
        ASSERT_TRUE(table.is_object()) << GetParam().root << " " << language;
        for (const auto& key : listedKeys()) {
            const auto it = table.find(key);
            // Has to be an ASSERT, since the next check dereferences the iterator.
            ASSERT_NE(it, table.end()) << GetParam().root << " " << language << " lacks " << key;
            EXPECT_TRUE(it->is_string() && !it->get<std::string>().empty())
                << GetParam().root << " " << language << " " << key;
        }
    }
}

TEST_P(ModuleTables, TablesHoldOnlyListedKeys) {
    const auto listed = listedKeys();
    for (const char* language : {"zh", "en"}) {
        const auto table = readTable(GetParam().root, language);
        for (const auto& [key, text] : table.items())
            EXPECT_TRUE(listed.count(key)) << GetParam().root << " " << language << " has unlisted " << key;
    }
}

TEST_P(ModuleTables, BothLanguagesUseTheSamePlaceholders) {
    const auto zh = readTable(GetParam().root, "zh");
    const auto en = readTable(GetParam().root, "en");
    for (const auto& key : listedKeys()) {
        // Indexing a const JSON object with an absent key is undefined behaviour, so the skip also
        // protects the two lookups below.
        if (!zh.contains(key) || !en.contains(key)) continue;  // reported by the test above
        EXPECT_EQ(placeholdersOf(zh[key].get<std::string>()), placeholdersOf(en[key].get<std::string>()))
            << GetParam().root << " " << key;
    }
}

// The module root becomes the test name suffix, so roots must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modules, ModuleTables, ::testing::ValuesIn(i18n_keys::kModules),
                         [](const auto& info) { return std::string(info.param.root); });

TEST(TaskDescriptions, EveryTaskKindHasAHubTextWithItsTarget) {
    const auto& hub = i18n_keys::kModules[0];
    // The hub is taken by position, so reordering kModules stops the test here instead of checking
    // another module's texts.
    ASSERT_EQ(hub.root, "Q5_BLOCK");
    const auto zh = readTable(hub.root, "zh");
    for (const auto& [idPart, descKey] : i18n_keys::kTaskDescKeys) {
        EXPECT_NE(std::find(hub.code.begin(), hub.code.end(), descKey), hub.code.end()) << descKey;
        // The login task is done once a day; every other row states its target.
        if (idPart != "login") {
            // A key absent from the table reads as "" and has no placeholders, so it fails here as
            // well.
            EXPECT_TRUE(placeholdersOf(zh.value(std::string(descKey), "")).count("#0")) << descKey;
        }
    }
}

TEST(GameNames, TheHubNamesAGameAsTheGameNamesItself) {
    struct Name {
        const char* hubKey;
        const char* gameRoot;
        const char* gameKey;
    };
    const Name names[] = {{"more_2048", "Q5_3_2048_ComRes", "menu_title"}};
    for (const Name& name : names)
        for (const char* language : {"zh", "en"}) {
            const std::string hub = readTable("Q5_BLOCK", language).value(name.hubKey, "");
            // Without this check, two missing keys would both read as "" and compare equal.
            EXPECT_FALSE(hub.empty()) << name.hubKey << " " << language;
            EXPECT_EQ(hub, readTable(name.gameRoot, language).value(name.gameKey, "")) << language;
        }
}

TEST(LocalisedPictures, EveryNamedPictureExistsInBothLanguages) {
    eng::World world(kResources);
    for (const auto& module : i18n_keys::kPictures) {
        for (auto name : module.names) {
            for (const char* language : {"zh", "en"}) {
                const auto picture =
                    i18n_resources::loadPicture(i18n_text::picturePath(module.root, language, name));
                // Stops before the empty optional would be dereferenced below.
                ASSERT_TRUE(picture.has_value()) << module.root << " " << language << " " << name;
                EXPECT_GT(picture->width(), 0);
            }
        }
    }
}

}  // namespace
