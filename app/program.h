#pragma once
// The desktop program: builds the engine services from the command line, runs the frame loop in a
// window or headless, plays a script, and writes the screenshot and dumps asked for at exit.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "app/script_queue.h"

namespace eng {
class World;
class Renderer;
class SpriteLibrary;
class TextCache;
class UiRuntime;
}  // namespace eng

namespace app {

// The scene a plain start opens.
inline constexpr const char* kFirstScene = "Q5_BLOCK_Loading";

class Program {
  public:
    explicit Program(ProgramOptions options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Sets everything up; false (with a line on stderr) when the program cannot start.
    bool start();
    // Runs until quit, the frame limit or the end of a failed script; returns the exit code.
    // 0 when the run (and its script) went well; 1 when a script step or an output failed; kExitChangesLost
    // when the store could not save everything changed in the session.
    int run();
    static constexpr int kExitChangesLost = 3;
    // One pass of the loop (window events, script inputs, step, present, script outputs); false once the
    // run should end. run() is this in a loop plus the outputs at exit; benchmarks call it directly.
    bool runFrame(int frame);

    eng::World& world() { return *world_; }

  private:
    bool runScriptInputs(int frame);
    bool runScriptOutputs(int frame);
    bool writeOutputs();
    bool pumpWindowEvents();
    // Sizes the frame to the window (or the headless size) and places the reference screen in it.
    void fitScreenToFrame();
    std::string resourceRoot() const;

    ProgramOptions options_;
    ScriptQueue script_;
    bool quitByScript_ = false;
    bool storeSettled_ = false;  // a store made by this start has been synced (see Preferences::settle)
    bool clockPinned_ = false;   // --host clock=...: released when the program goes
    bool failed_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastFrameTime_;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;

    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<eng::SpriteLibrary> sprites_;
    std::unique_ptr<eng::TextCache> texts_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::UiRuntime> ui_;
};

}  // namespace app
