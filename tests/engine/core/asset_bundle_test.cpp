/*
 * Exercises AssetBundle in its two forms, a single archive file and a folder with a manifest.json,
 * by writing real files and opening them. The tests build their input under dir_, with the bundle
 * writer or byte by byte, then check which entries the reader lists and what bytes it returns. The
 * fixture swaps in its own log sink for the length of a test, so refused input can be checked by
 * the warnings it causes as well as by the missing entry.
 */
#include "engine/core/asset_bundle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

class AssetBundleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("pb_asset_bundle_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The sink captures this, so it must be taken out before the fixture dies; TearDown does
        // that by putting back the sink returned here.
        previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view line) {
            if (level >= eng::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        eng::setLogSink(previous_);
        fs::remove_all(dir_);
    }
    void write(const fs::path& file, const std::string& bytes) {
        // An ofstream does not create folders, so nested paths such as panels/shop.json need their
        // parents made first.
        fs::create_directories(file.parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // test can open the file right after.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path dir_;
    std::vector<std::string> warnings_;
    eng::LogSink previous_;
};

TEST_F(AssetBundleTest, ArchiveRoundTripsBinaryEntries) {
    // The explicit length is needed because the literal starts with a NUL: built from the bare
    // pointer, the string would be empty.
    const std::string binary("\0\x01\xff\n\r", 5);
    ASSERT_TRUE(
        eng::AssetBundle::writeArchive(dir_ / "sounds", {{"bg", binary}, {"Click", "abc"}, {"empty", ""}}));
    auto bundle = eng::AssetBundle::open(dir_ / "sounds");
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->isArchive());
    EXPECT_EQ(bundle->name(), "sounds");
    EXPECT_EQ(bundle->entryNames(), (std::vector<std::string>{"bg", "Click", "empty"}));
    EXPECT_EQ(bundle->loadBytes("bg"), binary);
    EXPECT_EQ(bundle->loadText("click"), "abc");  // names match without regard to case
    // An empty entry is still found and gives an empty value, while the unknown name below gives
    // no value at all.
    EXPECT_EQ(bundle->loadBytes("empty"), "");
    EXPECT_FALSE(bundle->loadBytes("missing"));
}

TEST_F(AssetBundleTest, FolderFormReadsItsManifest) {
    write(dir_ / "ui.bundle/panels/shop.json", R"({"name":"shop"})");
    write(dir_ / "ui.bundle/readme", "plain");
    // An entry without a file key is read from the path equal to its name, as readme is. The names
    // come back in manifest order.
    write(dir_ / "ui.bundle/manifest.json",
          R"({"entries":[{"name":"shop","file":"panels/shop.json"},{"name":"readme"},
                          {"name":"escape","file":"../secret"},{"file":"nameless"}]})");
    auto bundle = eng::AssetBundle::open(dir_ / "ui.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->isArchive());
    EXPECT_EQ(bundle->name(), "ui");
    EXPECT_EQ(bundle->entryNames(), (std::vector<std::string>{"shop", "readme"}));
    EXPECT_EQ(bundle->loadText("shop"), R"({"name":"shop"})");
    EXPECT_EQ(bundle->loadText("readme"), "plain");
    EXPECT_EQ(warnings_.size(), 2u);  // the escaping entry and the nameless one
}

TEST_F(AssetBundleTest, DamagedBundlesAreRefusedWithALogLine) {
    // The four inputs fail at different points: a wrong first line, an index that stops in the
    // middle of its JSON, a folder without a manifest, and a path that does not exist.
    write(dir_ / "not_a_bundle", "hello\n{}\n");
    write(dir_ / "bad_index", std::string(eng::AssetBundle::kMagic) + "\n{\"entries\":[\n");
    write(dir_ / "no_manifest.bundle/x", "x");
    for (const char* name : {"not_a_bundle", "bad_index", "no_manifest.bundle", "nothing_there"}) {
        // Cleared for each name, so that a warning from the previous bundle cannot satisfy the
        // check for this one.
        warnings_.clear();
        EXPECT_EQ(eng::AssetBundle::open(dir_ / name), nullptr) << name;
        EXPECT_FALSE(warnings_.empty()) << name;
    }
}

TEST_F(AssetBundleTest, EntriesPastTheDataAreLeftOut) {
    std::string packed = eng::AssetBundle::packArchive({{"whole", "1234"}, {"cut", "56789"}});
    // The lost bytes belong to the last entry: three of the five bytes of "cut" remain, so its
    // range runs past the end, while "whole" still fits.
    packed.resize(packed.size() - 2);  // a truncated download
    write(dir_ / "cut_short", packed);
    auto bundle = eng::AssetBundle::open(dir_ / "cut_short");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->entryNames(), (std::vector<std::string>{"whole"}));
    EXPECT_EQ(bundle->loadText("whole"), "1234");

    // The data is the two bytes "ab", so the size of 2 would fit and only the offset of -1 is out
    // of range. The bundle still opens, just with no entries.
    write(dir_ / "negative", std::string(eng::AssetBundle::kMagic) +
                                 "\n{\"entries\":[{\"name\":\"n\",\"offset\":-1,\"size\":2}]}\nab");
    auto negative = eng::AssetBundle::open(dir_ / "negative");
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative->entryNames().empty());
}

TEST_F(AssetBundleTest, ClosedBundleLoadsNothingButEarlierCopiesStay) {
    ASSERT_TRUE(eng::AssetBundle::writeArchive(dir_ / "b", {{"a", "value"}}));
    auto bundle = eng::AssetBundle::open(dir_ / "b");
    ASSERT_TRUE(bundle);
    // The loaded text owns its bytes, which is why it can be compared after close().
    auto kept = bundle->loadText("a");
    bundle->close();
    EXPECT_TRUE(bundle->isClosed());
    EXPECT_FALSE(bundle->loadText("a"));
    EXPECT_EQ(kept, "value");
}

// Each of these once threw out of the reader and ended the process.
TEST_F(AssetBundleTest, FoldersAndControlCharactersWhereFilesAreExpectedAreRefused) {
    fs::create_directories(dir_ / "folders.bundle/sub");
    write(dir_ / "folders.bundle/ok.txt", "fine");
    // "sub" is a real folder and "." is the bundle folder itself. Neither stops the bundle from
    // opening; the refusal comes when the entry is loaded.
    write(dir_ / "folders.bundle/manifest.json",
          R"({"entries":[{"name":"sub"},{"name":"dot","file":"."},{"name":"ok","file":"ok.txt"}]})");
    auto bundle = eng::AssetBundle::open(dir_ / "folders.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->loadBytes("sub"));
    EXPECT_FALSE(bundle->loadBytes("dot"));
    EXPECT_EQ(bundle->loadText("ok"), "fine");

    fs::create_directories(dir_ / "manifest_folder.bundle/manifest.json");
    EXPECT_FALSE(eng::AssetBundle::open(dir_ / "manifest_folder.bundle"));

    write(dir_ / "nul.bundle/ok.txt", "fine");
    write(dir_ / "nul.bundle/manifest.json",
          "{\"entries\":[{\"name\":\"a\",\"file\":\"ok.txt\\u0000../../x\"},{\"name\":\"b\\u0001\"},"
          "{\"name\":\"tab\\tname\",\"file\":\"ok.txt\"},{\"name\":\"ok\",\"file\":\"ok.txt\"}]}");
    auto nul = eng::AssetBundle::open(dir_ / "nul.bundle");
    ASSERT_TRUE(nul);
    EXPECT_EQ(nul->entryNames(), (std::vector<std::string>{"ok"}));

    // The refused entry covers "x" and "c" covers "y", so reading "y" shows that dropping an entry
    // does not shift the offsets of the others.
    write(dir_ / "nul_archive", std::string(eng::AssetBundle::kMagic) +
                                    "\n{\"entries\":[{\"name\":\"a\\u0000b\",\"offset\":0,\"size\":1},"
                                    "{\"name\":\"c\",\"offset\":1,\"size\":1}]}\nxy");
    auto archive = eng::AssetBundle::open(dir_ / "nul_archive");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->entryNames(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(archive->loadText("c"), "y");
}

}  // namespace
