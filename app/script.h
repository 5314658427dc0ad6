#pragma once
// Scripted input for the program: one action a line, "at FRAME ACTION ARGS...". Blank lines and lines
// starting with '#' are skipped.
#include <string>
#include <vector>

namespace app {

enum class ScriptAction { Tap, TapAt, Drag, DragAt, Screenshot, DumpTree, DumpStore, Expect, Quit };

struct ScriptStep {
    int frame = 0;
    ScriptAction action = ScriptAction::Quit;
    std::vector<std::string> paths;  // object paths or a file name
    std::vector<float> numbers;      // coordinates (reference units) and frame counts
    int line = 0;                    // for messages
};

struct ScriptParse {
    std::vector<ScriptStep> steps;  // sorted by frame, stable
    std::string error;              // first problem, with its line number
};

ScriptParse parseScript(const std::string& text);

}  // namespace app
