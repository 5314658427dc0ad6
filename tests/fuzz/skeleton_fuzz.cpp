// Skeleton data: outside text parsed into parts, skins and animations, each animation then sampled.
#include "engine/anim/skeleton_data.h"
#include "engine/core/json.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    auto document = eng::parseJson(fuzz::text(data, size), "fuzz skeleton");
    if (!document) return 0;
    eng::SkeletonData skeleton = eng::parseSkeletonData(*document, "fuzz");
    for (const auto& [name, animation] : skeleton.animations) {
        for (float time : {0.0f, 0.37f, 5.0f, -1.0f}) {
            auto pose = skeleton.setupPose();
            eng::applyAnimation(skeleton, animation, time, pose);
        }
    }
    return 0;
}
