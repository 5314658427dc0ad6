#pragma once
// Icons written as data: a list of parts in a unit square (x right, y down), each joined to what came before
// or, with "cut": true, cut out of it.
//
//   {"circle": [cx, cy], "r": r}                      {"ring": [cx, cy], "r": r, "width": w}
//   {"arc": [cx, cy], "r": r, "width": w, "from": deg, "to": deg}   clockwise from +x, round caps
//   {"line": [[x, y], ...], "width": w}               a polyline with round joins and caps
//   {"polygon": [[x, y], ...]}                        any simple polygon, either winding
//   {"box": [cx, cy, w, h], "r": corner}
//   {"star": [cx, cy], "points": 5, "r": outer, "inner": inner}
//   {"gear": [cx, cy], "teeth": 8, "r": outer, "inner": inner}
//   {"heart": [cx, cy], "r": half width}
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/gfx/icons.h"

namespace eng {

// Null (after warn) when the list is not an array or holds no usable part; bad parts are skipped with a
// warning.
std::optional<Icon> parseIcon(const nlohmann::json& parts,
                              const std::function<void(const std::string&)>& warn);

}  // namespace eng
