// Named styles: outside text read as a style sheet, and each text style applied to a label.
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_styles.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    auto doc = eng::parseJson(fuzz::text(data, size), "fuzz styles");
    if (!doc) return 0;
    const eng::StyleSheet sheet = eng::StyleSheet::parse(*doc, "fuzz styles");
    static eng::World world;
    for (const auto& [name, look] : sheet.texts()) {
        eng::GameObject* object = world.createObject("Label");
        auto* label = object->addComponent<eng::Text>();
        look.applyTo(*label);
        (void)label->styleAt(2.0f);
        world.destroyImmediate(object);
    }
    return 0;
}
