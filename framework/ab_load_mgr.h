#pragma once
// Named assets out of asset bundles in the app's bundle folder (by default "StreamingAssets" under the
// resource root), see engine/core/asset_bundle.h for the format. Opened bundles stay in a cache by bundle
// name unless the caller asks to release the bundle after its one load. A failed synchronous open is
// cached too, so later loads of that name fail at once for the rest of the run.
//
// Kinds: VoskarSDK_TextAsset, nlohmann::json, VoskarSDK_Prefab (a template held in the bundle); another
// kind is added by specialising VoskarSDK_BundleKind<T>.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/mono_mgr.h"
#include "framework/res_mgr.h"
#include "framework/singletons.h"

template <class T>
struct VoskarSDK_BundleKind;  // static Result fromBytes(const std::string& name, std::string bytes)

template <>
struct VoskarSDK_BundleKind<VoskarSDK_TextAsset> {
    using Result = std::shared_ptr<const VoskarSDK_TextAsset>;
    static Result fromBytes(const std::string& name, std::string bytes);
};
template <>
struct VoskarSDK_BundleKind<nlohmann::json> {
    using Result = std::shared_ptr<const nlohmann::json>;
    static Result fromBytes(const std::string& name, std::string bytes);
};
// Sound clips in a bundle are synth descriptions (JSON text).
template <>
struct VoskarSDK_BundleKind<eng::AudioClip> {
    using Result = eng::ClipPtr;
    static Result fromBytes(const std::string& name, std::string bytes);
};
template <>
struct VoskarSDK_BundleKind<VoskarSDK_Prefab> {
    using Result = std::shared_ptr<const VoskarSDK_Prefab>;
    static Result fromBytes(const std::string& name, std::string bytes);
};

class VoskarSDK_ABLoadMgr : public VoskarSDK_BaseManager<VoskarSDK_ABLoadMgr> {
  public:
    template <class T>
    using Result = typename VoskarSDK_BundleKind<T>::Result;

    // resovel runs before Load returns: with the asset, or none when the bundle or the asset is missing.
    template <class T>
    void Load(std::string_view resName, std::string_view assetBundleName,
              std::function<void(Result<T>)> resovel, bool shouldRelease = false) {
        std::shared_ptr<eng::AssetBundle> bundle = bundleFor(assetBundleName, shouldRelease);
        Result<T> asset{};
        if (!bundle) {
            eng::logWarn("Failed to load AssetBundle!");
        } else {
            asset = assetFrom<T>(*bundle, resName);
            if (shouldRelease) release(assetBundleName, *bundle);
        }
        if (resovel) resovel(std::move(asset));
    }

    // resovel runs in a later frame; a bundle that does not open logs and never calls back.
    template <class T>
    void LoadAsyn(std::string_view resName, std::string_view assetBundleName,
                  std::function<void(Result<T>)> resovel, bool shouldRelease = false) {
        VoskarSDK_MonoMgr::GetInstance().StartRoutine(loadLater<T>(
            std::string(resName), std::string(assetBundleName), std::move(resovel), shouldRelease));
    }

    static void SetBundleFolder(std::filesystem::path folder);
    // The folder set, else "StreamingAssets" under the current world's resource root.
    static std::filesystem::path BundleFolder();

    bool IsCached(std::string_view assetBundleName) const;
    // How many times a bundle was opened from disk (a cache hit opens nothing).
    std::size_t OpenCount() const { return openCount_; }

  private:
    template <class T>
    static Result<T> assetFrom(const eng::AssetBundle& bundle, std::string_view resName) {
        auto bytes = bundle.loadBytes(resName);
        if (!bytes) return Result<T>{};
        return VoskarSDK_BundleKind<T>::fromBytes(std::string(resName), *std::move(bytes));
    }

    template <class T>
    static eng::Routine loadLater(std::string resName, std::string bundleName,
                                  std::function<void(Result<T>)> resovel, bool shouldRelease) {
        auto& self = GetInstance();
        std::shared_ptr<eng::AssetBundle> bundle;
        if (auto cached = self.abCache_.find(bundleName); cached != self.abCache_.end()) {
            bundle = cached->second;
        } else {
            co_await eng::nextFrame();  // the open of a bundle file takes a frame
            bundle = self.openFromDisk(bundleName);
            if (bundle && !shouldRelease) self.abCache_[bundleName] = bundle;
        }
        if (!bundle) {
            eng::logWarn("Failed to load AssetBundle!");
            co_return;
        }
        co_await eng::nextFrame();
        Result<T> asset = assetFrom<T>(*bundle, resName);
        if (resovel) resovel(std::move(asset));
        if (shouldRelease) GetInstance().release(bundleName, *bundle);
    }

    std::shared_ptr<eng::AssetBundle> bundleFor(std::string_view name, bool shouldRelease);
    std::shared_ptr<eng::AssetBundle> openFromDisk(std::string_view name);
    void release(std::string_view name, eng::AssetBundle& bundle);

    std::unordered_map<std::string, std::shared_ptr<eng::AssetBundle>> abCache_;  // null: a failed open
    std::size_t openCount_ = 0;
    static inline std::optional<std::filesystem::path> folder_;
};
