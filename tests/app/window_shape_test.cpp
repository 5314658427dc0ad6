// The program at frame shapes other than the portrait reference: the reference screen is shown whole in the
// middle of the frame, so a player taps through the home screen into a game as on a phone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "tests/app/program_run.h"

namespace {

struct FrameShape {
    int width, height;
};

class WindowShape : public program_test::ProgramRun, public ::testing::WithParamInterface<FrameShape> {
  protected:
    WindowShape() {
        options_.width = GetParam().width;
        options_.height = GetParam().height;
        options_.seed = 7;
        options_.lang = "en";
    }
};

TEST_P(WindowShape, HomeScreenButtonsLeadIntoTheClassicGame) {
    const std::string shot = (dir() / "game.png").string();
    // A first game opens on its tutorial, which the player skips. A tap by path lands on the button's centre
    // on screen and goes through the raycast like a finger, so a button lying off screen or under another one
    // never starts its game.
    std::string script =
        eng::cat("at 120 expect Canvas/GameBtns/btnNormal\n", "at 121 tap Canvas/GameBtns/btnNormal\n",
                 "at 260 tap Canvas/top/skip\n", "at 300 expect Canvas/top/pro\n", "at 301 screenshot ", shot,
                 "\n", "at 302 quit\n");
    ASSERT_EQ(run(script, ""), 0);
    eng::Image image = eng::loadImageFile(shot);
    EXPECT_EQ(image.width, GetParam().width);
    EXPECT_EQ(image.height, GetParam().height);
}

TEST_P(WindowShape, TheSettingsButtonOpensItsPanelAndCloses) {
    std::string script =
        eng::cat("at 120 tap Canvas/btnSetting\n", "at 165 expect Canvas/setting/panel/btnClose\n",
                 "at 166 tap Canvas/setting/panel/btnClose\n", "at 200 tap Canvas/btns/btnTask\n",
                 "at 260 expect Canvas/taskPage/panel/btnClose\n", "at 261 quit\n");
    ASSERT_EQ(run(script, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowShape,
                         ::testing::Values(FrameShape{1280, 720}, FrameShape{1200, 1600},
                                           FrameShape{400, 1600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
