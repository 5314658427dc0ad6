#pragma once
// The bubble shooter's end-to-end runs: the program started seeded (5) in English, driven by a script of
// tests/app/scripts/.
#include <filesystem>
#include <string>

#include "tests/app/program_run.h"

class BubbleProgram : public program_test::ProgramRun {
  protected:
    BubbleProgram() {
        options_.seed = 5;
        options_.lang = "en";
    }
    // Runs tests/app/scripts/<name>; the program's exit code.
    int runBubbleScript(const std::string& name) {
        return runScriptFile(std::filesystem::path(TEST_SOURCE_DIR) / "tests/app/scripts" / name);
    }
};
