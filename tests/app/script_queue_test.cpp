#include "app/script_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Played {
    std::map<int, int> frameOfLine;  // script line -> frame it ran (or an await ended)
    bool failed = false;
};

// Plays `text` the way the program does, inputs before each frame's step and outputs after, with the awaited
// object appearing at `appears` (never when 0). Stops at the first failed await or after `frames` frames.
Played play(const std::string& text, int appears, int frames = 400) {
    app::ScriptParse parsed = app::parseScript(text);
    EXPECT_EQ(parsed.error, "");
    app::ScriptQueue queue(std::move(parsed.steps));
    Played played;
    for (int frame = 1; frame <= frames && !queue.done() && !played.failed; ++frame) {
        while (const app::ScriptStep* step = queue.takeInput(frame)) played.frameOfLine[step->line] = frame;
        while (const app::ScriptStep* step = queue.peekOutput(frame)) {
            if (step->action == app::ScriptAction::Await) {
                const bool met = appears > 0 && frame >= appears;
                if (!met && !queue.awaitTimedOut(*step, frame)) break;
                played.failed = !met;
            }
            played.frameOfLine[step->line] = frame;
            queue.popOutput(frame);
        }
    }
    return played;
}

TEST(ScriptQueueTest, LinesAfterAnAwaitMoveByItsWait) {
    const std::string script =
        "at 2 tap A\n"
        "at 5 await Canvas/Dialog 100\n"
        "at 6 tap Canvas/Dialog/Ok\n"
        "at 6 expect Canvas/Dialog\n"
        "at 9 quit\n";
    struct Case {
        int appears;
        int await, tap, expect, quit;
    };
    const Case cases[] = {
        {1, 5, 6, 6, 9},            // already there: the script keeps its own frames
        {5, 5, 6, 6, 9},            // appears in the await's own frame
        {40, 40, 41, 41, 44},       // late: everything after moves by 35 frames
        {105, 105, 106, 106, 109},  // on the last frame of the wait
    };
    for (const Case& c : cases) {
        Played p = play(script, c.appears);
        EXPECT_FALSE(p.failed) << c.appears;
        EXPECT_EQ(p.frameOfLine[1], 2) << c.appears;
        EXPECT_EQ(p.frameOfLine[2], c.await) << c.appears;
        EXPECT_EQ(p.frameOfLine[3], c.tap) << c.appears;
        EXPECT_EQ(p.frameOfLine[4], c.expect) << c.appears;
        EXPECT_EQ(p.frameOfLine[5], c.quit) << c.appears;
    }
}

TEST(ScriptQueueTest, AnAwaitThatRunsOutFailsAtItsLastFrameAndHoldsWhatFollows) {
    Played p = play("at 5 await X 20\nat 6 tap X/Ok\n", 0);
    EXPECT_TRUE(p.failed);
    EXPECT_EQ(p.frameOfLine[1], 25);
    EXPECT_EQ(p.frameOfLine.count(2), 0u) << "the tap after a failed await never runs";

    Played byDefault = play("at 1 await X\n", 0, 1000);
    EXPECT_TRUE(byDefault.failed);
    EXPECT_EQ(byDefault.frameOfLine[1], 1 + app::kDefaultAwaitFrames);
}

TEST(ScriptQueueTest, DelaysOfSeveralAwaitsAddUp) {
    // The second await is due at 10 + 10 = 20 after the first was 10 frames late; it is met at 50.
    Played p = play("at 5 await A 100\nat 10 await A 100\nat 11 dump-tree t.json\n", 15);
    EXPECT_EQ(p.frameOfLine[1], 15);
    EXPECT_EQ(p.frameOfLine[2], 20);
    EXPECT_EQ(p.frameOfLine[3], 21);
}

}  // namespace
