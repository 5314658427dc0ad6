/*
 * Turns the command line into a program run and an exit code: 2 for flags that do not parse, 0
 * after printing the help, 1 when start fails, and otherwise whatever run returns.
 */
#include <cstdio>

#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "puzzlebox: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    app::Program program(parsed.options);
    if (!program.start()) return 1;
    return program.run();
}
