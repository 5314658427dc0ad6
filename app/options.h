#pragma once
// The program's command line. The flags are fixed: tests, tools and people rely on them.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ProgramOptions {
    bool headless = false;
    int width = 0;  // 0 = the default for the mode
    int height = 0;
    std::string scene;
    int frames = -1;  // -1 = run until quit
    std::string dataDir;
    std::optional<unsigned long long> seed;
    std::string lang;  // "", "zh" or "en"
    std::string screenshot;
    std::string dumpTree;
    std::string dumpStore;
    std::string script;
    std::vector<std::string> hostSettings;  // KEY=VALUE
    std::vector<std::string> sdkSettings;   // KEY=VALUE
    bool help = false;
    // Not a flag: benchmarks that time painting set it so every frame is painted whole, as one that
    // changed everywhere would be.
    bool paintWholeFrames = false;
    // Not a flag either: tests that compare a paint in bands with one in a single pass turn it off.
    bool paintInBands = true;
};

struct ParseResult {
    ProgramOptions options;
    std::string error;  // empty when the line parsed
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace app
