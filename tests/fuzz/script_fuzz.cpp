// Program scripts: outside text parsed into steps.
#include "app/script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    app::ScriptParse parsed = app::parseScript(std::string(fuzz::text(data, size)));
    if (!parsed.error.empty() && !parsed.steps.empty()) __builtin_trap();  // an error drops every step
    return 0;
}
