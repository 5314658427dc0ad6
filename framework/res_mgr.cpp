/*
 * Turns resource paths into loaded objects, with one load per kind, and lists the names in a
 * folder. Loads go through the current world's resources and return null when the file is missing.
 * A prefab carries its parsed JSON description, from which Instantiate builds objects. The game
 * object load uses that either to build a new copy at each call or to return the one shared
 * template for the path.
 */
#include "framework/res_mgr.h"

#include <unordered_map>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/audio/clip_loader.h"
#include "engine/core/world.h"
#include "framework/global_value.h"

namespace {

eng::Resources& resources() {
    return eng::World::current().resources();
}

std::string lastComponent(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and bytes of non-ASCII names
    // are negative where char is signed, hence the cast to unsigned char.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

eng::GameObject* VoskarSDK_Prefab::Instantiate(eng::GameObject* parent) const {
    if (!description) return nullptr;
    eng::World& world = eng::World::current();
    eng::GameObject* copy = world.instantiate(*description, parent, path);
    if (copy) copy->setTemplateSource(description);
    return copy;
}

std::string VoskarSDK_ResMgr::ResPath(std::string_view name, bool isSDKForder) {
    // With GameName "Demo", the name "prefab/box" becomes "Demo/prefab/box"; isSDKForder swaps in
    // the framework's folder instead.
    const std::string& folder =
        isSDKForder ? VoskarSDK_GlobalValue::SdkForderName : VoskarSDK_GlobalValue::GameName;
    return folder + "/" + std::string(name);
}

VoskarSDK_ResKind<VoskarSDK_Prefab>::Result VoskarSDK_ResKind<VoskarSDK_Prefab>::load(const std::string& path,
                                                                                      bool) {
    if (!resources().exists(path, {".json"})) return nullptr;
    auto description = resources().loadJson(path);
    // A file whose top level is an array or a plain value is refused, so a loaded prefab always
    // describes an object.
    if (!description || !description->is_object()) return nullptr;
    return std::make_shared<const VoskarSDK_Prefab>(VoskarSDK_Prefab{path, description});
}

namespace {

// The template itself as an object: built once per path under an inactive persistent holder, so it is
// part of no scene, never drawn and never updated (its components do not even wake); copies are made
// from it.
eng::GameObject* templateObject(const std::string& path, const VoskarSDK_Prefab& prefab) {
    static eng::Handle<eng::GameObject> holder;
    static std::unordered_map<std::string, eng::Handle<eng::GameObject>> built;
    eng::World& world = eng::World::current();
    eng::GameObject* shelf = holder.get();
    // The statics outlive a world, so the shelf is also checked against the current one. In a new
    // world a new shelf is made and the handles to the old templates are forgotten.
    if (!shelf || &shelf->world() != &world) {
        shelf = world.createObject("ResMgrTemplates");
        // Must come before anything is built under the shelf, or the template's components would
        // wake.
        shelf->setActive(false);
        world.dontDestroyOnLoad(shelf);
        holder = shelf->handle();
        built.clear();
    }
    // The lookup adds an empty handle for an unknown path, and a destroyed template also reads as
    // null. Both are built below, and a failed build is tried again at the next call.
    if (eng::GameObject* existing = built[path].get()) return existing;
    eng::GameObject* made = prefab.Instantiate(shelf);
    if (made) built[path] = made->handle();
    return made;
}

}  // namespace

eng::GameObject* VoskarSDK_ResKind<eng::GameObject>::load(const std::string& path, bool isCloneGameObj) {
    auto prefab = VoskarSDK_ResKind<VoskarSDK_Prefab>::load(path, isCloneGameObj);
    if (!prefab) return nullptr;
    // Callers asking for the same path share this object, so a change to it shows in copies made
    // from it later.
    if (!isCloneGameObj) return templateObject(path, *prefab);
    eng::GameObject* copy = prefab->Instantiate(nullptr);
    if (copy) copy->setName(copy->name() + "(Clone)");
    return copy;
}

VoskarSDK_ResKind<VoskarSDK_TextAsset>::Result VoskarSDK_ResKind<VoskarSDK_TextAsset>::load(
    const std::string& path, bool) {
    if (!resources().exists(path)) return nullptr;
    auto text = resources().loadText(path);
    if (!text) return nullptr;
    return std::make_shared<const VoskarSDK_TextAsset>(
        VoskarSDK_TextAsset{lastComponent(path), *std::move(text)});
}

VoskarSDK_ResKind<nlohmann::json>::Result VoskarSDK_ResKind<nlohmann::json>::load(const std::string& path,
                                                                                  bool) {
    if (!resources().exists(path, {".json"})) return nullptr;
    return resources().loadJson(path);
}

eng::ClipPtr VoskarSDK_ResKind<eng::AudioClip>::load(const std::string& path, bool) {
    auto file = resources().resolve(path, {".wav", ".ogg", ".json"});
    if (!file) return nullptr;
    // The clip is named after the requested path, not the file found: "sound/hit" gives "hit"
    // whichever extension matched.
    return eng::loadClipFile(file->string(), lastComponent(path));
}

// Lists the files directly in the folder, not those in its subfolders, as paths from the resource
// root without their extension. A path that cannot be normalised or a step that matches no folder
// gives an empty list.
std::vector<std::string> VoskarSDK_ResMgr::ListFolder(std::string_view folder) {
    namespace fs = std::filesystem;
    auto clean = eng::Resources::normalise(folder);
    if (!clean) return {};
    // Walk down from the root matching each step without regard to case, as resource lookups do.
    fs::path at = resources().root();
    std::string relative;
    std::string rest = *clean;
    std::error_code error;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        // "sound/ui" gives the step "sound" and leaves "ui"; without a slash, substr takes all
        // that is left and the walk ends after this step.
        std::string step = rest.substr(0, slash);
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        if (step.empty()) continue;
        std::optional<fs::path> match;
        // With the error code, a folder that cannot be opened gives no entries instead of
        // throwing, so the step counts as not found.
        for (const auto& entry : fs::directory_iterator(at, error)) {
            if (entry.is_directory(error) && lower(entry.path().filename().string()) == lower(step)) {
                match = entry.path();
                break;
            }
        }
        if (!match) return {};
        if (!relative.empty()) relative.push_back('/');
        // Takes the spelling on disk: asking for "SOUND" where the folder is "Sound" returns names
        // that start with "Sound/".
        relative.append(match->filename().string());
        at = *match;
    }
    // Directory iteration has no fixed order; the set sorts the names and merges files that differ
    // only in extension, so "hit.wav" and "hit.json" give one "hit".
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(at, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = relative;
        if (!name.empty()) name.push_back('/');
        name.append(entry.path().stem().string());
        names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}
