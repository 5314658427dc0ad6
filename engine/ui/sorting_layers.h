#pragma once
// Sorting layers by name, in drawing order (a later layer draws over an earlier one). "Default" is 0.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

void setSortingLayers(std::vector<std::string> namesInOrder);
// 0 (with a log line) for an unknown name.
int sortingLayerFromName(std::string_view name);

}  // namespace eng
