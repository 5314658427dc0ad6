#pragma once
// Scripted input for the program: one action a line, "at FRAME ACTION ARGS...". Blank lines and lines
// starting with '#' are skipped. "at FRAME await PATH [FRAMES]" holds the script until the object exists and
// is active (at most FRAMES frames, kDefaultAwaitFrames without); every later line moves by the wait.
#include <string>
#include <vector>

namespace app {

enum class ScriptAction { Tap, TapAt, Drag, DragAt, Screenshot, DumpTree, DumpStore, Expect, Await, Quit };

// How long an await without a frame count waits: ten seconds at the headless step.
inline constexpr int kDefaultAwaitFrames = 600;

struct ScriptStep {
    int frame = 0;
    ScriptAction action = ScriptAction::Quit;
    std::vector<std::string> paths;  // object paths or a file name
    std::vector<float> numbers;      // coordinates (reference units) and frame counts (an await's always set)
    int line = 0;                    // for messages
};

struct ScriptParse {
    std::vector<ScriptStep> steps;  // sorted by frame, stable
    std::string error;              // first problem, with its line number
};

ScriptParse parseScript(const std::string& text);

}  // namespace app
