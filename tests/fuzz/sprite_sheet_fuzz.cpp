// Sprite sheets: outside text parsed into sprite descriptions, palettes and templates.
#include "engine/gfx/sprite_sheet.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    eng::SpriteSheet common = eng::parseSpriteSheet(R"({"palette": {"ink": "#202020"}})", "common");
    eng::SpriteSheet sheet = eng::parseSpriteSheet(fuzz::text(data, size), "fuzz sheet", &common);
    common.merge(std::move(sheet));
    return 0;
}
