#include <gtest/gtest.h>

#include "engine/sys/quit.h"
#include "engine/sys/screen.h"

namespace {

TEST(ScreenFacts, InvalidFactsKeepThePreviousOnes) {
    eng::setScreenFacts({1080, 2340, 420.0f});
    eng::setScreenFacts({0, 2340, 420.0f});
    eng::setScreenFacts({1080, 2340, 0.0f});
    const eng::ScreenFacts facts = eng::screenFacts();
    EXPECT_EQ(facts.widthPixels, 1080);
    EXPECT_EQ(facts.heightPixels, 2340);
    EXPECT_FLOAT_EQ(facts.dpi, 420.0f);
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
