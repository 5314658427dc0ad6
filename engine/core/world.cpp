/*
 * Runs one game world frame by frame: it owns the scene and persistent object trees, drives
 * component callbacks, and resumes routines, delayed calls, text loads and scene switches. step()
 * is the hub, and its order is the contract: starts come before updates, while queued destroys and
 * the scene switch come after late updates. Most requests made by game code, such as destroy or
 * loadScene, only queue or mark something that a later part of step() carries out. Callbacks may
 * therefore change the world while a list is being walked, so the loops go by index, take copies
 * or clear slots in place rather than erase. Components live through three flags, awoken_,
 * enabledCalled_ and started_, which activateComponent, deactivateComponent and runStarts keep.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/owned_call.h"

namespace eng {

namespace {
// The newest world becomes current; its destructor hands the place back to the world it displaced,
// through previousCurrent_.
World* g_current = nullptr;
// Bounds the catch-up after a long frame, so slow fixed updates cannot make each following frame
// slower still.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxRepeatsPerFrame = 10000;  // a repeating call with a tiny rate cannot stall a frame
}  // namespace

// Entries are held by unique_ptr, so a reference to one stays valid when resuming a routine starts
// others and routines_ grows.
struct World::RoutineEntry {
    int id = 0;
    Handle<Component> owner;
    // Tells a routine that was started without an owner from one whose owner is gone; the handle
    // alone gives null for both.
    bool hasOwner = false;
    CallOwner boundTo;  // the component the routine's code belongs to, when it runs on another host
    Routine::Handle handle;
    int suspendFrame = 0;
    int childId = 0;  // Child waits: the routine this one waits for
    bool finished = false;
};

// A delayed call runs either call or, when that is empty, the owner's method by name. A rate of
// zero or less means it fires once.
struct World::InvokeEntry {
    int id = 0;
    Handle<Component> owner;
    bool hasOwner = false;
    std::string method;
    std::function<void()> call;
    // Measured against time_.time, so delayed calls slow down and pause with the time scale.
    double nextAt = 0;
    float rate = -1;
    bool cancelled = false;
};

World::World(std::filesystem::path resourceRoot) : resources_(std::move(resourceRoot)) {
    // The named render layers the games use; objects start on layer 0, which has no name.
    layerNames_.resize(32);
    layerNames_[5] = "UI";
    layerNames_[8] = "PhotoLayer";
    layerNames_[9] = "ColorItem";
    previousCurrent_ = g_current;
    g_current = this;
}

World::~World() {
    // Taken out first, so each destroy does not search the whole root list (quadratic for big scenes).
    auto roots = std::move(scene_.roots);
    scene_.roots.clear();
    // Runs while this world is still current, so onDisable and onDestroy handlers can reach it
    // through World::current().
    for (auto& root : roots) destroyObjectNow(*root);
    auto persistent = std::move(persistent_);
    persistent_.clear();
    for (auto& root : persistent) destroyObjectNow(*root);
    // A coroutine handle does not own its frame, so each frame left, finished or suspended, has to
    // be destroyed by hand.
    for (auto& entry : routines_) {
        if (entry->handle) entry->handle.destroy();
    }
    routines_.clear();
    if (g_current == this) g_current = previousCurrent_;
}

World& World::current() {
    // A reference has to be returned, so there is no way to report a missing world; callers that
    // can do without one use currentOrNull().
    if (!g_current) {
        logError("no world exists; the program must create one before game code runs");
        std::abort();
    }
    return *g_current;
}

World* World::currentOrNull() {
    return g_current;
}

// ---------------------------------------------------------------- frame

void World::step(float dt) {
    // Negative input counts as no time passed. Only the scaled clock is capped: with
    // maximumDeltaTime 0.1 and timeScale 2, a dt of 0.5 gives a deltaTime of 0.2 while
    // unscaledTime still moves on by 0.5.
    if (dt < 0) dt = 0;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    runSystems(FramePhase::Input, dt);

    // The list is taken out first, so a call posted from inside a posted call waits for the next
    // step instead of growing the list being walked.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& call : posted) call();
    // The index moves only past loads that are not due, because erasing shifts the next one into
    // the same place.
    for (size_t i = 0; i < pendingLoads_.size();) {
        if (pendingLoads_[i].readyFrame > time_.frameCount) {
            ++i;
            continue;
        }
        // Moved out and erased before done runs, since done may request another load and
        // reallocate the vector. That new load is due one frame later, so this loop passes over
        // it.
        PendingLoad load = std::move(pendingLoads_[i]);
        pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
        auto text = resources_.loadText(load.path);
        if (load.done) load.done(std::move(text));
        // Finished after done, so whoever waits on the operation finds the callback's work already
        // in place.
        load.op.finish();
    }

    runStarts();
    runUpdates();
    runFixedUpdates(time_.deltaTime);
    runSystems(FramePhase::Update, dt);
    runRoutines();
    runInvokes();
    runLateUpdates();
    runSystems(FramePhase::LateUpdate, dt);
    // Objects destroyed during this frame still get its remaining updates and late updates; they
    // go here, before the EndOfFrame and Render systems see the world.
    runDestroys();
    runSceneSwitch();
    // Slots may move only here, when no loop over live_ is running.
    compactLive();
    runSystems(FramePhase::EndOfFrame, dt);
    runSystems(FramePhase::Render, dt);
    // removeSystem only empties the function. The entries are erased here, after the last phase,
    // so indices stay valid while systems run.
    std::erase_if(systems_, [](const SystemEntry& s) { return !s.run; });
}

int World::addSystem(FramePhase phase, std::function<void(float)> system) {
    systems_.push_back({++lastSystemId_, phase, std::move(system)});
    return lastSystemId_;
}

void World::removeSystem(int systemId) {
    for (auto& s : systems_) {
        if (s.id == systemId) s.run = nullptr;
    }
}

void World::post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

// The count is fixed at the start: a system added by a running system waits for a later phase or
// the next frame. Indexing is needed because addSystem may reallocate the vector.
void World::runSystems(FramePhase phase, float dt) {
    size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i) {
        if (systems_[i].phase != phase || !systems_[i].run) continue;
        auto run = systems_[i].run;  // a system may remove itself while running
        run(dt);
    }
}

void World::runStarts() {
    // Starts may enable further components; those start in this pass too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        // A component disabled and enabled again before its start is queued twice; started_ makes
        // the second entry do nothing. One that is disabled now is dropped, and enabling it queues
        // it again.
        if (!c || c->started_ || !c->enabledCalled_) continue;
        // Set before the call, so a start() that switches its own component off and on does not
        // queue a second start.
        c->started_ = true;
        c->start();
    }
    std::erase_if(pendingStart_, [](const Handle<Component>& h) {
        Component* c = h.get();
        return !c || c->started_ || !c->enabledCalled_;
    });
}

void World::runUpdates() {
    // Components enabled during this pass are appended beyond count and wait for the next frame.
    // Those disabled during it leave a null slot, which is why each slot is read afresh and
    // tested.
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->update();
    }
}

void World::runFixedUpdates(float scaledDt) {
    if (time_.fixedDeltaTime <= 0) return;
    // Leftover time carries over between frames. With a fixed step of 0.02, a frame of 0.05 runs
    // two steps and leaves about 0.01 for the next frame.
    fixedAccumulator_ += scaledDt;
    int steps = 0;
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        size_t count = live_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = live_[i];
            if (c && c->started_) c->fixedUpdate();
        }
    }
    // Drops the backlog after a capped frame. With a step of 0.02 and 0.3 accumulated, eight steps
    // use 0.16 and the remaining 0.14 is cut to 0.02, so time is lost rather than repaid over
    // later frames.
    if (steps == kMaxFixedStepsPerFrame)
        fixedAccumulator_ = std::min<double>(fixedAccumulator_, time_.fixedDeltaTime);
}

void World::runLateUpdates() {
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->lateUpdate();
    }
}

// Closes the gaps left by deactivateComponent while keeping the update order. A list of A, null, B
// becomes A, B, and B's liveSlot_ changes from 2 to 1 so that a later deactivation clears the
// right slot.
void World::compactLive() {
    if (deadLiveSlots_ == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        live_[i]->liveSlot_ = static_cast<int>(out);
        live_[out++] = live_[i];
    }
    live_.resize(out);
    deadLiveSlots_ = 0;
}

// ---------------------------------------------------------------- objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // A missing or destroyed parent makes the object a root of the active scene. Otherwise it
    // takes over the parent's persistence.
    if (parent && !parent->isDestroyed()) {
        raw->parent_ = parent;
        Transform::moved();
        raw->persistent_ = parent->isPersistent();
        parent->children_.push_back(std::move(object));
    } else {
        scene_.roots.push_back(std::move(object));
    }
    return raw;
}

// Only adds the object to a root list and does not remove it from an old one, so it must have been
// detached before.
void World::attachRoot(std::shared_ptr<GameObject> object) {
    object->parent_ = nullptr;
    Transform::moved();
    if (object->persistent_)
        persistent_.push_back(std::move(object));
    else
        scene_.roots.push_back(std::move(object));
}

// Erasing the list entry may release the last reference, and object is still written to
// afterwards, so the caller must hold a shared_ptr of its own.
void World::detachFromParent(GameObject& object) {
    auto remove = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
        if (it != list.end()) list.erase(it);
    };
    if (object.parent_)
        remove(object.parent_->children_);
    else {
        // A root can be in either list. While the world is being torn down or a scene is switched,
        // the list has already been emptied and nothing is found.
        remove(scene_.roots);
        remove(persistent_);
    }
    object.parent_ = nullptr;
    Transform::moved();
}

std::shared_ptr<GameObject> World::takeOwnership(GameObject& object) {
    return object.shared_from_this();
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object || object->isDestroyed()) return;
    // Persistence is applied at the root, so asking it for one child takes the whole tree above
    // and beside it out of the scene.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->persistent_) return;
    // Keeps the root alive between leaving the scene's list and entering the persistent one.
    auto self = takeOwnership(*root);
    detachFromParent(*root);
    root->persistent_ = true;
    persistent_.push_back(std::move(self));
}

// Without a delay the object is only queued, and it lives on until runDestroys at the end of the
// step. A delay counts in scaled game time.
void World::destroy(GameObject* object, float delaySeconds) {
    if (!object || object->isDestroyed()) return;
    if (delaySeconds > 0) {
        // A handle instead of a pointer, because the object may be gone by the time the delay is
        // over. The call has no owner, so cancelInvokes does not touch it.
        Handle<GameObject> target = object->handle();
        addInvoke(
            nullptr, {},
            [this, target] {
                if (auto* o = target.get()) destroy(o);
            },
            delaySeconds, -1);
        return;
    }
    // Keeps repeated requests in one frame from queuing the object twice.
    if (object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    pendingDestroyObjects_.push_back(object->handle());
}

void World::destroy(Component* component) {
    if (!component || component->isDestroyed() || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    pendingDestroyComponents_.push_back(component->handle());
}

// Skips the queue: onDisable and onDestroy have run by the time this returns. If the object was
// queued as well, runDestroys finds nothing left to do for it.
void World::destroyImmediate(GameObject* object) {
    if (object) destroyObjectNow(*object);
}

void World::destroyImmediate(Component* component) {
    if (component) destroyComponentNow(*component);
}

void World::runDestroys() {
    // Handlers may queue further destroys, so this repeats until both lists stay empty; such
    // chains end within the same frame. Each round takes single components before whole objects.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& h : components) {
            if (auto* c = h.get()) destroyComponentNow(*c);
        }
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& h : objects) {
            if (auto* o = h.get()) destroyObjectNow(*o);
        }
    }
}

void World::destroyObjectNow(GameObject& object) {
    if (object.destroyed_) return;
    // Detaching at the end drops the tree's reference, so this one has to keep the object valid
    // until then.
    auto keepAlive = object.shared_from_this();
    std::vector<std::shared_ptr<GameObject>> subtree{keepAlive};
    // Flattens the tree level by level, so parents come before their children in both passes
    // below.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (auto& child : subtree[i]->children_) subtree.push_back(child);
    }
    // The whole subtree is disabled before the first onDestroy runs, so no onDestroy handler meets
    // a component of the subtree that is still enabled. The component list is copied because
    // handlers may change it.
    for (auto& o : subtree) {
        auto components = o->components_;
        for (auto& c : components) {
            if (c->enabledCalled_) deactivateComponent(*c);
        }
    }
    for (auto& o : subtree) {
        auto components = o->components_;
        for (auto& c : components) {
            if (c->destroyed_) continue;
            // Set before the callback, so a handler that destroys the same component again returns
            // at once.
            c->destroyed_ = true;
            o->componentsChanged();
            // A component that was never awake, for example on an object that stayed inactive,
            // gets no onDestroy.
            if (c->awoken_) c->onDestroy();
        }
        o->componentsChanged();
        o->destroyed_ = true;
    }
    // Only the top is unlinked; the descendants keep their links inside the removed subtree.
    detachFromParent(object);
}

void World::destroyComponentNow(Component& component) {
    if (component.destroyed_ || !component.owner_) return;
    // The erase below drops the list's reference while component is still in use.
    auto keepAlive = component.shared_from_this();
    if (component.enabledCalled_) deactivateComponent(component);
    component.destroyed_ = true;
    component.owner_->componentsChanged();
    if (component.awoken_) component.onDestroy();
    auto& list = component.owner_->components_;
    std::erase_if(list, [&](auto& p) { return p.get() == &component; });
    component.owner_->componentsChanged();
}

GameObject* World::find(std::string_view pathOrName) const {
    if (pathOrName.empty()) return nullptr;
    bool isPath = pathOrName.find('/') != std::string_view::npos;
    if (isPath) {
        // A leading slash is optional: "/Menu/Panel/Button" and "Menu/Panel/Button" both give the
        // root name "Menu" and the rest "Panel/Button". Roots may share a name, so each match is
        // tried until one contains the rest.
        if (pathOrName.front() == '/') pathOrName.remove_prefix(1);
        size_t slash = pathOrName.find('/');
        std::string_view rootName = pathOrName.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : pathOrName.substr(slash + 1);
        for (const auto* list : {&scene_.roots, &persistent_}) {
            for (auto& root : *list) {
                if (root->destroyed_ || root->name_ != rootName) continue;
                if (GameObject* found = root->find(rest)) return found;
            }
        }
        return nullptr;
    }
    // A bare name: the first active object of that name, roots first and then depth-first.
    std::vector<GameObject*> stack;
    for (const auto* list : {&persistent_, &scene_.roots}) {
        // Pushed in reverse, so the first root, and further down the first child, is popped first.
        for (auto it = list->rbegin(); it != list->rend(); ++it) stack.push_back(it->get());
    }
    // Active scene first: it was pushed last.
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        // An inactive object hides its whole subtree from a search by bare name, because its
        // children are not pushed.
        if (at->destroyed_ || !at->activeSelf_) continue;
        if (at->name_ == pathOrName) return at;
        for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& r : scene_.roots) out.push_back(r.get());
    for (auto& r : persistent_) out.push_back(r.get());
    return out;
}

bool World::sendMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
    GameObject* target = find(objectName);
    if (!target) {
        logWarn("message ", method, ": no active object named ", objectName);
        return false;
    }
    bool received = false;
    // A receiver may add or remove components, so a copy is walked. Every component that is not
    // destroyed gets the message, even after one has accepted it.
    auto components = target->components_;
    for (auto& c : components) {
        if (!c->isDestroyed() && c->callMethod(method, argument)) received = true;
    }
    if (!received) logWarn("message ", method, ": ", objectName, " has no receiver for it");
    return received;
}

// ---------------------------------------------------------------- lifecycle

World::BuildScope::BuildScope(World& world) : world_(world) {
    // While the depth is above zero, activateComponent only queues, so awake and onEnable run once
    // the objects are fully built. Scopes may nest; only closing the outermost one releases the
    // queue.
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0) return;
    // Activations may queue more (a component adding another in awake); take them in order.
    for (size_t i = 0; i < world_.heldActivations_.size(); ++i) {
        if (Component* c = world_.heldActivations_[i].get()) world_.activateComponent(*c);
    }
    world_.heldActivations_.clear();
}

void World::onComponentAttached(Component& component) {
    activateComponent(component);
}

void World::onComponentEnabledChanged(Component& component) {
    // Disabling a component whose onEnable has not run does nothing, so onEnable and onDisable
    // stay paired.
    if (component.enabled_)
        activateComponent(component);
    else if (component.enabledCalled_)
        deactivateComponent(component);
}

// Brings a component as far as its state allows: awake once in its life, then onEnable, with start
// left to runStarts. Repeated calls are harmless to the pairing, since each stage tests its own
// flag. A disabled component on an active object still gets awake.
void World::activateComponent(Component& c) {
    if (buildDepth_ > 0) {
        heldActivations_.push_back(c.handle());
        return;
    }
    if (c.destroyed_ || !c.owner_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        // awake() may have destroyed the component or switched its object off, so both are checked
        // again before enabling.
        if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        // The slot is recorded before onEnable runs, so a component that disables itself there is
        // taken out of live_ correctly.
        c.liveSlot_ = static_cast<int>(live_.size());
        live_.push_back(&c);
        if (!c.started_) pendingStart_.push_back(c.handle());
        c.onEnable();
    }
}

void World::deactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (c.liveSlot_ >= 0 && static_cast<size_t>(c.liveSlot_) < live_.size() && live_[c.liveSlot_] == &c) {
        // Cleared, not erased, because an update loop may be walking live_ at this moment. live_
        // holds plain pointers, so this must happen before the component is freed.
        live_[c.liveSlot_] = nullptr;
        ++deadLiveSlots_;
    }
    c.liveSlot_ = -1;
    c.onDisable();
}

void World::onActivationChanged(GameObject& object, bool nowActive) {
    // Collects the objects whose effective state can have changed. A child that is itself switched
    // off is left out with everything below it, since it is inactive either way.
    std::vector<std::shared_ptr<GameObject>> affected{object.shared_from_this()};
    for (size_t i = 0; i < affected.size(); ++i) {
        for (auto& child : affected[i]->children_) {
            if (child->activeSelf_ && !child->destroyed_) affected.push_back(child);
        }
    }
    for (auto& o : affected) {
        // An earlier callback in this loop may have switched objects again, so each is handled
        // only if it still has the state being announced.
        if (o->destroyed_ || o->activeInHierarchy() != nowActive) continue;
        auto components = o->components_;
        for (auto& c : components) {
            if (nowActive)
                activateComponent(*c);
            else {
                deactivateComponent(*c);
                // Routines end with the object's activity. Disabling only the component does not
                // come through here, and its routines run on.
                stopRoutinesOf(c.get());
            }
        }
    }
}

// ---------------------------------------------------------------- routines

int World::startRoutine(Component* owner, Routine routine, const Component* boundTo) {
    // A return value of 0 tells the caller that nothing was started.
    if (!routine.valid()) return 0;
    if (boundTo && !CallOwner(*boundTo).alive()) return 0;
    if (owner && (owner->isDestroyed() || !owner->gameObject().activeInHierarchy())) {
        logWarn("routine not started: ", owner->gameObject().name(), " is inactive");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++lastRoutineId_;
    entry->hasOwner = owner != nullptr;
    if (owner) entry->owner = owner->handle();
    if (boundTo) entry->boundTo = CallOwner(*boundTo);
    entry->handle = routine.release();
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    // Runs the routine at once, up to its first wait, so code before that wait is done when this
    // returns. A routine that does not wait is already finished, yet its id is still returned.
    resumeRoutine(*raw);
    return raw->id;
}

// Only marks the entry, since a routine may stop itself while its own frame is executing.
void World::stopRoutine(int routineId) {
    for (auto& e : routines_) {
        if (e->id == routineId) e->finished = true;
    }
}

void World::stopRoutinesOf(const Component* owner) {
    for (auto& e : routines_) {
        if (e->hasOwner && e->owner.get() == owner) e->finished = true;
    }
}

// Runs the routine until it has to wait, then returns false; true means it is finished. Going
// round the loop again happens only after a child that finished at once.
bool World::resumeRoutine(RoutineEntry& entry) {
    while (!entry.finished) {
        entry.childId = 0;
        entry.handle.resume();
        if (entry.handle.done()) {
            entry.finished = true;
            return true;
        }
        WaitRequest& wait = entry.handle.promise().wait;
        entry.suspendFrame = time_.frameCount;
        switch (wait.kind) {
            case WaitKind::Seconds:
                // Both timed waits turn into a moment on their own clock: this one stands still
                // when the time scale is 0, the realtime one keeps going.
                wait.resumeAt = time_.time + wait.seconds;
                break;
            case WaitKind::RealtimeSeconds:
                wait.resumeAt = time_.unscaledTime + wait.seconds;
                break;
            case WaitKind::Child: {
                auto child = std::make_unique<RoutineEntry>();
                child->id = ++lastRoutineId_;
                // The child shares its parent's owner and bound component, so the same checks in
                // runRoutines end both.
                child->owner = entry.owner;
                child->hasOwner = entry.hasOwner;
                child->boundTo = entry.boundTo;
                child->handle = Routine::Handle::from_address(wait.child.address());
                // The child's frame now belongs to the new entry, so the promise must not refer to
                // it any longer.
                wait.child = {};
                entry.childId = child->id;
                RoutineEntry* raw = child.get();
                routines_.push_back(std::move(child));
                resumeRoutine(*raw);
                if (raw->finished) continue;  // a child that finished at once does not cost a frame
                break;
            }
            default:
                break;
        }
        return false;
    }
    return true;
}

bool World::waitSatisfied(RoutineEntry& entry) {
    WaitRequest& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            // Keeps a routine from resuming in the frame it paused in. Started in an update of
            // frame 10, it is still waiting when runRoutines runs in frame 10, and goes on in
            // frame 11.
            return time_.frameCount > entry.suspendFrame;
        case WaitKind::Seconds:
            return time_.time >= wait.resumeAt;
        case WaitKind::RealtimeSeconds:
            return time_.unscaledTime >= wait.resumeAt;
        case WaitKind::Until:
            // An empty condition counts as met, so it cannot hold a routine for ever.
            return !wait.until || wait.until();
        case WaitKind::Operation:
            return wait.operation.isDone();
        case WaitKind::Child:
            for (auto& e : routines_) {
                if (e->id == entry.childId) return e->finished;
            }
            // A child that is no longer listed counts as finished.
            return true;
    }
    return true;
}

void World::runRoutines() {
    // Routines started during the pass lie beyond count and have already run to their first wait.
    // A child is listed after its parent, so when it finishes in this pass the parent goes on in
    // the next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->finished) continue;
        if (!e->boundTo.alive()) {
            e->finished = true;
            continue;
        }
        if (e->hasOwner) {
            Component* owner = e->owner.get();
            if (!owner || !owner->gameObject().activeInHierarchy()) {
                e->finished = true;
                continue;
            }
        }
        if (waitSatisfied(*e)) resumeRoutine(*e);
    }
    // Parents waiting on a child are kept until they notice it finished; drop the rest.
    std::erase_if(routines_, [this](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->finished) return false;
        for (auto& other : routines_) {
            if (!other->finished && other->childId == e->id) return false;
        }
        if (e->handle) e->handle.destroy();
        return true;
    });
}

// ---------------------------------------------------------------- delayed calls

int World::addInvoke(Component* owner, std::string method, std::function<void()> call, float delay,
                     float rate) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->id = ++lastInvokeId_;
    entry->hasOwner = owner != nullptr;
    if (owner) entry->owner = owner->handle();
    entry->method = std::move(method);
    entry->call = std::move(call);
    // A negative delay counts as 0. Added at time 12 with delay 1.5 and rate 0.5, a call is due at
    // 13.5, 14, 14.5 and so on.
    entry->nextAt = time_.time + std::max(0.0f, delay);
    entry->rate = rate;
    invokes_.push_back(std::move(entry));
    return lastInvokeId_;
}

// Entries are marked rather than erased, because a delayed call may cancel others, or itself,
// while runInvokes walks the list. Calls without an owner are left alone.
void World::cancelInvokes(const Component* owner, std::string_view method, bool allMethods) {
    for (auto& e : invokes_) {
        if (e->hasOwner && e->owner.get() == owner && (allMethods || e->method == method))
            e->cancelled = true;
    }
}

bool World::isInvoking(const Component* owner, std::string_view method, bool anyMethod) const {
    for (auto& e : invokes_) {
        if (!e->cancelled && e->hasOwner && e->owner.get() == owner && (anyMethod || e->method == method))
            return true;
    }
    return false;
}

void World::runInvokes() {
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        InvokeEntry* e = invokes_[i].get();
        int fired = 0;
        // Catches up on each repeat that fell due. With nextAt 1.0, rate 0.1 and time 1.25 it
        // fires three times, for 1.0, 1.1 and 1.2. An inactive owner still gets its calls; only
        // one that is gone ends the entry.
        while (!e->cancelled && time_.time >= e->nextAt && fired < kMaxRepeatsPerFrame) {
            Component* owner = e->hasOwner ? e->owner.get() : nullptr;
            if (e->hasOwner && !owner) {
                e->cancelled = true;
                break;
            }
            // Rescheduled before the call, so a cancel made inside it holds and isInvoking already
            // reports a one-time call as over. Adding to nextAt instead of the current time keeps
            // the rhythm free of frame jitter.
            if (e->rate > 0)
                e->nextAt += e->rate;
            else
                e->cancelled = true;
            ++fired;
            if (e->call) {
                auto call = e->call;
                call();
            } else if (owner && !owner->callMethod(e->method)) {
                logWarn("delayed call: ", owner->gameObject().name(), " has no method ", e->method);
                // Stops a repeating call from logging the same warning at each repeat.
                e->cancelled = true;
            }
        }
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
}

// ---------------------------------------------------------------- scenes

void World::registerScene(std::string name, SceneBuilder builder) {
    sceneRegistry_[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) const {
    return sceneRegistry_.count(std::string(name)) > 0;
}

void World::unregisterScene(std::string_view name) {
    sceneRegistry_.erase(std::string(name));
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : sceneRegistry_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Only notes the request; the switch happens in runSceneSwitch at the end of the step. A second
// request before then replaces the first along with its callback, and an unknown name changes
// nothing.
void World::loadScene(std::string_view name, std::function<void()> onLoaded) {
    if (!hasScene(name)) {
        logError("scene ", name, " is not registered; staying in ", scene_.name);
        return;
    }
    if (asyncLoad_) {
        asyncLoad_->superseded = true;
        // Copied out because the reset may release the state that holds it. Finishing the
        // operation frees whoever waits on the abandoned load.
        auto op = asyncLoad_->op;
        asyncLoad_.reset();
        op.finish();
    }
    pendingScene_ = std::string(name);
    pendingSceneCallback_ = std::move(onLoaded);
    hasPendingScene_ = true;
}

SceneLoad World::loadSceneAsync(std::string_view name, std::function<void()> onLoaded) {
    SceneLoad load;
    load.state_ = std::make_shared<SceneLoad::State>();
    load.state_->scene = std::string(name);
    load.state_->onLoaded = std::move(onLoaded);
    if (!hasScene(name)) {
        logError("scene ", name, " is not registered");
        // An unknown scene gives back a load that is already finished, so a routine waiting on it
        // is not stuck.
        load.state_->superseded = true;
        load.state_->op.finish();
        return load;
    }
    if (asyncLoad_) {
        // Only one background load runs at a time; a newer one ends the older, whose onLoaded is
        // then not called.
        asyncLoad_->superseded = true;
        asyncLoad_->op.finish();
    }
    asyncLoad_ = load.state_;
    return load;
}

int World::addSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void World::removeSceneLoadedListener(int id) {
    std::erase_if(sceneListeners_, [id](auto& entry) { return entry.first == id; });
}

void World::runSceneSwitch() {
    if (hasPendingScene_) {
        // The request is taken out before anything runs, so a builder, callback or listener may
        // ask for another scene, which then follows in the next step.
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        auto callback = std::move(pendingSceneCallback_);
        pendingSceneCallback_ = nullptr;
        switchScene(name);
        if (callback) callback();
        // Walks a copy, since a listener may add or remove listeners.
        for (auto listeners = sceneListeners_; auto& [id, listener] : listeners) listener(name);
        // A direct load takes precedence; a background load makes no progress in that frame.
        return;
    }
    if (!asyncLoad_) return;
    // Background loading takes a few frames, then holds at 0.9 until activation is allowed.
    asyncLoad_->progress = std::min(0.9f, asyncLoad_->progress + 0.3f);
    if (asyncLoad_->progress < 0.9f || !asyncLoad_->allowActivation) return;
    auto state = std::move(asyncLoad_);
    asyncLoad_.reset();
    switchScene(state->scene);
    state->progress = 1.0f;
    if (state->onLoaded) state->onLoaded();
    state->op.finish();
    for (auto listeners = sceneListeners_; auto& [id, listener] : listeners) listener(state->scene);
}

void World::switchScene(const std::string& name) {
    auto oldRoots = std::move(scene_.roots);
    scene_.roots.clear();
    for (auto& root : oldRoots) destroyObjectNow(*root);
    scene_.roots.clear();
    scene_.name = name;
    auto it = sceneRegistry_.find(name);
    // The scene may have been unregistered since it was requested; the world is then left with an
    // empty scene of that name.
    if (it == sceneRegistry_.end()) return;
    // A copy, because the builder may register or unregister scenes and so replace itself while
    // running.
    auto builder = it->second;
    // Holds activations until the builder returns. awake and onEnable have therefore run before
    // the load callbacks, while start waits for the next step.
    BuildScope scope(*this);
    builder(*this);
}

// ---------------------------------------------------------------- layers and resources

int World::layerFromName(std::string_view name) const {
    // Unnamed layers are skipped, so an empty name finds nothing and gives -1 instead of the first
    // unnamed layer.
    for (size_t i = 0; i < layerNames_.size(); ++i) {
        if (!layerNames_[i].empty() && layerNames_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string World::layerName(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layerNames_.size()) return {};
    return layerNames_[layer];
}

void World::setLayerName(int layer, std::string name) {
    if (layer < 0 || static_cast<size_t>(layer) >= layerNames_.size()) return;
    layerNames_[layer] = std::move(name);
}

AsyncOp World::loadTextAsync(std::string_view path, std::function<void(std::optional<std::string>)> done) {
    // Due one frame later, even if asked for early in a step: a request in frame 10 is read and
    // delivered in frame 11, before that frame's starts and updates.
    PendingLoad load{std::string(path), std::move(done), AsyncOp{}, time_.frameCount + 1};
    AsyncOp op = load.op;
    pendingLoads_.push_back(std::move(load));
    return op;
}

}  // namespace eng
