/*
 * Turns script text into a list of steps sorted by frame, or into one error message and no steps.
 * Each line is split on whitespace and its action looked up in a table of shapes, which says how
 * many paths and numbers must follow. The numbers are then range-checked by what they mean for
 * that action. Parsing stops at the first bad line, so a script is accepted whole or not at all.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

namespace {

// Limits on what a script may ask for, so a typing slip cannot allocate without bound or overflow a cast.
constexpr double kMaxFrame = 100000000;    // the longest run --frames allows
constexpr double kMaxDragFrames = 3600;    // a minute of dragging
constexpr double kMaxCoordinate = 100000;  // reference units, far past any screen

// Accepts a token only if all of it is one finite number: "12px" fails because parsing stops
// before the end, and "inf" or "nan", which from_chars reads, fail the last test.
bool toNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Frames are read as doubles, so "1e3" passes as 1000 while "2.5" fails. The range test is what
// keeps the later casts to int from overflowing.
bool isWholeIn(double value, double low, double high) {
    return value >= low && value <= high && std::floor(value) == value;
}

struct Shape {
    const char* name;
    ScriptAction action;
    int paths;         // leading path/file arguments
    int numbers;       // numeric arguments after them
    int optional = 0;  // trailing numbers that may be left out
};

constexpr Shape kShapes[] = {
    {"tap", ScriptAction::Tap, 1, 0},
    {"tap-at", ScriptAction::TapAt, 0, 2},
    {"drag", ScriptAction::Drag, 2, 1},
    {"drag-at", ScriptAction::DragAt, 0, 5},
    {"screenshot", ScriptAction::Screenshot, 1, 0},
    {"dump-tree", ScriptAction::DumpTree, 1, 0},
    {"dump-store", ScriptAction::DumpStore, 1, 0},
    {"expect", ScriptAction::Expect, 1, 0},
    {"await", ScriptAction::Await, 1, 1, 1},
    {"quit", ScriptAction::Quit, 0, 0},
};

}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty() || tokens[0][0] == '#') continue;
        // Clears the steps already collected, so a caller that gets an error never holds half a
        // script.
        auto fail = [&](const std::string& why) {
            result.error = "script line " + std::to_string(number) + ": " + why;
            result.steps.clear();
            return result;
        };
        double frame = 0;
        if (tokens.size() < 3 || tokens[0] != "at") return fail("expected 'at FRAME ACTION ARGS...'");
        if (!toNumber(tokens[1], frame) || !isWholeIn(frame, 0, kMaxFrame))
            return fail("frame " + tokens[1] + " is not a whole number from 0 to " +
                        std::to_string(static_cast<int>(kMaxFrame)));
        const Shape* shape = nullptr;
        for (const auto& s : kShapes) {
            if (tokens[2] == s.name) shape = &s;
        }
        if (!shape) return fail("unknown action " + tokens[2]);
        // The 3 stands for "at", the frame and the action. For await, with one path and one
        // optional number, most is 5 and least is 4, so both "at 10 await P" and "at 10 await P
        // 60" fit.
        const size_t most = 3 + static_cast<size_t>(shape->paths + shape->numbers);
        const size_t least = most - static_cast<size_t>(shape->optional);
        if (tokens.size() < least || tokens.size() > most)
            return fail(std::string(shape->name) + " takes " + std::to_string(least - 3) +
                        (least == most ? "" : " or " + std::to_string(most - 3)) + " arguments");
        // The numbers actually present, which the count check keeps from going negative: 0 for an
        // await without a frame count, otherwise the shape's full count.
        const int given = static_cast<int>(tokens.size() - 3) - shape->paths;
        ScriptStep step;
        step.frame = static_cast<int>(frame);
        step.action = shape->action;
        step.line = number;
        for (int k = 0; k < shape->paths; ++k) step.paths.push_back(tokens[3 + k]);
        // A drag's last number is its length in frames, an await's its longest wait; every other number is
        // a coordinate.
        const bool isDrag = step.action == ScriptAction::Drag || step.action == ScriptAction::DragAt;
        const bool isAwait = step.action == ScriptAction::Await;
        for (int k = 0; k < given; ++k) {
            const std::string& token = tokens[3 + shape->paths + k];
            double v = 0;
            if (!toNumber(token, v)) return fail("not a number: " + token);
            if (isAwait) {
                if (!isWholeIn(v, 1, kMaxFrame))
                    return fail("an await waits from 1 to " + std::to_string(static_cast<int>(kMaxFrame)) +
                                " frames, not " + token);
            } else if (isDrag && k == shape->numbers - 1) {
                // The last number is found from the shape: index 0 for drag, which takes one
                // number, and index 4 for drag-at, whose first four go to the coordinate check
                // below.
                if (!isWholeIn(v, 1, kMaxDragFrames))
                    return fail("a drag lasts at least one frame and at most " +
                                std::to_string(static_cast<int>(kMaxDragFrames)) + ", not " + token);
            } else if (std::abs(v) > kMaxCoordinate) {
                return fail("coordinate " + token + " is out of range");
            }
            step.numbers.push_back(static_cast<float>(v));
        }
        if (isAwait && step.numbers.empty()) step.numbers.push_back(static_cast<float>(kDefaultAwaitFrames));
        result.steps.push_back(std::move(step));
    }
    // ScriptQueue walks the steps front to back and stops at the first one not yet due, so they
    // must be in frame order. Stability keeps lines with the same frame in the order they were
    // written.
    std::stable_sort(result.steps.begin(), result.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
    return result;
}

}  // namespace app
