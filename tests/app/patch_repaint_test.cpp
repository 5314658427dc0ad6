// The program's frames as they are painted (again in patches where they changed, band by band where a patch
// or the frame is tall) look exactly like frames painted whole in one pass: the same seeded run is played
// twice, once each way, and the screenshots taken along it are compared.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "tests/app/program_run.h"

namespace {

struct PatchRun {
    std::string name;
    std::string scene;
    program_test::StoreValues texts;
    std::map<std::string, int> numbers;
    std::string script;         // taps and drags
    std::vector<int> shots;     // frames to compare
    int width = 0, height = 0;  // 0: the default frame
    bool wholeInBands = false;  // every frame painted whole, in bands, against one pass
};

class PatchRepaint : public program_test::ProgramRun, public ::testing::WithParamInterface<PatchRun> {
  protected:
    // The shots of one run, painted as the program paints them or whole in one pass.
    std::vector<eng::Image> play(bool wholeFrames) {
        const PatchRun& run = GetParam();
        clearData();
        seedStore(run.texts, run.numbers);
        options_.seed = 3;
        options_.paintWholeFrames = wholeFrames || GetParam().wholeInBands;
        options_.paintInBands = !wholeFrames;
        options_.width = run.width;
        options_.height = run.height;
        std::string script = run.script;
        const std::string prefix = wholeFrames ? "whole_" : "patches_";
        for (int frame : run.shots)
            script += "at " + std::to_string(frame) + " screenshot " +
                      (dir() / (prefix + std::to_string(frame) + ".png")).string() + "\n";
        script += "at " + std::to_string(run.shots.back() + 1) + " quit\n";
        EXPECT_EQ(this->run(script, run.scene), 0);
        std::vector<eng::Image> shots;
        for (int frame : run.shots)
            shots.push_back(eng::loadImageFile((dir() / (prefix + std::to_string(frame) + ".png")).string()));
        return shots;
    }
};

TEST_P(PatchRepaint, ShotsMatchWholePaints) {
    const std::vector<eng::Image> patches = play(false), whole = play(true);
    ASSERT_EQ(patches.size(), whole.size());
    for (size_t i = 0; i < patches.size(); ++i) {
        const int frame = GetParam().shots[i];
        ASSERT_FALSE(whole[i].empty()) << "frame " << frame;
        if (GetParam().width > 0) {
            ASSERT_EQ(whole[i].width, GetParam().width);
        }
        ASSERT_EQ(patches[i].width, whole[i].width);
        ASSERT_EQ(patches[i].height, whole[i].height);
        for (int y = 0; y < whole[i].height; ++y)
            for (int x = 0; x < whole[i].width; ++x)
                ASSERT_EQ(patches[i].at(x, y), whole[i].at(x, y))
                    << "frame " << frame << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PatchRepaint,
    ::testing::Values(
        // The 150-tile level: three top tiles fly into the bar over the full board and land there.
        PatchRun{"tiles_flying_to_the_bar",
                 "ZaPi_Game",
                 {{"ZaPiFirstToGame", "1"}, {"ZaPicurrentLevel", R"({"level":14,"mapID":24})"}},
                 {},
                 "at 120 tap Canvas/CubeManager/layer5/cube149\n"
                 "at 121 tap Canvas/CubeManager/layer5/cube146\n"
                 "at 122 tap Canvas/CubeManager/layer5/cube142\n",
                 {118, 124, 131, 145, 170, 200}},
        // The same at scales other than 1, where patch edges fall between reference pixels.
        PatchRun{"tiles_flying_at_540x960",
                 "ZaPi_Game",
                 {{"ZaPiFirstToGame", "1"}, {"ZaPicurrentLevel", R"({"level":14,"mapID":24})"}},
                 {},
                 "at 120 tap Canvas/CubeManager/layer5/cube149\n"
                 "at 121 tap Canvas/CubeManager/layer5/cube146\n"
                 "at 122 tap Canvas/CubeManager/layer5/cube142\n",
                 {118, 124, 131, 145, 170, 200},
                 540,
                 960},
        PatchRun{"the_hub_home_at_1080x1920", "", {}, {}, "", {60, 95, 130}, 1080, 1920},
        // Whole frames in bands at scales other than 1: bands of a quarter of a megabyte are 121 rows at
        // 540 wide, whose edges cut through board cells, the pieces and the tutorial's hand, and 45 at
        // 1440, where every label and button is taller than a band.
        PatchRun{"the_hub_home_in_bands_at_1440x2560", "", {}, {}, "", {60, 95}, 1440, 2560, true},
        PatchRun{"classic_in_bands_at_540x960", "Q5_BNormal_Game", {}, {}, "", {40, 80}, 540, 960, true},
        PatchRun{
            "colour_block_in_bands_at_540x960", "Q5_H_BlockColor_Game", {}, {}, "", {40, 80}, 540, 960, true},
        PatchRun{"colour_block_in_bands_at_1440x2560",
                 "Q5_H_BlockColor_Game",
                 {},
                 {},
                 "",
                 {40, 80},
                 1440,
                 2560,
                 true},
        // The hub's home screen with its pulsing button and sliding previews.
        PatchRun{"the_hub_home", "", {}, {}, "", {60, 95, 130}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
