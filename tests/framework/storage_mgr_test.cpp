/*
 * Writes through the storage manager and reads the raw preferences back, or plants raw text there
 * and reads it through the manager, so both the API and the stored form are pinned. Besides the
 * values, the manager keeps an index under "allKey", a JSON object from stored key name to type
 * word, and raises ON_STORAGE_CHANGE on typed access. A trailing false argument stores a key under
 * its bare name; otherwise the game name is put in front. Several tests compare the whole index,
 * so each test has to start with empty preferences.
 */
#include "framework/storage_mgr.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/coin_data.h"
#include "framework_fixture.h"

namespace {

struct LevelRecord {
    int level = 0;
    std::vector<int> stars;
    bool operator==(const LevelRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRecord, level, stars)

class StorageTest : public FrameworkTest {
  protected:
    VoskarSDK_StorageMgr& store = VoskarSDK_StorageMgr::GetInstance();
    eng::Preferences& prefs = eng::preferences();

    // Names come back as stored, prefix included, in the order they were first recorded, so
    // comparisons against this list are order-sensitive.
    std::vector<std::pair<std::string, std::string>> index() { return store.GetAllKey().entries(); }
};

TEST_F(StorageTest, FreshBoolReadStoresTheDefaultAndRecordsTheKey) {
    EXPECT_TRUE(store.GetBool("Key_Sound", true, false));
    EXPECT_EQ(prefs.getString("Key_Sound"), "1");
    EXPECT_EQ(prefs.getString("allKey"), R"({"Key_Sound":"bool"})");
}

// The full key is the game name followed directly by the key: "ZaPi" and "a" give "ZaPia". The
// index records that full name, not the short one.
TEST_F(StorageTest, PrefixIsOnByDefaultAndJoinsWithoutSeparator) {
    VoskarSDK_GlobalValue::GameName = "ZaPi";
    store.SetInt("a", 5);
    EXPECT_EQ(prefs.getInt("ZaPia"), 5);
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_EQ(index(), (std::vector<std::pair<std::string, std::string>>{{"ZaPia", "int"}}));
}

// Only strings, ints and floats use a native preference type. A bool becomes the text "0" or "1",
// and an object becomes compact JSON that is indexed as "string", so the index cannot tell an
// object from plain text.
TEST_F(StorageTest, TypesAreStoredInTheirNativeForms) {
    store.SetString("s", "text", false);
    store.SetInt("i", -7, false);
    store.SetFloat("f", 0.25f, false);
    store.SetBool("b", false, false);
    store.SetObject("o", LevelRecord{3, {1, 2}}, false);
    EXPECT_EQ(prefs.getString("s"), "text");
    EXPECT_EQ(prefs.getInt("i"), -7);
    EXPECT_EQ(prefs.getFloat("f"), 0.25f);
    EXPECT_EQ(prefs.getString("b"), "0");
    EXPECT_EQ(prefs.getString("o"), R"({"level":3,"stars":[1,2]})");
    EXPECT_EQ(index(), (std::vector<std::pair<std::string, std::string>>{
                           {"s", "string"}, {"i", "int"}, {"f", "float"}, {"b", "bool"}, {"o", "string"}}));
}

// A read of a missing key is also a write: the default handed in is returned and stored. Object
// defaults go through JSON as well, so the int 42 is kept as the text "42".
TEST_F(StorageTest, TypedReadsOfMissingKeysStoreTheirDefaults) {
    EXPECT_EQ(store.GetString("s", "dflt", false), "dflt");
    EXPECT_EQ(store.GetInt("i", 9, false), 9);
    EXPECT_EQ(store.GetFloat("f", 1.5f, false), 1.5f);
    EXPECT_EQ(store.GetObject<int>("n", 42, false), 42);
    EXPECT_EQ(prefs.getString("s"), "dflt");
    EXPECT_EQ(prefs.getInt("i"), 9);
    EXPECT_EQ(prefs.getFloat("f"), 1.5f);
    EXPECT_EQ(prefs.getString("n"), "42");
}

// Reading "flag" as a bool works on the stored text "True", but the index entry made by SetString
// stays "string".
TEST_F(StorageTest, KeyKeepsTheTypeWordOfItsFirstRecording) {
    store.SetString("flag", "True", false);
    EXPECT_TRUE(store.GetBool("flag", false, false));
    EXPECT_EQ(*store.GetAllKey().find("flag"), "string");
}

struct BoolTextCase {
    const char* stored;
    bool expected;
};

class StorageBoolTextTest : public StorageTest, public ::testing::WithParamInterface<BoolTextCase> {};

TEST_P(StorageBoolTextTest, ReadsBooleanWordsOrElseOne) {
    prefs.setString("k", GetParam().stored);
    // The default passed in is the opposite of the expected result, so a read that merely fell
    // back to its default would fail.
    EXPECT_EQ(store.GetBool("k", !GetParam().expected, false), GetParam().expected);
}

// Letter case and surrounding whitespace do not matter for the words true and false. Of the other
// texts "1" counts as true, while "yes" and "2" are false even though the default given is true.
INSTANTIATE_TEST_SUITE_P(Texts, StorageBoolTextTest,
                         ::testing::Values(BoolTextCase{"1", true}, BoolTextCase{"0", false},
                                           BoolTextCase{"True", true}, BoolTextCase{" fALSE ", false},
                                           BoolTextCase{"TRUE\n", true}, BoolTextCase{"yes", false},
                                           BoolTextCase{"", false}, BoolTextCase{"2", false}));

// Reads count as well as writes. GetBool finds no "b" and stores its default, yet that still adds
// one event, so five calls give five.
TEST_F(StorageTest, EveryTypedAccessRaisesTheChangeEventOnce) {
    int* changes = countEvent("ON_STORAGE_CHANGE");
    store.SetString("a", "x");
    store.GetString("a");
    store.GetBool("b");
    store.SetObject("o", 1);
    store.GetObject<int>("o");
    EXPECT_EQ(*changes, 5);
}

TEST_F(StorageTest, JudgeHasKeyNeitherCreatesNorRaises) {
    int* changes = countEvent("ON_STORAGE_CHANGE");
    EXPECT_FALSE(store.JudgeHasKey("missing"));
    // FullKey supplies the prefixed name, so the check does not depend on which game name is set
    // at the moment.
    EXPECT_FALSE(prefs.hasKey(VoskarSDK_StorageMgr::FullKey("missing", true)));
    EXPECT_FALSE(prefs.hasKey("allKey"));
    EXPECT_EQ(*changes, 0);
}

TEST_F(StorageTest, ObjectsRoundTripAndADamagedRecordGivesTheDefault) {
    store.SetObject("rec", LevelRecord{7, {3, 3, 2}});
    EXPECT_EQ(store.GetObject<LevelRecord>("rec"), (LevelRecord{7, {3, 3, 2}}));

    // The fallback differs from a default-built LevelRecord, whose level is 0, so returning an
    // empty record instead of the caller's default would be noticed.
    const LevelRecord fallback{1, {}};
    // The texts fail in different ways: cut-off JSON, an array in place of an object, a field of
    // the wrong type, and valid JSON that holds no record.
    for (const char* damaged : {"{\"level\":", "[1,2]", "{\"level\":\"seven\",\"stars\":[]}", "null"}) {
        prefs.setString(VoskarSDK_StorageMgr::FullKey("rec", true), damaged);
        // Cleared in each round, so every damaged text has to log a warning of its own.
        warnings_.clear();
        EXPECT_EQ(store.GetObject<LevelRecord>("rec", fallback), fallback) << damaged;
        EXPECT_FALSE(warnings_.empty()) << damaged;
    }
}

// An edited record with a number no int holds was once cast unchecked (undefined behaviour).
TEST_F(StorageTest, NumbersPastTheIntRangeInARecordAreClampedWithALogLine) {
    // 1e10 is valid JSON but lies above the int maximum of 2147483647, so the read gives that
    // maximum.
    prefs.setString(VoskarSDK_StorageMgr::FullKey("n", true), "1e10");
    EXPECT_EQ(store.GetObject<int>("n"), std::numeric_limits<int>::max());
    EXPECT_FALSE(warnings_.empty());

    // Two numbers here are out of range, the level and the first star, yet the whole read logs a
    // single line, and that line names the key. The valid star 2 keeps its place.
    prefs.setString(VoskarSDK_StorageMgr::FullKey("rec", true), R"({"level": -1e30, "stars": [1e300, 2]})");
    warnings_.clear();
    LevelRecord read = store.GetObject<LevelRecord>("rec");
    EXPECT_EQ(read.stars.size(), 2u);
    EXPECT_EQ(read.stars[1], 2);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("rec"), std::string::npos) << warnings_[0];
}

TEST_F(StorageTest, MapsAndListsUseJsonObjectsAndArrays) {
    store.SetObject("m", std::map<std::string, int>{{"gem", 2}}, false);
    store.SetObject("grid", std::vector<std::vector<int>>{{1, -1}, {0, 3}}, false);
    EXPECT_EQ(prefs.getString("m"), R"({"gem":2})");
    EXPECT_EQ(prefs.getString("grid"), "[[1,-1],[0,3]]");
}

// The unreadable index is logged and taken as empty. GetInt then stores its default and writes a
// new index holding just "x", so names from the damaged text are not recovered.
TEST_F(StorageTest, DamagedKeyIndexCountsAsEmptyAndIsRebuilt) {
    prefs.setString("allKey", "[not an object");
    EXPECT_EQ(store.GetInt("x", 1, false), 1);
    EXPECT_TRUE(warned("allKey"));
    EXPECT_EQ(prefs.getString("allKey"), R"({"x":"int"})");
}

// The first argument picks the typed getter and the second is the stored key name. A bool reads
// "True" here although its stored text is "1". An unknown type word such as "long" gives empty
// text even when the key exists.
TEST_F(StorageTest, ValuesAsTextForTheDeveloperPanel) {
    store.SetInt("i", 12, false);
    store.SetFloat("f", 0.5f, false);
    store.SetBool("b", true, false);
    store.SetString("s", "hi", false);
    EXPECT_EQ(store.GetValInBuriedPointInfo("int", "i"), "12");
    EXPECT_EQ(store.GetValInBuriedPointInfo("float", "f"), "0.5");
    EXPECT_EQ(store.GetValInBuriedPointInfo("bool", "b"), "True");
    EXPECT_EQ(store.GetValInBuriedPointInfo("string", "s"), "hi");
    EXPECT_EQ(store.GetValInBuriedPointInfo("", "s"), "");
    EXPECT_EQ(store.GetValInBuriedPointInfo("long", "s"), "");
}

TEST_F(StorageTest, FixedKeyStoresOnlyTextOfTheKeysType) {
    store.SetBool("Key_Vibrate", true, false);
    store.SetInt("count", 3, false);
    store.SetFloat("vol", 1, false);
    // The counters are attached after the setup writes, so the expected counts cover the edits
    // alone.
    int* vibrate = countEvent("vibrateTogChange");
    int* changes = countEvent("ON_STORAGE_CHANGE");

    store.FixedKey("Key_Vibrate", "1");  // "1" is not a boolean word: nothing stored, still announced
    EXPECT_EQ(prefs.getString("Key_Vibrate"), "1");
    EXPECT_EQ(*vibrate, 1);
    EXPECT_EQ(*changes, 1);

    store.FixedKey("Key_Vibrate", "false");
    EXPECT_EQ(prefs.getString("Key_Vibrate"), "0");
    EXPECT_EQ(*vibrate, 2);
    EXPECT_EQ(*changes, 3);  // the typed write and the edit itself

    // The whole text has to be a number: "12x" leaves the 3 in place, while the spaces around -4
    // are accepted.
    store.FixedKey("count", "12x");
    EXPECT_EQ(prefs.getInt("count"), 3);
    store.FixedKey("count", " -4 ");
    EXPECT_EQ(prefs.getInt("count"), -4);
    store.FixedKey("vol", "0.3");
    EXPECT_FLOAT_EQ(prefs.getFloat("vol"), 0.3f);

    *changes = 0;
    // Without an index entry there is no type to convert to, so the edit is dropped and, unlike a
    // rejected text for a known key, not announced.
    store.FixedKey("unrecorded", "x");
    EXPECT_EQ(*changes, 0);
    EXPECT_FALSE(prefs.hasKey("unrecorded"));
}

TEST_F(StorageTest, FixedKeyOnAFloatKeyStoresOnlyWhatAFloatHolds) {
    store.SetFloat("vol", 0.5f, false);
    // 1e300 and -1e39 fit a double but not a float, whose largest value is about 3.4028e38, so
    // parsing as a double alone would let them through. 1e309 is too large even for a double.
    for (const char* text : {"1e300", "-1e39", "1e309", "inf", "nan"}) {
        store.FixedKey("vol", text);
        EXPECT_FLOAT_EQ(prefs.getFloat("vol"), 0.5f) << text;
    }
    store.FixedKey("vol", "3.4e38");
    EXPECT_FLOAT_EQ(prefs.getFloat("vol"), 3.4e38f);
}

// The parsed index is kept between accesses; a write to "allKey" from elsewhere is still seen.
TEST_F(StorageTest, TheKeyIndexFollowsWritesMadeAroundIt) {
    store.SetInt("a", 1, false);
    EXPECT_EQ(index().size(), 1u);
    // This write bypasses the manager, so its kept index is out of date until it notices the new
    // text.
    prefs.setString("allKey", R"({"a":"int","b":"string"})");
    EXPECT_EQ(index().size(), 2u);
    // The new key must be added to the outside text. Saving the kept copy instead would lose "b".
    store.GetInt("c", 0, false);
    EXPECT_EQ(prefs.getString("allKey"), R"({"a":"int","b":"string","c":"int"})");
    // This also removes "allKey", so the names a, b and c must not return when "d" is recorded.
    prefs.deleteAll();
    EXPECT_TRUE(index().empty());
    store.GetInt("d", 0, false);
    EXPECT_EQ(prefs.getString("allKey"), R"({"d":"int"})");
}

TEST_F(StorageTest, DeletingKeyGoldReloadsTheBalance) {
    VoskarSDK_CoinData::CoinInitVal = "30";
    store.SetString("Key_Gold", "500", false);
    VoskarSDK_CoinData::OnInit();
    ASSERT_EQ(VoskarSDK_CoinData::coin(), 500);
    int* coinEvents = countEvent("ON_COIN_CHANGE");
    // Deleting this key makes the coin data load again. With no stored balance it starts from
    // CoinInitVal and stores that, so Key_Gold exists again afterwards with "30".
    store.DelateKey("Key_Gold");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 30);
    EXPECT_EQ(prefs.getString("Key_Gold"), "30");
    EXPECT_EQ(*coinEvents, 1);
    // The initial value is static and outlives this test; the test that deletes everything expects
    // a reloaded balance of "0".
    VoskarSDK_CoinData::CoinInitVal = "0";
}

TEST_F(StorageTest, DeletingAnUnrecordedKeyRemovesItSilently) {
    // Written straight to the preferences, so the index has no entry for it.
    prefs.setString("raw", "x");
    int* changes = countEvent("ON_STORAGE_CHANGE");
    store.DelateKey("raw");
    EXPECT_FALSE(prefs.hasKey("raw"));
    EXPECT_EQ(*changes, 0);
}

TEST_F(StorageTest, DeletingEverythingReannouncesTheSharedValues) {
    store.SetString("Key_Gold", "80", false);
    store.SetInt("level", 4);
    std::vector<std::string> order;
    auto& events = VoskarSDK_EventCenter::GetInstance();
    for (const char* name : {"ON_COIN_CHANGE", "soundTogChange", "musTogChange", "vibrateTogChange",
                             "audioVolChange", "ON_STORAGE_CHANGE"}) {
        events.AddEventListener(name, VoskarSDK_Action<>([&order, name] { order.emplace_back(name); }));
    }
    // Called without a key it clears the whole store. The coin reload that follows writes Key_Gold
    // again, which is why one index entry remains.
    store.DelateKey();
    EXPECT_FALSE(prefs.hasKey(VoskarSDK_StorageMgr::FullKey("level", true)));
    EXPECT_EQ(prefs.getString("Key_Gold"), "0");
    EXPECT_EQ(index(), (std::vector<std::pair<std::string, std::string>>{{"Key_Gold", "string"}}));
    // The coin reload's own store accesses come first, then the announcement in its fixed order.
    std::vector<std::string> tail(order.end() - 6, order.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"ON_COIN_CHANGE", "soundTogChange", "musTogChange",
                                              "vibrateTogChange", "audioVolChange", "ON_STORAGE_CHANGE"}));
}

}  // namespace
