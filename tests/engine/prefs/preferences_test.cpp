/*
 * Checks what callers of the store can rely on: typed reads with defaults, changes gathered into
 * frames, exact round trips through the file, and memory-only operation when there is no usable
 * directory. Tests of persistence write through one store, let close() or the end of its scope
 * commit the last frame, and read back through a second store, so the answers come from the file
 * and not from the first store's memory. Tests that never call open() exercise the in-memory side
 * alone. The fixture supplies the directory and gathers the warnings that several tests count.
 */
#include "engine/prefs/preferences.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "prefs_fixture.h"

namespace {

using eng::PrefEntry;
using eng::Preferences;
using eng::PrefType;

TEST_F(PrefsTest, EachTypeReadsOnlyAsItself) {
    // The store is never opened, so the type rules are checked without a file.
    Preferences store;
    store.setInt("i", 7);
    store.setFloat("f", 2.5f);
    store.setString("s", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Each row asks for one key as all three types. "f" holds 2.5, so getInt gives back the
    // default -1 rather than a rounded 2.
    for (const Case& c : {Case{"i", 7, -1.0f, "def"}, Case{"f", -1, 2.5f, "def"},
                          Case{"s", -1, -1.0f, "text"}, Case{"missing", -1, -1.0f, "def"}}) {
        EXPECT_EQ(store.getInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.getFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store.getString(c.key, "def"), c.asString) << c.key;
        // hasKey does not depend on the type. The string_view makes this compare text; two const
        // char* would compare addresses.
        EXPECT_EQ(store.hasKey(c.key), std::string_view(c.key) != "missing") << c.key;
    }
    // Storing another type under a key replaces the old one rather than keeping both.
    store.setString("i", "now text");
    EXPECT_EQ(store.getInt("i", -1), -1);
    EXPECT_EQ(store.getString("i"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    {
        Preferences store;
        ASSERT_TRUE(store.open(dir_));
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        // Committing here puts the three keys in the file first, so the later deleteKey has to
        // remove a stored row and not just drop a pending change.
        store.commit();
        store.deleteKey("a");
        EXPECT_FALSE(store.hasKey("a"));
        store.deleteKey("never there");
        store.commit();
    }
    {
        Preferences store;
        ASSERT_TRUE(store.open(dir_));
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_EQ(store.getInt("b"), 2);
        // Keys written after the wipe in the same frame survive it.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("b"));
        // Set, delete and set again within the wipe's frame: the last call wins, so 10 is expected
        // below and not 9 or a missing key.
        store.setInt("after", 9);
        store.deleteKey("after");
        store.setInt("after", 10);
        store.commit();
    }
    Preferences store;
    ASSERT_TRUE(store.open(dir_));
    // Comparing the whole list also proves that "b" and "c" went with the wipe.
    EXPECT_EQ(store.entries(), (std::vector<PrefEntry>{{"after", PrefType::Int, "10"}}));
    EXPECT_TRUE(complaints_.empty());
}

TEST_F(PrefsTest, UncommittedWritesAreReadableButNotYetOnDisk) {
    Preferences writer;
    ASSERT_TRUE(writer.open(dir_));
    writer.setInt("coins", 100);
    writer.commit();
    writer.setInt("coins", 250);
    writer.setString("fresh", "yes");
    EXPECT_EQ(writer.getInt("coins"), 250);
    {
        // A second store on the same directory sees the last committed frame, 100, while the
        // writer already answers 250 from its pending changes.
        Preferences reader;
        ASSERT_TRUE(reader.open(dir_));
        EXPECT_EQ(reader.getInt("coins"), 100);
        EXPECT_FALSE(reader.hasKey("fresh"));
    }
    writer.close();  // closing commits the pending frame
    Preferences reader;
    ASSERT_TRUE(reader.open(dir_));
    EXPECT_EQ(reader.getInt("coins"), 250);
    EXPECT_EQ(reader.getString("fresh"), "yes");
}

TEST_F(PrefsTest, RewritingTheStoredValueLeavesNothingToCommit) {
    {
        Preferences store;
        ASSERT_TRUE(store.open(dir_));
        store.setInt("a", 1);
        store.setFloat("zero", 0.0f);
        store.commit();
        store.setInt("a", 1);
        EXPECT_EQ(store.pendingChanges(), 0u);
        // Equal as numbers, yet a different value: it must reach the file.
        store.setFloat("zero", -0.0f);
        // No commit follows; the end of the scope writes this last change.
        EXPECT_EQ(store.pendingChanges(), 1u);
    }
    Preferences store;
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getInt("a"), 1);
    // -0.0f == 0.0f holds, so only the sign bit tells them apart. The default 1.0f has a clear
    // sign bit, so a missing key fails here as well.
    EXPECT_TRUE(std::signbit(store.getFloat("zero", 1.0f)));
}

TEST_F(PrefsTest, EntriesListEveryKeySortedWithExactNumberText) {
    Preferences store;
    store.setFloat("b", 0.1f);
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int literal.
    store.setInt("a", -2147483647 - 1);
    store.setString("c", "x");
    store.setFloat("d", 3.0f);
    // Keys go in as b, a, c, d and come out sorted. 0.1f is listed as "0.1" without the digits of
    // its binary rounding, and 3.0f as "3", so the type field is what tells that float from an
    // int.
    EXPECT_EQ(store.entries(), (std::vector<PrefEntry>{{"a", PrefType::Int, "-2147483648"},
                                                       {"b", PrefType::Float, "0.1"},
                                                       {"c", PrefType::String, "x"},
                                                       {"d", PrefType::Float, "3"}}));
}

TEST_F(PrefsTest, FloatEdgeValuesSurviveTheFile) {
    // Each value breaks under a different shortcut: 0.1f under too few digits, max under rounding
    // up, denorm_min under flushing to zero, and the last two under number text that knows only
    // finite values.
    const float values[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    {
        Preferences store;
        ASSERT_TRUE(store.open(dir_));
        for (std::size_t i = 0; i < std::size(values); ++i) store.setFloat(std::to_string(i), values[i]);
    }
    Preferences store;
    ASSERT_TRUE(store.open(dir_));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The default 42 is not among the values, so a lost key cannot pass for a stored one.
        float read = store.getFloat(std::to_string(i), 42.0f);
        // NaN is unequal even to itself, so it needs a check of its own.
        if (std::isnan(values[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(read, values[i]) << i;
            EXPECT_EQ(std::signbit(read), std::signbit(values[i])) << i;
        }
    }
}

TEST_F(PrefsTest, QuotesUnicodeAndSqlTextRoundTrip) {
    std::string longText;
    // Eight bytes of UTF-8 repeated 20000 times make 160000 bytes, more than SQLite's largest page
    // of 65536, so the value has to span several pages.
    for (int i = 0; i < 20000; ++i) longText += "金币'\"";
    const std::pair<std::string, std::string> pairs[] = {
        {"it's", "say \"hi\""},
        {"'; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
        {"Key_金币_🎲", "连续签到 7 天 🎁"},
        {"", "value of the empty key"},
        {"empty value", ""},
        {"?1 :a @b $c %_", "NULL"},
        {"line\nbreak\ttab", "\r\n"},
        {"long", longText},
    };
    {
        Preferences store;
        ASSERT_TRUE(store.open(dir_));
        for (const auto& [key, value] : pairs) store.setString(key, value);
    }
    Preferences store;
    ASSERT_TRUE(store.open(dir_));
    // The count shows that no key was lost, merged with another or added, and that the SQL text
    // was stored as data.
    EXPECT_EQ(store.entries().size(), std::size(pairs));
    for (const auto& [key, value] : pairs) {
        EXPECT_TRUE(store.hasKey(key)) << key;
        // With "missing" as the default, a stored empty string can be told from an absent key.
        EXPECT_EQ(store.getString(key, "missing"), value) << key;
    }
}

TEST_F(PrefsTest, WithoutDirectoryWorksInMemoryAndSaysSoOnce) {
    std::vector<std::string> infos;
    // This sink takes the place of the fixture's and keeps messages of every level, since the
    // notice may be below a warning.
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view text) { infos.emplace_back(text); });
    Preferences store;
    store.setInt("a", 1);
    store.setInt("b", 2);
    EXPECT_TRUE(store.commit());
    store.setInt("a", 3);
    EXPECT_TRUE(store.commit());
    // The sink refers to the local `infos`, so it must be gone before the test returns. The checks
    // above are EXPECTs, which do not return early and skip this line.
    eng::setLogSink(std::move(previous));
    EXPECT_EQ(store.getInt("a"), 3);
    EXPECT_FALSE(store.isPersistent());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("memory"), std::string::npos) << infos[0];
}

TEST_F(PrefsTest, UnusableDirectoryFallsBackToMemory) {
    std::filesystem::create_directories(dir_);
    std::filesystem::path notADir = dir_ / "plain_file";
    { std::ofstream(notADir) << "x"; }
    Preferences store;
    // A directory cannot be made beneath a regular file, so open() fails whatever the user's
    // permissions, root included.
    EXPECT_FALSE(store.open(notADir / "data"));
    EXPECT_EQ(complaints_.size(), 1u);
    store.setInt("a", 1);
    // In memory mode commit() reports success, so callers need no special case for a store without
    // a file.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.getInt("a"), 1);
}

}  // namespace
