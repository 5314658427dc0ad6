// Building object subtrees from template descriptions (see docs/ARCHITECTURE.md for the format).
#include <set>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

namespace {

constexpr int kMaxTemplateNesting = 16;

Vec2 readVec2(const nlohmann::json& node, const char* key, Vec2 fallback, TemplateContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    decodeField(*it, fallback, ctx);
    return fallback;
}

void applyTransform(GameObject& object, const nlohmann::json& node, TemplateContext& ctx) {
    Transform& t = object.transform();
    if (auto rect = node.find("rect"); rect != node.end() && rect->is_object()) {
        t.makeRect();
        if (rect->value("stretch", false)) t.setAnchors({0, 0}, {1, 1});
        t.setAnchors(readVec2(*rect, "anchorMin", t.anchorMin(), ctx),
                     readVec2(*rect, "anchorMax", t.anchorMax(), ctx));
        t.setPivot(readVec2(*rect, "pivot", t.pivot(), ctx));
        if (rect->contains("offsetMin") || rect->contains("offsetMax") || rect->value("stretch", false)) {
            t.setOffsets(readVec2(*rect, "offsetMin", {0, 0}, ctx),
                         readVec2(*rect, "offsetMax", {0, 0}, ctx));
        } else {
            t.setSizeDelta(readVec2(*rect, "size", t.sizeDelta(), ctx));
        }
        if (rect->contains("pos")) t.setAnchoredPosition(readVec2(*rect, "pos", {0, 0}, ctx));
    }
    if (auto pos = node.find("position"); pos != node.end()) {
        Vec3 p = t.localPosition();
        decodeField(*pos, p, ctx);
        t.setLocalPosition(p);
    }
    if (auto scale = node.find("scale"); scale != node.end()) {
        if (scale->is_number()) {
            float s = scale->get<float>();
            t.setLocalScale({s, s, s});
        } else {
            Vec3 s = t.localScale();
            decodeField(*scale, s, ctx);
            t.setLocalScale(s);
        }
    }
    if (auto rot = node.find("rotation"); rot != node.end() && rot->is_number())
        t.setLocalRotation(rot->get<float>());
}

void applyComponents(GameObject& object, const nlohmann::json& node, TemplateContext& ctx) {
    auto list = node.find("components");
    if (list == node.end()) return;
    if (!list->is_array()) {
        ctx.warn("\"components\" must be an array");
        return;
    }
    static const std::set<std::string, std::less<>> reserved = {"type", "enabled"};
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.warn("component without a type on " + object.name());
            continue;
        }
        std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::instance().find(typeName);
        if (!type) {
            ctx.warn("unknown component type " + typeName);
            continue;
        }
        auto component = type->create();
        Component& raw = *component;
        if (entry.contains("enabled") && entry["enabled"].is_boolean() && !entry["enabled"].get<bool>())
            raw.setEnabled(false);
        object.attachComponent(std::move(component));
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (reserved.count(it.key())) continue;
            auto field = type->fields.find(it.key());
            if (field == type->fields.end()) {
                ctx.warn(typeName + " has no field " + it.key());
                continue;
            }
            field->second(raw, it.value(), ctx);
        }
    }
}

GameObject* buildNode(World& world, const nlohmann::json& node, GameObject* parent, TemplateContext& ctx,
                      int depth);

// {"template": "path", ...overrides}: another template's subtree with this node's name, activity and
// transform.
GameObject* buildNested(World& world, const nlohmann::json& node, GameObject* parent, TemplateContext& ctx,
                        int depth) {
    std::string path = node["template"].is_string() ? node["template"].get<std::string>() : "";
    auto nested = world.resources().loadJson(path);
    if (!nested || !nested->is_object()) {
        ctx.warn("nested template missing: " + path);
        return nullptr;
    }
    GameObject* object = buildNode(world, *nested, parent, ctx, depth + 1);
    if (!object) return nullptr;
    if (node.contains("name") && node["name"].is_string()) object->setName(node["name"].get<std::string>());
    applyTransform(*object, node, ctx);
    applyComponents(*object, node, ctx);
    if (node.contains("active") && node["active"].is_boolean()) object->setActive(node["active"].get<bool>());
    return object;
}

GameObject* buildNode(World& world, const nlohmann::json& node, GameObject* parent, TemplateContext& ctx,
                      int depth) {
    if (depth > kMaxTemplateNesting) {
        ctx.warn("templates nest too deeply (a template includes itself?)");
        return nullptr;
    }
    if (!node.is_object()) {
        ctx.warn("a template node must be an object");
        return nullptr;
    }
    if (node.contains("template")) return buildNested(world, node, parent, ctx, depth);
    std::string name = node.value("name", std::string("Object"));
    GameObject* object = world.createObject(name, parent);
    if (!ctx.root) ctx.root = object;
    if (node.contains("active") && node["active"].is_boolean() && !node["active"].get<bool>())
        object->setActive(false);
    if (auto layer = node.find("layer"); layer != node.end()) {
        if (layer->is_number_integer())
            object->setLayer(layer->get<int>());
        else if (layer->is_string()) {
            int index = world.layerFromName(layer->get<std::string>());
            if (index < 0)
                ctx.warn("unknown layer " + layer->get<std::string>());
            else
                object->setLayer(index);
        }
    }
    if (node.contains("tag") && node["tag"].is_string()) object->setTag(node["tag"].get<std::string>());
    applyTransform(*object, node, ctx);
    applyComponents(*object, node, ctx);
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array())
            ctx.warn("\"children\" must be an array");
        else {
            for (const auto& child : *children) buildNode(world, child, object, ctx, depth);
        }
    }
    return object;
}

}  // namespace

GameObject* World::instantiate(std::string_view templatePath, GameObject* parent) {
    auto description = resources_.loadJson(templatePath);
    if (!description || !description->is_object()) {
        logWarn("template not found or malformed: ", templatePath);
        return nullptr;
    }
    GameObject* object = instantiate(*description, parent, templatePath);
    if (object) object->setTemplateSource(description);
    return object;
}

GameObject* World::instantiate(const nlohmann::json& description, GameObject* parent,
                               std::string_view sourceName) {
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        TemplateContext ctx{*this, nullptr, std::string(sourceName), {}};
        root = buildNode(*this, description, parent, ctx, 0);
        if (root) {
            ctx.root = root;
            for (auto& fix : ctx.afterBuild) fix();
        }
    }
    if (root && !root->templateSource())
        root->setTemplateSource(std::make_shared<const nlohmann::json>(description));
    return root;
}

GameObject* World::clone(GameObject* original, GameObject* parent) {
    if (!original || original->isDestroyed()) return nullptr;
    if (!original->templateSource()) {
        logWarn("clone of ", original->name(), ": it was not built from a template; an empty copy is made");
        GameObject* copy = createObject(original->name(), parent);
        copy->transform().setLocalPosition(original->transform().localPosition());
        copy->transform().setLocalScale(original->transform().localScale());
        return copy;
    }
    GameObject* copy = instantiate(*original->templateSource(), parent, original->name());
    if (!copy) return nullptr;
    copy->setTemplateSource(original->templateSource());
    copy->setName(original->name() + "(Clone)");
    Transform& from = original->transform();
    Transform& to = copy->transform();
    if (from.isRect()) {
        to.setAnchors(from.anchorMin(), from.anchorMax());
        to.setPivot(from.pivot());
        to.setSizeDelta(from.sizeDelta());
        to.setAnchoredPosition(from.anchoredPosition());
    } else {
        to.setLocalPosition(from.localPosition());
    }
    to.setLocalScale(from.localScale());
    to.setLocalRotation(from.localRotation());
    copy->setActive(original->activeSelf());
    return copy;
}

}  // namespace eng
