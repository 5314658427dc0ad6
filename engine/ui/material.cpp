#include "engine/ui/material.h"

#include <map>
#include <set>

#include "engine/core/log.h"

namespace eng {

namespace {
std::map<std::string, Material, std::less<>>& table() {
    static std::map<std::string, Material, std::less<>> materials = {
        {"", Material{}},
        {"Grey", Material{Color::white(), true, BlendMode::Alpha}},
        {"Additive", Material{Color::white(), false, BlendMode::Additive}},
    };
    return materials;
}
}  // namespace

const Material& findMaterial(std::string_view name) {
    auto& materials = table();
    // Most graphics name no material: every draw asks, so the default's entry is found once (map entries
    // stay where they are, and a redefinition changes the entry in place).
    static const Material& plain = materials.find("")->second;
    if (name.empty()) return plain;
    if (auto it = materials.find(name); it != materials.end()) return it->second;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second) logWarn("ui: unknown material ", name, "; default used");
    return materials.find("")->second;
}

void defineMaterial(std::string name, Material material) {
    table()[std::move(name)] = material;
}

}  // namespace eng
