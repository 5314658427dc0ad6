// Synth clip descriptions: outside text parsed into tracks and, when of a sound's length, rendered.
#include "engine/audio/synth.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    auto desc = eng::parseSynthText(fuzz::text(data, size), "fuzz synth");
    if (desc && eng::synthLength(*desc) < 10.0f) (void)eng::renderSynth(*desc, 8000);
    return 0;
}
