#pragma once
// Resources by path from the current game's folder (GameName + "/" + name) or the framework's own folder,
// at once or in a later frame. Object templates are placed in the scene as a new copy; other kinds come back
// as shared, read-only values. A missing path gives none quietly for loads at once (callers test the
// result); background loads log and do not call back.
//
// Kinds: eng::GameObject (a copy of a template; without copying, the template itself as an object built
// once, kept outside every scene and inactive), VoskarSDK_Prefab (the template's description),
// VoskarSDK_TextAsset, nlohmann::json, eng::AudioClip. Another kind is added by specialising VoskarSDK_ResKind<T>.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/mono_mgr.h"
#include "framework/singletons.h"

struct VoskarSDK_TextAsset {
    std::string name;  // last path component
    std::string text;
};

// An object template as loaded, not yet in the scene.
struct VoskarSDK_Prefab {
    std::string path;
    std::shared_ptr<const nlohmann::json> description;
    // A new copy under parent (or at the scene root); nullptr when the template does not build.
    eng::GameObject* Instantiate(eng::GameObject* parent = nullptr) const;
};

template <class T>
struct VoskarSDK_ResKind;  // Result load(path, isCloneGameObj); static std::vector<std::string_view>
                           // extensions()

template <>
struct VoskarSDK_ResKind<eng::GameObject> {
    using Result = eng::GameObject*;
    static Result load(const std::string& path, bool isCloneGameObj);
};
template <>
struct VoskarSDK_ResKind<VoskarSDK_Prefab> {
    using Result = std::shared_ptr<const VoskarSDK_Prefab>;
    static Result load(const std::string& path, bool isCloneGameObj);
};
template <>
struct VoskarSDK_ResKind<VoskarSDK_TextAsset> {
    using Result = std::shared_ptr<const VoskarSDK_TextAsset>;
    static Result load(const std::string& path, bool isCloneGameObj);
};
template <>
struct VoskarSDK_ResKind<nlohmann::json> {
    using Result = std::shared_ptr<const nlohmann::json>;
    static Result load(const std::string& path, bool isCloneGameObj);
};
template <>
struct VoskarSDK_ResKind<eng::AudioClip> {
    using Result = eng::ClipPtr;
    static Result load(const std::string& path, bool isCloneGameObj);
};

class VoskarSDK_ResMgr : public VoskarSDK_BaseManager<VoskarSDK_ResMgr> {
  public:
    template <class T>
    using Result = typename VoskarSDK_ResKind<T>::Result;

    // GameName (or SdkForderName) + "/" + name.
    static std::string ResPath(std::string_view name, bool isSDKForder);

    template <class T>
    Result<T> Load(std::string_view name, bool isCloneGameObj = true, bool isSDKForder = false) {
        return LoadByPath<T>(ResPath(name, isSDKForder), isCloneGameObj);
    }
    template <class T>
    Result<T> LoadByPath(std::string_view path, bool isCloneGameObj = true) {
        return VoskarSDK_ResKind<T>::load(std::string(path), isCloneGameObj);
    }
    // Every resource of kind T directly in the folder GameName + "/" + path, by file name.
    template <class T>
    std::vector<Result<T>> LoadAll(std::string_view path) {
        std::vector<Result<T>> found;
        for (const auto& entry : ListFolder(ResPath(path, false))) {
            if (auto loaded = VoskarSDK_ResKind<T>::load(entry, true)) found.push_back(std::move(loaded));
        }
        return found;
    }

    template <class T>
    void LoadAsync(std::string_view name, std::function<void(Result<T>)> callback, bool isCloneGameObj = true,
                   bool isSDKForder = false) {
        VoskarSDK_MonoMgr::GetInstance().StartRoutine(
            loadLater<T>(ResPath(name, isSDKForder), std::string(name), std::move(callback), isCloneGameObj));
    }
    template <class T>
    void LoadAsyncByPath(std::string_view path, std::function<void(Result<T>)> callback,
                         bool isCloneGameObj = true) {
        VoskarSDK_MonoMgr::GetInstance().StartRoutine(
            loadLater<T>(std::string(path), std::string(), std::move(callback), isCloneGameObj));
    }

    // Resource paths (without extension) of the files directly in a folder, sorted; empty when none.
    static std::vector<std::string> ListFolder(std::string_view folder);

  private:
    template <class T>
    static eng::Routine loadLater(std::string path, std::string shownName,
                                  std::function<void(Result<T>)> callback, bool isCloneGameObj) {
        co_await eng::nextFrame();
        Result<T> loaded = VoskarSDK_ResKind<T>::load(path, isCloneGameObj);
        if (!loaded) {
            eng::logWarn(shownName, "资源路径不存在 加载失败");
            co_return;
        }
        if (callback) callback(std::move(loaded));
    }
};
