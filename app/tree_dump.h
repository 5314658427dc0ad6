#pragma once
// The live object tree as the JSON the --dump-tree flag writes: the scene name, then per object its path,
// active flags, "rect" on screen (reference units, origin top-left, as script coordinates), "worldRect"
// (world units, y up) and its text if it has one.
#include <nlohmann/json.hpp>

namespace eng {
class World;
}

namespace app {

nlohmann::ordered_json treeToJson(eng::World& world);

}  // namespace app
