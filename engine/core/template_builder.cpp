// Building object subtrees from template descriptions (see docs/ARCHITECTURE.md for the format).
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/checked_number.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

// One instantiation: every template context it opened, its object budget, and its warnings, which are
// gathered so that a warning repeated in a loop is logged once with a count.
struct TemplateBuild {
    World& world;
    GameObject* parent;  // object paths in log lines start below it
    std::deque<TemplateContext> scopes;
    int objects = 0;
    bool stopped = false;

    struct Repeated {
        std::string line;
        int count;
    };
    std::vector<Repeated> warnings;
    std::unordered_map<std::string, size_t> byKey;
    std::string fieldName;  // the buffer setField names the field being set in
    // Children of a nested template that its instance leaves out, by path below the nested root, and
    // whether the build met them (an omission that names no child is reported).
    std::unordered_map<const TemplateContext*, std::map<std::string, bool, std::less<>>> omissions;

    void report(std::string key, std::string line) {
        auto [it, fresh] = byKey.try_emplace(std::move(key), warnings.size());
        if (fresh)
            warnings.push_back({std::move(line), 1});
        else
            ++warnings[it->second].count;
    }
    void flush() {
        for (const auto& warning : warnings) {
            if (warning.count == 1)
                logWarn(warning.line);
            else
                logWarn(warning.line, " (", warning.count, " times)");
        }
        warnings.clear();
        byKey.clear();
    }
};

namespace {

std::string pathBelow(const GameObject* object, const GameObject* top) {
    std::string path;
    for (const GameObject* at = object; at && at != top; at = at->parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path;
}

}  // namespace

void TemplateContext::warnAt(const Where& where, const std::string& what) const {
    std::string line = "template " + source;
    if (where.object) line += ", object " + pathBelow(where.object, build ? build->parent : nullptr);
    if (!where.field.empty()) line += ", field " + where.field;
    line += ": " + what;
    if (build)
        build->report(source + '\x1f' + where.field + '\x1f' + what, std::move(line));
    else
        logWarn(line);
}

namespace {

constexpr int kMaxTemplateNesting = 16;  // templates inside templates
constexpr int kMaxObjectDepth = 256;     // levels of children in one instantiation
constexpr int kObjectBudget = 20000;     // objects one instantiation may build

using Json = nlohmann::json;

// Sets ctx.field for the life of a scope, so warnings name the field being read.
class FieldScope {
  public:
    FieldScope(TemplateContext& ctx, std::string field) : ctx_(ctx), saved_(std::move(ctx.field)) {
        ctx.field = std::move(field);
    }
    ~FieldScope() { ctx_.field = std::move(saved_); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

  private:
    TemplateContext& ctx_;
    std::string saved_;
};

// The value (a member found beforehand) when it has the wanted type; a value of another type is logged and
// left out.
const Json* typedValue(const Json* value, const char* key, Json::value_t wanted, const char* expected,
                       TemplateContext& ctx) {
    if (!value) return nullptr;
    bool ok = value->type() == wanted || (wanted == Json::value_t::number_float && value->is_number()) ||
              (wanted == Json::value_t::number_integer && value->is_number_integer());
    if (!ok) {
        FieldScope scope(ctx, key);
        ctx.warn(std::string("expected ") + expected + ", got " + value->type_name() +
                 "; the default is kept");
        return nullptr;
    }
    return value;
}

const Json* typedString(const Json* v, const char* key, TemplateContext& ctx) {
    return typedValue(v, key, Json::value_t::string, "text", ctx);
}
const Json* typedBool(const Json* v, const char* key, TemplateContext& ctx) {
    return typedValue(v, key, Json::value_t::boolean, "true or false", ctx);
}
const Json* typedNumber(const Json* v, const char* key, TemplateContext& ctx) {
    return typedValue(v, key, Json::value_t::number_float, "a number", ctx);
}
const Json* typedObject(const Json* v, const char* key, TemplateContext& ctx) {
    return typedValue(v, key, Json::value_t::object, "an object", ctx);
}
const Json* typedArray(const Json* v, const char* key, TemplateContext& ctx) {
    return typedValue(v, key, Json::value_t::array, "an array", ctx);
}

// The members of a node (or an override) the builder itself reads, found in one pass over the node
// instead of a lookup for each.
struct NodeMembers {
    const Json *name = nullptr, *active = nullptr, *layer = nullptr, *tag = nullptr, *rect = nullptr,
               *position = nullptr, *scale = nullptr, *rotation = nullptr, *components = nullptr,
               *children = nullptr, *templatePath = nullptr, *overrides = nullptr;
};

NodeMembers membersOf(const Json& node) {
    NodeMembers m;
    for (auto it = node.begin(); it != node.end(); ++it) {
        std::string_view key = it.key();
        const Json* value = &*it;
        const Json** slot = nullptr;
        switch (key.size()) {
            case 3:
                if (key == "tag") slot = &m.tag;
                break;
            case 4:
                if (key == "name")
                    slot = &m.name;
                else if (key == "rect")
                    slot = &m.rect;
                break;
            case 5:
                if (key == "layer")
                    slot = &m.layer;
                else if (key == "scale")
                    slot = &m.scale;
                break;
            case 6:
                if (key == "active") slot = &m.active;
                break;
            case 8:
                if (key == "children")
                    slot = &m.children;
                else if (key == "template")
                    slot = &m.templatePath;
                else if (key == "position")
                    slot = &m.position;
                else if (key == "rotation")
                    slot = &m.rotation;
                break;
            case 9:
                if (key == "overrides") slot = &m.overrides;
                break;
            case 10:
                if (key == "components") slot = &m.components;
                break;
            default:
                break;
        }
        if (slot) *slot = value;
    }
    return m;
}

// Whether an override's key is one the builder reads itself rather than a component field.
bool isStructural(std::string_view key) {
    switch (key.size()) {
        case 3:
            return key == "tag";
        case 4:
            return key == "rect" || key == "name" || key == "omit";
        case 5:
            return key == "scale" || key == "layer";
        case 6:
            return key == "active";
        case 8:
            return key == "position" || key == "rotation";
        case 10:
            return key == "components";
        default:
            return false;
    }
}

// A point of a rect: read straight when it is [x, y]; otherwise through the field's decoder, which names
// the field in its warning (the name is only built then).
Vec2 readPoint(const Json* value, const char* key, Vec2 fallback, TemplateContext& ctx) {
    if (!value) return fallback;
    if (float f[2]; readFloats(*value, f, 2, 2)) return {f[0], f[1]};
    FieldScope scope(ctx, std::string("rect.") + key);
    decodeField(*value, fallback, ctx);
    return fallback;
}

void applyRect(Transform& t, const Json& rect, TemplateContext& ctx) {
    t.makeRect();
    // One pass over the few members a rect names, instead of a lookup for each field it may name.
    const Json *stretchValue = nullptr, *anchorMin = nullptr, *anchorMax = nullptr, *pivot = nullptr,
               *offsetMin = nullptr, *offsetMax = nullptr, *size = nullptr, *pos = nullptr;
    for (auto it = rect.begin(); it != rect.end(); ++it) {
        std::string_view key = it.key();
        const Json* value = &*it;
        // By length first: only the four nine-letter names need more than one comparison.
        switch (key.size()) {
            case 3:
                if (key == "pos") pos = value;
                break;
            case 4:
                if (key == "size") size = value;
                break;
            case 5:
                if (key == "pivot") pivot = value;
                break;
            case 7:
                if (key == "stretch") stretchValue = value;
                break;
            case 9:
                if (key == "anchorMin")
                    anchorMin = value;
                else if (key == "anchorMax")
                    anchorMax = value;
                else if (key == "offsetMin")
                    offsetMin = value;
                else if (key == "offsetMax")
                    offsetMax = value;
                break;
            default:
                break;
        }
    }
    bool stretch = false;
    if (const Json* s = typedBool(stretchValue, "stretch", ctx)) stretch = s->get<bool>();
    if (stretch) t.setAnchors({0, 0}, {1, 1});
    t.setAnchors(readPoint(anchorMin, "anchorMin", t.anchorMin(), ctx),
                 readPoint(anchorMax, "anchorMax", t.anchorMax(), ctx));
    t.setPivot(readPoint(pivot, "pivot", t.pivot(), ctx));
    if (offsetMin || offsetMax || stretch) {
        t.setOffsets(readPoint(offsetMin, "offsetMin", Vec2{0, 0}, ctx),
                     readPoint(offsetMax, "offsetMax", Vec2{0, 0}, ctx));
    } else if (size) {
        t.setSizeDelta(readPoint(size, "size", t.sizeDelta(), ctx));
    }
    if (pos) t.setAnchoredPosition(readPoint(pos, "pos", Vec2{0, 0}, ctx));
}

void applyTransform(GameObject& object, const NodeMembers& node, TemplateContext& ctx) {
    Transform& t = object.transform();
    if (const Json* rect = typedObject(node.rect, "rect", ctx)) applyRect(t, *rect, ctx);
    if (const Json* pos = node.position) {
        FieldScope scope(ctx, "position");
        Vec3 p = t.localPosition();
        decodeField(*pos, p, ctx);
        t.setLocalPosition(p);
    }
    if (const Json* scale = node.scale) {
        FieldScope scope(ctx, "scale");
        if (scale->is_number()) {
            float s = scale->get<float>();
            t.setLocalScale({s, s, s});
        } else {
            Vec3 s = t.localScale();
            decodeField(*scale, s, ctx);
            t.setLocalScale(s);
        }
    }
    if (const Json* rot = typedNumber(node.rotation, "rotation", ctx)) t.setLocalRotation(rot->get<float>());
}

// Sets one template field; a value the field's reader cannot take is logged and the field keeps its value.
// The field's name ("Type.key") is written into a buffer the build keeps and swapped in, so setting a
// field allocates no string once the buffer has grown.
void setField(const ComponentType& type, const ComponentType::FieldSetter& setter, Component& component,
              std::string_view key, const Json& value, TemplateContext& ctx) {
    std::string& name = ctx.build->fieldName;
    name.assign(type.name).append(1, '.').append(key);
    std::swap(ctx.field, name);
    try {
        setter(component, value, ctx);
    } catch (const Json::exception&) {
        ctx.warn("unreadable value " + value.dump() + "; the default is kept");
    }
    std::swap(ctx.field, name);
}

// The component of exactly this registered type on object (merging targets), or nullptr.
Component* componentOfType(GameObject& object, const ComponentType& type) {
    for (const auto& component : object.components()) {
        const Component& live = *component;
        if (!live.isDestroyed() && std::type_index(typeid(live)) == type.type) return component.get();
    }
    return nullptr;
}

// With merge, an entry whose type the object already has sets that component's fields instead of adding
// a second one (instance overrides).
void applyComponents(GameObject& object, const NodeMembers& node, TemplateContext& ctx, bool merge) {
    const Json* list = typedArray(node.components, "components", ctx);
    if (!list) return;
    for (const auto& entry : *list) {
        const Json* typeValue = nullptr;
        const Json* enabledValue = nullptr;
        if (entry.is_object())
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                std::string_view key = it.key();
                if (key == "type")
                    typeValue = &*it;
                else if (key == "enabled")
                    enabledValue = &*it;
            }
        if (!typeValue || !typeValue->is_string()) {
            FieldScope scope(ctx, "components");
            ctx.warn("a component without a type is left out");
            continue;
        }
        const std::string& typeName = typeValue->get_ref<const std::string&>();
        const ComponentType* type = ComponentRegistry::instance().find(typeName);
        if (!type) {
            FieldScope scope(ctx, "components");
            ctx.warn("unknown component type " + typeName);
            continue;
        }
        Component* target = merge ? componentOfType(object, *type) : nullptr;
        if (!target) {
            auto component = type->create();
            target = component.get();
            if (const Json* enabled = typedBool(enabledValue, "enabled", ctx);
                enabled && !enabled->get<bool>())
                target->setEnabled(false);
            object.attachComponent(std::move(component));
        } else if (const Json* enabled = typedBool(enabledValue, "enabled", ctx)) {
            target->setEnabled(enabled->get<bool>());
        }
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (&*it == typeValue || &*it == enabledValue) continue;
            auto field = type->fields.find(key);
            if (field == type->fields.end()) {
                FieldScope scope(ctx, key);
                ctx.warn(typeName + " has no field " + key);
                continue;
            }
            setField(*type, field->second, *target, key, it.value(), ctx);
        }
    }
}

void applyLayerAndTag(GameObject& object, const NodeMembers& node, TemplateContext& ctx) {
    if (const Json* layer = node.layer) {
        if (layer->is_number_integer()) {
            object.setLayer(checkedInteger<int>(*layer, "template " + ctx.source + ": layer").value_or(0));
        } else if (layer->is_string()) {
            int index = ctx.world.layerFromName(layer->get<std::string>());
            FieldScope scope(ctx, "layer");
            if (index < 0)
                ctx.warn("unknown layer " + layer->get<std::string>());
            else
                object.setLayer(index);
        } else {
            FieldScope scope(ctx, "layer");
            ctx.warn("expected a layer name or number; the default is kept");
        }
    }
    if (const Json* tag = typedString(node.tag, "tag", ctx)) object.setTag(tag->get<std::string>());
}

// {"Path/To/Child": {"text": "OK", "active": false, "rect": {...}, "components": [...]}}: any other key
// is a field of the first component on that child that has a field of that name ("text", "sprite", "key").
// "name" renames the child, for a screen whose code reaches a prefab's child under a name of its own; other
// overrides of the same instance still name it as its prefab does.
void applyOverride(GameObject& target, const Json& spec, TemplateContext& ctx) {
    GameObject* savedObject = ctx.object;
    ctx.object = &target;
    const NodeMembers members = membersOf(spec);
    if (const Json* name = typedString(members.name, "name", ctx))
        ctx.renames.push_back([&target, name = name->get<std::string>()] { target.setName(name); });
    applyTransform(target, members, ctx);
    applyLayerAndTag(target, members, ctx);
    applyComponents(target, members, ctx, true);
    // Any other member sets a field of the first component that has it.
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        if (isStructural(it.key())) continue;
        bool applied = false;
        for (const auto& component : target.components()) {
            const Component& live = *component;
            const ComponentType* type = ComponentRegistry::instance().find(std::type_index(typeid(live)));
            if (!type) continue;
            auto field = type->fields.find(it.key());
            if (field == type->fields.end()) continue;
            setField(*type, field->second, *component, it.key(), it.value(), ctx);
            applied = true;
            break;
        }
        if (!applied) {
            FieldScope scope(ctx, it.key());
            ctx.warn("no component here has a field " + it.key());
        }
    }
    if (const Json* active = typedBool(members.active, "active", ctx)) target.setActive(active->get<bool>());
    ctx.object = savedObject;
}

GameObject* buildNode(const Json& node, GameObject* parent, TemplateContext& ctx, int nesting, int depth);
GameObject* buildNode(const Json& node, const NodeMembers& members, GameObject* parent, TemplateContext& ctx,
                      int nesting, int depth);

// Whether the instance of the template `ctx` builds leaves `child` of `parent` out; marks the omission met.
bool leftOut(const Json& child, const GameObject& parent, TemplateContext& ctx) {
    if (ctx.build->omissions.empty()) return false;
    auto omitted = ctx.build->omissions.find(&ctx);
    if (omitted == ctx.build->omissions.end()) return false;
    auto name = child.find("name");
    if (name == child.end() || !name->is_string()) return false;
    const std::string below = pathBelow(&parent, ctx.root);
    const std::string& own = name->get_ref<const std::string&>();
    auto it = omitted->second.find(below.empty() ? own : below + "/" + own);
    if (it == omitted->second.end()) return false;
    it->second = true;
    return true;
}

void buildChildren(const NodeMembers& node, GameObject& object, TemplateContext& ctx, int nesting,
                   int depth) {
    const Json* children = typedArray(node.children, "children", ctx);
    if (!children) return;
    for (const auto& child : *children) {
        if (ctx.build->stopped) return;
        if (leftOut(child, object, ctx)) continue;
        buildNode(child, &object, ctx, nesting, depth + 1);
        ctx.object = &object;
    }
}

// The children an instance leaves out of its template: overrides {"omit": true}, by path.
void noteOmissions(const NodeMembers& node, const TemplateContext& inner, TemplateContext& ctx) {
    const Json* overrides = node.overrides;
    if (!overrides || !overrides->is_object()) return;
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        if (!it.value().is_object()) continue;
        auto omitValue = it.value().find("omit");
        if (omitValue == it.value().end()) continue;
        FieldScope scope(ctx, "overrides");
        if (const Json* omit = typedBool(&*omitValue, "omit", ctx); omit && omit->get<bool>())
            ctx.build->omissions[&inner].emplace(it.key(), false);
    }
}

// {"template": "path", "name", "active", "rect", "components" (merged), "overrides", "children" (added)}:
// another template's subtree, changed where this node says. The nested template resolves its own
// references against its own root; what this node sets resolves against the template it is written in.
GameObject* buildInstance(const NodeMembers& node, GameObject* parent, TemplateContext& ctx, int nesting,
                          int depth) {
    TemplateBuild& build = *ctx.build;
    const Json* pathValue = typedString(node.templatePath, "template", ctx);
    if (!pathValue) return nullptr;
    const std::string& path = pathValue->get_ref<const std::string&>();
    if (nesting >= kMaxTemplateNesting) {
        FieldScope scope(ctx, "template");
        ctx.warn("templates nest more than " + std::to_string(kMaxTemplateNesting) + " deep at " + path +
                 " (does a template include itself?); that part is left out");
        return nullptr;
    }
    auto nested = ctx.world.resources().loadJson(path);
    if (!nested || !nested->is_object()) {
        FieldScope scope(ctx, "template");
        ctx.warn("nested template missing: " + path);
        return nullptr;
    }
    TemplateContext& inner =
        build.scopes.emplace_back(TemplateContext{ctx.world, nullptr, path, {}, nullptr, {}, &build, {}});
    noteOmissions(node, inner, ctx);
    GameObject* object = buildNode(*nested, parent, inner, nesting + 1, depth);
    if (!object) return nullptr;
    if (!ctx.root) ctx.root = object;
    ctx.object = object;
    if (const Json* name = typedString(node.name, "name", ctx)) object->setName(name->get<std::string>());
    applyLayerAndTag(*object, node, ctx);
    applyTransform(*object, node, ctx);
    applyComponents(*object, node, ctx, true);
    if (const Json* overrides = typedObject(node.overrides, "overrides", ctx)) {
        auto omitted = build.omissions.find(&inner);
        for (auto it = overrides->begin(); it != overrides->end(); ++it) {
            FieldScope scope(ctx, "overrides");
            if (omitted != build.omissions.end())
                if (auto left = omitted->second.find(it.key()); left != omitted->second.end()) {
                    if (!left->second) ctx.warn("no child " + it.key() + " in " + path + " to leave out");
                    continue;
                }
            GameObject* target = it.key() == "." ? object : object->find(it.key());
            if (!target)
                ctx.warn("no child " + it.key() + " in " + path);
            else if (!it.value().is_object())
                ctx.warn("the override of " + it.key() + " must be an object");
            else
                applyOverride(*target, it.value(), ctx);
        }
    }
    buildChildren(node, *object, ctx, nesting, depth);
    ctx.object = object;
    if (const Json* active = typedBool(node.active, "active", ctx)) object->setActive(active->get<bool>());
    return object;
}

GameObject* buildNode(const Json& node, GameObject* parent, TemplateContext& ctx, int nesting, int depth) {
    if (ctx.build->stopped) return nullptr;
    if (!node.is_object()) {
        FieldScope scope(ctx, "children");
        ctx.warn("a template node must be an object");
        return nullptr;
    }
    return buildNode(node, membersOf(node), parent, ctx, nesting, depth);
}

GameObject* buildNode(const Json&, const NodeMembers& members, GameObject* parent, TemplateContext& ctx,
                      int nesting, int depth) {
    TemplateBuild& build = *ctx.build;
    if (depth > kMaxObjectDepth) {
        FieldScope scope(ctx, "children");
        ctx.warn("objects nest more than " + std::to_string(kMaxObjectDepth) +
                 " levels deep; the rest is left out");
        return nullptr;
    }
    if (members.templatePath) return buildInstance(members, parent, ctx, nesting, depth);
    if (build.objects >= kObjectBudget) {
        build.stopped = true;
        ctx.object = parent;
        FieldScope scope(ctx, "");
        ctx.warn("stopped at " + std::to_string(kObjectBudget) +
                 " objects, the most one instantiation may build");
        return nullptr;
    }
    ++build.objects;
    GameObject* object = ctx.world.createObject("Object", parent);
    if (!ctx.root) ctx.root = object;
    ctx.object = object;
    if (const Json* name = typedString(members.name, "name", ctx)) object->setName(name->get<std::string>());
    if (const Json* active = typedBool(members.active, "active", ctx); active && !active->get<bool>())
        object->setActive(false);
    applyLayerAndTag(*object, members, ctx);
    applyTransform(*object, members, ctx);
    applyComponents(*object, members, ctx, false);
    buildChildren(members, *object, ctx, nesting, depth);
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
    TemplateBuild build{*this, parent, {}, 0, false, {}, {}, {}, {}};
    {
        BuildScope scope(*this);
        TemplateContext& ctx = build.scopes.emplace_back(
            TemplateContext{*this, nullptr, std::string(sourceName), {}, nullptr, {}, &build, {}});
        root = buildNode(description, parent, ctx, 0, 0);
        if (root) {
            // Every context's fixes, once the whole subtree (nested templates included) exists. A nested
            // context opens after the one that includes it, so going backwards lets what the including
            // template sets win over what the nested one said.
            for (auto scopeCtx = build.scopes.rbegin(); scopeCtx != build.scopes.rend(); ++scopeCtx) {
                for (auto& rename : scopeCtx->renames) rename();
                for (auto& fix : scopeCtx->afterBuild) fix();
            }
        }
    }
    build.flush();
    return root;
}

}  // namespace eng
