/*
 * Keeps one process-wide list of layer names and turns a name into its index.
 */
#include "engine/ui/sorting_layers.h"

#include "engine/core/log.h"

namespace eng {

namespace {
std::vector<std::string>& layers() {
    static std::vector<std::string> names = {"Default"};
    return names;
}
}  // namespace

void setSortingLayers(std::vector<std::string> namesInOrder) {
    layers() = std::move(namesInOrder);
}

int sortingLayerFromName(std::string_view name) {
    const auto& names = layers();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    logWarn("ui: unknown sorting layer ", name);
    // The same index as the first layer, so only the log reveals a miss.
    return 0;
}

}  // namespace eng
