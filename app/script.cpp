#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace app {

namespace {

bool toFloat(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Shape {
    const char* name;
    ScriptAction action;
    int paths;    // leading path/file arguments
    int numbers;  // numeric arguments after them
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
        auto fail = [&](const std::string& why) {
            result.error = "script line " + std::to_string(number) + ": " + why;
            result.steps.clear();
            return result;
        };
        float frame = 0;
        if (tokens.size() < 3 || tokens[0] != "at" || !toFloat(tokens[1], frame) || frame < 0 ||
            frame != static_cast<int>(frame))
            return fail("expected 'at FRAME ACTION ARGS...'");
        const Shape* shape = nullptr;
        for (const auto& s : kShapes) {
            if (tokens[2] == s.name) shape = &s;
        }
        if (!shape) return fail("unknown action " + tokens[2]);
        size_t expected = 3 + static_cast<size_t>(shape->paths + shape->numbers);
        if (tokens.size() != expected)
            return fail(std::string(shape->name) + " takes " + std::to_string(expected - 3) + " arguments");
        ScriptStep step;
        step.frame = static_cast<int>(frame);
        step.action = shape->action;
        step.line = number;
        for (int k = 0; k < shape->paths; ++k) step.paths.push_back(tokens[3 + k]);
        for (int k = 0; k < shape->numbers; ++k) {
            float v = 0;
            if (!toFloat(tokens[3 + shape->paths + k], v))
                return fail("not a number: " + tokens[3 + shape->paths + k]);
            step.numbers.push_back(v);
        }
        if ((step.action == ScriptAction::Drag && step.numbers[0] < 1) ||
            (step.action == ScriptAction::DragAt && step.numbers[4] < 1))
            return fail("a drag lasts at least one frame");
        result.steps.push_back(std::move(step));
    }
    std::stable_sort(result.steps.begin(), result.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
    return result;
}

}  // namespace app
