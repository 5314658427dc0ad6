#pragma once
// The world: every object, the frame loop, time, routines, delayed calls, scenes and systems.
//
// One frame, step(dt):
//   1. time advances (scaled by timeScale; unscaled time always)
//   2. Input systems (pointer events reach components here)
//   3. start() of components enabled since the last frame
//   4. update() of active, enabled components
//   5. fixedUpdate() as many times as the fixed-step accumulator allows
//   6. Update systems (tweens, network poll, host answers, audio, animation)
//   7. routines resume
//   8. delayed calls fire
//   9. lateUpdate(), then LateUpdate systems
//  10. deferred destroys
//  11. a pending scene switch (old scene destroyed, new one built, its load callback runs)
//  12. EndOfFrame systems (the preferences commit)
//  13. Render systems
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"

namespace eng {

struct Time {
    float deltaTime = 0;  // scaled
    float unscaledDeltaTime = 0;
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start (sum of unscaled steps)
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is clamped for scaled time
    int frameCount = 0;
};

enum class FramePhase { Input, Update, LateUpdate, EndOfFrame, Render };

// A scene: a name and its root objects.
struct SceneSlot {
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
};

using SceneBuilder = std::function<void(World&)>;

// Handle on a background scene load. Progress stops at 0.9 until activation is allowed.
class SceneLoad {
  public:
    SceneLoad() = default;
    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool isDone() const { return state_ && state_->op.isDone(); }
    bool allowActivation() const { return state_ && state_->allowActivation; }
    void setAllowActivation(bool allow) {
        if (state_) state_->allowActivation = allow;
    }
    // True when a later load replaced this one before it activated.
    bool superseded() const { return state_ && state_->superseded; }
    const AsyncOp& operation() const { return state_->op; }
    bool valid() const { return static_cast<bool>(state_); }

  private:
    friend class World;
    struct State {
        std::string scene;
        float progress = 0;
        bool allowActivation = true;
        bool superseded = false;
        AsyncOp op;
        std::function<void()> onLoaded;
    };
    std::shared_ptr<State> state_;
};

class World {
  public:
    explicit World(std::filesystem::path resourceRoot = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code reaches statically (the most recently created live world).
    static World& current();
    static World* currentOrNull();

    // ---- frame ----
    void step(float dt);
    const Time& time() const { return time_; }
    Time& timeSettings() { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    int addSystem(FramePhase phase, std::function<void(float dt)> system);
    void removeSystem(int systemId);
    // Runs once at the start of the next frame's update phase (a deferred call not tied to an object).
    void post(std::function<void()> call);

    // ---- objects ----
    // A new object at the root of the active scene, or under parent (keeping local values).
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (or after delaySeconds of scaled time).
    void destroy(GameObject* object, float delaySeconds = 0);
    void destroy(Component* component);
    void destroyImmediate(GameObject* object);
    void destroyImmediate(Component* component);
    // Moves a root object into the persistent set that scene loads keep.
    void dontDestroyOnLoad(GameObject* object);
    // "/A/B" or "A/B": a path from a scene root (active scene first, then persistent objects);
    // a bare name finds the first active object of that name anywhere.
    GameObject* find(std::string_view pathOrName) const;
    // Every root of the active scene, then the persistent roots.
    std::vector<GameObject*> roots() const;
    const SceneSlot& activeScene() const { return scene_; }
    const std::string& activeSceneName() const { return scene_.name; }
    const std::vector<std::shared_ptr<GameObject>>& persistentRoots() const { return persistent_; }
    // Finds the first active object named objectName and calls method on its components.
    bool sendMessage(std::string_view objectName, std::string_view method, const std::string& argument = {});

    // ---- templates ----
    // Builds an object subtree from a template under parent; awake/onEnable run after every field is set.
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    GameObject* instantiate(const char* templatePath, GameObject* parent = nullptr) {
        return instantiate(std::string_view(templatePath), parent);
    }
    GameObject* instantiate(const std::string& templatePath, GameObject* parent = nullptr) {
        return instantiate(std::string_view(templatePath), parent);
    }
    GameObject* instantiate(const nlohmann::json& description, GameObject* parent = nullptr,
                            std::string_view sourceName = "template");
    // Copies a live object: its subtree (children built by code too) with every component's current
    // values; references into the subtree point into the copy. The copy is named "<name>(Clone)".
    GameObject* clone(GameObject* original, GameObject* parent = nullptr);

    // ---- scenes ----
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Forgets a scene's builder (a build without that scene, for tests); unknown names do nothing.
    void unregisterScene(std::string_view name);
    // Every registered scene, sorted.
    std::vector<std::string> sceneNames() const;
    // Switches at the end of this frame; onLoaded runs after the new scene is built, before it starts.
    void loadScene(std::string_view name, std::function<void()> onLoaded = {});
    SceneLoad loadSceneAsync(std::string_view name, std::function<void()> onLoaded = {});
    // Listeners told after every scene switch (scene name).
    int addSceneLoadedListener(std::function<void(const std::string&)> listener);
    void removeSceneLoadedListener(int id);

    // ---- layers ----
    int layerFromName(std::string_view name) const;  // -1 when unknown
    std::string layerName(int layer) const;
    void setLayerName(int layer, std::string name);

    // ---- resources ----
    Resources& resources() { return resources_; }
    // Loads a text resource in the background: the callback runs in a later frame (empty on failure).
    AsyncOp loadTextAsync(std::string_view path, std::function<void(std::optional<std::string>)> done);

    // ---- internal, used by GameObject / Component ----
    int nextInstanceId() { return ++lastInstanceId_; }
    void onActivationChanged(GameObject& object, bool nowActive);
    void onComponentAttached(Component& component);
    void onComponentEnabledChanged(Component& component);
    // boundTo: the component the routine's code belongs to when another one hosts it; it stops with it.
    int startRoutine(Component* owner, Routine routine, const Component* boundTo = nullptr);
    void stopRoutine(int routineId);
    void stopRoutinesOf(const Component* owner);
    int addInvoke(Component* owner, std::string method, std::function<void()> call, float delay, float rate);
    void cancelInvokes(const Component* owner, std::string_view method, bool allMethods);
    bool isInvoking(const Component* owner, std::string_view method, bool anyMethod) const;
    // Template builds hold awake/onEnable until the subtree is complete.
    class BuildScope {
      public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
    };
    void detachFromParent(GameObject& object);
    void attachRoot(std::shared_ptr<GameObject> object);

  private:
    struct RoutineEntry;
    struct InvokeEntry;
    struct SystemEntry {
        int id;
        FramePhase phase;
        std::function<void(float)> run;
    };

    void runSystems(FramePhase phase, float dt);
    void runStarts();
    void runUpdates();
    void runFixedUpdates(float scaledDt);
    void runLateUpdates();
    void runRoutines();
    void runInvokes();
    void runDestroys();
    void runSceneSwitch();
    void compactLive();
    bool resumeRoutine(RoutineEntry& entry);
    bool waitSatisfied(RoutineEntry& entry);
    void activateComponent(Component& component);
    void deactivateComponent(Component& component);
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void switchScene(const std::string& name);
    std::shared_ptr<GameObject> takeOwnership(GameObject& object);

    Time time_;
    double fixedAccumulator_ = 0;
    Resources resources_;
    SceneSlot scene_;
    std::vector<std::shared_ptr<GameObject>> persistent_;
    std::unordered_map<std::string, SceneBuilder> sceneRegistry_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneListeners_;
    int lastListenerId_ = 0;

    std::vector<Component*> live_;  // enabled components on active objects, in enable order
    size_t deadLiveSlots_ = 0;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> heldActivations_;  // queued during a BuildScope
    int buildDepth_ = 0;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    int lastRoutineId_ = 0;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    int lastInvokeId_ = 0;
    std::vector<std::function<void()>> posted_;

    std::vector<Handle<GameObject>> pendingDestroyObjects_;
    std::vector<Handle<Component>> pendingDestroyComponents_;

    std::vector<SystemEntry> systems_;
    int lastSystemId_ = 0;
    int lastInstanceId_ = 0;

    std::string pendingScene_;
    std::function<void()> pendingSceneCallback_;
    bool hasPendingScene_ = false;
    std::shared_ptr<SceneLoad::State> asyncLoad_;

    struct PendingLoad {
        std::string path;
        std::function<void(std::optional<std::string>)> done;
        AsyncOp op;
        int readyFrame;
    };
    std::vector<PendingLoad> pendingLoads_;

    std::vector<std::string> layerNames_;
    World* previousCurrent_ = nullptr;
};

}  // namespace eng
