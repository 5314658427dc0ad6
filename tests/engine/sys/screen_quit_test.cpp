/*
 * Checks that screen settings ignore unusable values and that a quit request stays raised until
 * cleared; both are process-wide, so the tests set their own starting state.
 */
#include <gtest/gtest.h>

#include "engine/sys/quit.h"
#include "engine/sys/screen.h"

namespace {

TEST(Screen, InvalidSizesAndDpiKeepThePreviousOnes) {
    eng::Screen::setSize(1080, 2340);
    eng::Screen::setDpi(420.0f);
    eng::Screen::setSize(0, 2340);
    eng::Screen::setSize(1080, -1);
    eng::Screen::setDpi(0.0f);
    EXPECT_EQ(eng::Screen::width(), 1080);
    EXPECT_EQ(eng::Screen::height(), 2340);
    EXPECT_FLOAT_EQ(eng::Screen::dpi(), 420.0f);
    // This is the width ratio 1080 / 720; the height ratio 2340 / 1280 would be about 1.83.
    EXPECT_FLOAT_EQ(eng::Screen::referenceScale(), 1.5f);
    eng::Screen::setSize(720, 1280);
}

TEST(QuitRequest, StaysRaisedUntilCleared) {
    eng::clearQuitRequest();
    EXPECT_FALSE(eng::quitRequested());
    eng::requestQuit();
    EXPECT_TRUE(eng::quitRequested());
    eng::clearQuitRequest();
    EXPECT_FALSE(eng::quitRequested());
}

}  // namespace
