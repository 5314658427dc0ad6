#include "app/tree_dump.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_space.h"

namespace app {

namespace {

// The cameras of the world, found once per dump (finding them walks every object).
struct Cameras {
    eng::Camera* main = nullptr;
    std::vector<eng::Camera*> all;

    // The camera that draws a world object of this layer, as the UI space picks it.
    eng::Camera* forLayer(int layer) const {
        if (main && main->seesLayer(layer)) return main;
        for (eng::Camera* camera : all)
            if (camera->seesLayer(layer)) return camera;
        return main;
    }
};

// Screen (y-up pixels) bounds of an object, through its canvas or the camera that draws it.
std::optional<eng::Rect> screenRectOf(const eng::GameObject& object, const Cameras& cameras) {
    const eng::Transform& t = object.transform();
    if (!eng::canvasOf(object)) {
        if (!cameras.main) return std::nullopt;
        eng::Vec2 p = cameras.forLayer(object.layer())->worldToScreen().apply(t.position().xy());
        return eng::Rect{p.x, p.y, 0, 0};
    }
    eng::Affine toScreen = eng::UiSpace::worldToScreen(object);
    eng::Vec2 corners[4];
    t.worldCorners(corners);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : corners) {
        eng::Vec2 s = toScreen.apply(c);
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    return eng::Rect{minX, minY, maxX - minX, maxY - minY};
}

void addObject(const eng::GameObject& object, const Cameras& cameras, nlohmann::ordered_json& out) {
    nlohmann::ordered_json item;
    item["path"] = object.path();
    item["activeSelf"] = object.activeSelf();
    item["activeInHierarchy"] = object.activeInHierarchy();
    if (auto rect = screenRectOf(object, cameras)) {
        // Reference units with the origin at the top-left, the way scripts address the screen.
        float scale = eng::Screen::referenceScale();
        float top = static_cast<float>(eng::Screen::height()) - (rect->y + rect->h);
        item["rect"] = {rect->x / scale, top / scale, rect->w / scale, rect->h / scale};
    }
    eng::Rect world = object.transform().worldRect();
    item["worldRect"] = {world.x, world.y, world.w, world.h};
    if (auto* text = object.getComponent<eng::Text>()) item["text"] = text->text;
    if (auto* image = object.getComponent<eng::UiImage>(); image && !image->sprite.empty())
        item["sprite"] = image->sprite;
    out.push_back(std::move(item));
    for (auto& child : object.children()) {
        if (!child->isDestroyed()) addObject(*child, cameras, out);
    }
}

}  // namespace

nlohmann::ordered_json treeToJson(eng::World& world) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    const Cameras cameras{eng::Camera::main(world), eng::Camera::all(world)};
    for (eng::GameObject* root : world.roots()) {
        if (!root->isDestroyed()) addObject(*root, cameras, objects);
    }
    nlohmann::ordered_json document;
    document["scene"] = world.activeSceneName();
    document["objects"] = std::move(objects);
    return document;
}

}  // namespace app
