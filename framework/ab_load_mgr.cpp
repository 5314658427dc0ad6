/*
 * Turns the bytes of bundled assets into typed objects and keeps opened bundles by name. bundleFor
 * answers from the cache or goes to openFromDisk, the bytes found then go to the fromBytes of the
 * wanted kind, and release takes a bundle out again.
 */
#include "framework/ab_load_mgr.h"

#include "engine/audio/clip_loader.h"
#include "engine/audio/synth.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

VoskarSDK_BundleKind<VoskarSDK_TextAsset>::Result VoskarSDK_BundleKind<VoskarSDK_TextAsset>::fromBytes(
    const std::string& name, std::string bytes) {
    return std::make_shared<const VoskarSDK_TextAsset>(VoskarSDK_TextAsset{name, std::move(bytes)});
}

VoskarSDK_BundleKind<nlohmann::json>::Result VoskarSDK_BundleKind<nlohmann::json>::fromBytes(
    const std::string& name, std::string bytes) {
    auto parsed = eng::parseJson(bytes, name);
    if (!parsed) return nullptr;
    return std::make_shared<const nlohmann::json>(*std::move(parsed));
}

eng::ClipPtr VoskarSDK_BundleKind<eng::AudioClip>::fromBytes(const std::string& name, std::string bytes) {
    auto desc = eng::parseSynthText(bytes, name);
    if (!desc) return nullptr;
    return eng::clipFromSynth(*desc, name);
}

VoskarSDK_BundleKind<VoskarSDK_Prefab>::Result VoskarSDK_BundleKind<VoskarSDK_Prefab>::fromBytes(
    const std::string& name, std::string bytes) {
    auto parsed = eng::parseJson(bytes, name);
    // Valid JSON is not enough: an array such as [1, 2] parses but gives null.
    if (!parsed || !parsed->is_object()) return nullptr;
    return std::make_shared<const VoskarSDK_Prefab>(
        VoskarSDK_Prefab{name, std::make_shared<const nlohmann::json>(*std::move(parsed))});
}

void VoskarSDK_ABLoadMgr::SetBundleFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
}

std::filesystem::path VoskarSDK_ABLoadMgr::BundleFolder() {
    // Without a set folder this needs a current world.
    if (folder_) return *folder_;
    return eng::World::current().resources().root() / "StreamingAssets";
}

bool VoskarSDK_ABLoadMgr::IsCached(std::string_view assetBundleName) const {
    // A null entry left by a failed open counts as cached.
    return abCache_.count(std::string(assetBundleName)) > 0;
}

std::shared_ptr<eng::AssetBundle> VoskarSDK_ABLoadMgr::openFromDisk(std::string_view name) {
    auto safe = eng::Resources::normalise(name);
    if (!safe || safe->empty()) {
        eng::logWarn("asset bundles: refused bundle name \"", name, "\"");
        return nullptr;
    }
    // Counts attempts, including opens that fail, but not refused names.
    ++openCount_;
    const auto folder = BundleFolder();
    std::error_code error;
    auto location = folder / *safe;
    // The exact name wins: "ui" is tried as ui, then as ui.bundle.
    if (!std::filesystem::exists(location, error)) location = folder / (*safe + ".bundle");
    return eng::AssetBundle::open(location);
}

std::shared_ptr<eng::AssetBundle> VoskarSDK_ABLoadMgr::bundleFor(std::string_view name, bool shouldRelease) {
    if (auto cached = abCache_.find(std::string(name)); cached != abCache_.end()) return cached->second;
    auto bundle = openFromDisk(name);
    // The key is the name as given, not the normalised one, so two spellings of one path are
    // opened separately.
    if (!shouldRelease) abCache_[std::string(name)] = bundle;
    return bundle;
}

void VoskarSDK_ABLoadMgr::release(std::string_view name, eng::AssetBundle& bundle) {
    // Both callers hold a shared_ptr, so the bundle is still alive for close() after the cache
    // drops it.
    abCache_.erase(std::string(name));
    bundle.close();
}
