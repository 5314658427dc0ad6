/*
 * Runs the program on the Demo scene with short scripts and checks what comes out: the exit code,
 * the object tree dumped at exit and the screenshots. The script tests run in-process through the
 * ProgramRun fixture, and the tree file is read after run() has returned. The command-line tests
 * start the built executable through the shell instead and look at its exit status alone.
 */
#include "app/program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/gfx/image.h"
#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;

class ProgramTest : public program_test::ProgramRun {
  protected:
    // The base constructor has already made the folder and filled in the headless options, so just
    // the scene and the screenshot path are added.
    ProgramTest() {
        options_.scene = "Demo";
        options_.screenshot = (dir() / "last.png").string();
    }
};

TEST_F(ProgramTest, ScriptedTapsChangeTheDemoBoardAndTheScreenshotShowsIt) {
    int code =
        run("at 3 tap Canvas/Board/Cell_0_0\nat 8 tap Canvas/Board/Cell_9_9\nat 20 expect Canvas/Board\n"
            "at 21 screenshot " +
            (dir() / "shot.png").string() + "\nat 22 quit\n");
    // An ASSERT, because the tree and the picture read below are products of a run that went
    // through.
    ASSERT_EQ(code, 0);
    auto tree = nlohmann::json::parse(std::ifstream(treeFile()));
    EXPECT_EQ(tree["scene"], "Demo");
    // Stays empty if the counter object is missing or has no text, so the comparison below fails
    // rather than passes. The two taps, at frames 3 and 8, make the expected 2.
    std::string counter;
    for (const auto& object : tree["objects"]) {
        if (object["path"] == "Canvas/Counter") counter = object.value("text", "");
    }
    EXPECT_EQ(counter, "点击 Taps: 2");

    eng::Image shot = eng::loadImageFile((dir() / "shot.png").string());
    // The pixels read below need a loaded picture.
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.width, 720);
    EXPECT_EQ(shot.height, 1280);
    // The tapped top-left cell is painted, not the empty-cell tone around it.
    auto painted = shot.at(90, 330);
    auto empty = shot.at(150, 330);
    EXPECT_NE(painted.r, empty.r);
    // This picture comes from options_.screenshot, not from the script's own screenshot command.
    EXPECT_TRUE(fs::exists(dir() / "last.png"));
}

// The burst must be there at frame 15, twelve frames after the tap, and gone from the tree dumped
// after the quit at frame 100.
TEST_F(ProgramTest, PlayButtonShowsAStarBurstThatRemovesItself) {
    ASSERT_EQ(run("at 3 tap Canvas/PlayButton\nat 15 expect Canvas/Board/StarBurst\nat 100 quit\n"), 0);
    auto tree = nlohmann::json::parse(std::ifstream(treeFile()));
    for (const auto& object : tree["objects"]) {
        EXPECT_EQ(object["path"].get<std::string>().find("StarBurst"), std::string::npos)
            << "the effect ended";
    }
}

TEST_F(ProgramTest, FailedExpectationEndsWithNonZeroCode) {
    EXPECT_EQ(run("at 2 expect Canvas/NoSuchThing\nat 30 quit\n"), 1);
}

TEST_F(ProgramTest, AnAwaitedEffectLetsTheScriptGoOn) {
    EXPECT_EQ(run("at 3 tap Canvas/PlayButton\nat 4 await Canvas/Board/StarBurst 30\nat 5 quit\n"), 0);
}

TEST_F(ProgramTest, AnAwaitForAnObjectThatNeverComesFailsWhenItsWaitRunsOut) {
    // Caps the run's length, so an await that never gave up could not keep the test going.
    options_.frames = 500;
    EXPECT_EQ(run("at 2 await Canvas/NoSuchThing 20\nat 3 quit\n"), 1);
    // The same wait on an object that exists passes, which shows that the 1 above comes from the
    // missing object.
    EXPECT_EQ(run("at 2 await Canvas/Board 20\nat 3 quit\n"), 0);
}

// The script has no quit line, and the run must still come back with the failure code.
TEST_F(ProgramTest, TapOnMissingObjectFails) {
    EXPECT_EQ(run("at 2 tap Canvas/Nowhere\n"), 1);
}

// Three outcomes are kept apart: 0 for help, 2 for a flag the program does not know and 1 for a
// scene it cannot start. std::system returns a wait status, so WEXITSTATUS is needed to get the
// code out.
TEST(ProgramBinaryTest, HelpAndBadFlags) {
    const std::string binary = program_test::programBinary();
    ASSERT_TRUE(fs::exists(binary));
    EXPECT_EQ(WEXITSTATUS(std::system((binary + " --help > /dev/null").c_str())), 0);
    EXPECT_EQ(WEXITSTATUS(std::system((binary + " --bogus 2> /dev/null").c_str())), 2);
    EXPECT_EQ(WEXITSTATUS(std::system((binary + " --headless --scene NoScene 2> /dev/null").c_str())), 1);
}

// Both were once silent defaults: a folder read as an empty script, an empty data folder as the default one.
TEST(ProgramBinaryTest, AScriptFolderAndAnEmptyDataFolderAreErrors) {
    const std::string binary = program_test::programBinary();
    const std::string folder = fs::temp_directory_path().string();
    EXPECT_EQ(WEXITSTATUS(std::system(
                  (binary + " --headless --frames 1 --script " + folder + " 2> /dev/null").c_str())),
              1);
    // The quotes make the shell pass an empty argument; without them --data-dir would have no
    // value at all. This counts as a usage error, 2, while the unreadable script above gives 1.
    EXPECT_EQ(
        WEXITSTATUS(std::system((binary + " --headless --frames 1 --data-dir '' 2> /dev/null").c_str())), 2);
}

}  // namespace
