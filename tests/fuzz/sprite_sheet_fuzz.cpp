// Sprite sheets: outside text parsed into sprite descriptions, palettes and templates, and every sprite it
// describes baked, at its own size and at a small odd one.
#include <algorithm>

#include "engine/core/checked_number.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_sheet.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    eng::SpriteSheet common = eng::parseSpriteSheet(R"({"palette": {"ink": "#202020"}})", "common");
    eng::SpriteSheet sheet = eng::parseSpriteSheet(fuzz::text(data, size), "fuzz sheet", &common);
    // A few sprites are enough to reach every painter; the native size is kept small so runs stay quick.
    int baked = 0;
    for (const auto& [name, desc] : sheet.sprites) {
        if (++baked > 4) break;
        const int w = std::clamp(eng::roundedInteger(desc.nativeSize.x), 1, 96);
        const int h = std::clamp(eng::roundedInteger(desc.nativeSize.y), 1, 96);
        (void)eng::bakeSprite(desc, w, h, nullptr);
        (void)eng::bakeSprite(desc, 7, 5, nullptr);
    }
    common.merge(std::move(sheet));
    return 0;
}
