/*
 * Reads the localisation texts and pictures through the current world's resources, with nullopt
 * for whatever cannot be had.
 */
#include "framework/i18n/i18n_resources.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace i18n_resources {

namespace {
// Looked up on each load and not stored, so the pointer is not kept beyond the world that owns it.
eng::Resources* currentResources() {
    eng::World* world = eng::World::currentOrNull();
    if (!world) {
        eng::logWarn("i18n: no world to load resources from");
        return nullptr;
    }
    return &world->resources();
}
}  // namespace

std::optional<std::string> loadText(std::string_view path) {
    eng::Resources* resources = currentResources();
    if (!resources) return std::nullopt;
    return resources->loadText(path);
}

std::optional<I18nPicture> loadPicture(std::string_view path) {
    eng::Resources* resources = currentResources();
    if (!resources) return std::nullopt;
    auto bytes = resources->loadBytes(path, {".png", ".jpg", ".jpeg"});
    if (!bytes) return std::nullopt;
    auto image = std::make_shared<eng::Image>(eng::decodeImage(*bytes));
    // An image without pixels becomes nullopt here, so callers see the same result as for a
    // missing file.
    if (image->empty()) return std::nullopt;
    return I18nPicture{std::string(path), std::move(image)};
}

}  // namespace i18n_resources
