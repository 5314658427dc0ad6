#pragma once
// Named events delivered synchronously on the caller's stack. A name's kind (no argument, or one argument of
// one type) is fixed by its first listener; using a name with another kind is refused with a log line.
// A trigger calls the listeners registered when it starts: adds and removes made by a running listener take
// effect from the next trigger. A listener bound to a component that has since been destroyed is not called
// and is dropped.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "framework/callback.h"
#include "framework/singletons.h"

class VoskarSDK_IEventInfo {
  public:
    virtual ~VoskarSDK_IEventInfo() = default;
    virtual std::type_index kind() const = 0;
    virtual std::size_t count() const = 0;
};

template <class... Args>
class VoskarSDK_EventInfo : public VoskarSDK_IEventInfo {
  public:
    std::vector<VoskarSDK_Action<Args...>> actions;
    std::type_index kind() const override { return typeid(VoskarSDK_EventInfo); }
    std::size_t count() const override { return actions.size(); }
};

class VoskarSDK_EventCenter : public VoskarSDK_BaseManager<VoskarSDK_EventCenter> {
  public:
    void AddEventListener(std::string_view name, VoskarSDK_Action<> action) {
        add<>(name, std::move(action));
    }
    template <class T>
    void AddEventListener(std::string_view name, VoskarSDK_Action<T> action) {
        add<T>(name, std::move(action));
    }

    void RemoveEventListener(std::string_view name, const VoskarSDK_Action<>& action) {
        remove<>(name, action);
    }
    template <class T>
    void RemoveEventListener(std::string_view name, const VoskarSDK_Action<T>& action) {
        remove<T>(name, action);
    }

    void EventTrigger(std::string_view name) { trigger<>(name); }
    template <class T>
    void EventTrigger(std::string_view name, T info) {
        trigger<T>(name, std::move(info));
    }

    void Clear() { eventDic_.clear(); }
    // Listeners registered under name (any kind); for tools and tests.
    std::size_t ListenerCount(std::string_view name) const {
        auto it = eventDic_.find(std::string(name));
        return it == eventDic_.end() ? 0 : it->second->count();
    }

  private:
    template <class... Args>
    VoskarSDK_EventInfo<Args...>* entry(std::string_view name, bool create) {
        auto it = eventDic_.find(std::string(name));
        if (it == eventDic_.end()) {
            if (!create) return nullptr;
            it = eventDic_.emplace(std::string(name), std::make_unique<VoskarSDK_EventInfo<Args...>>()).first;
        }
        if (it->second->kind() != typeid(VoskarSDK_EventInfo<Args...>)) {
            eng::logWarn("event centre: \"", name, "\" is used with another argument type than it was first ",
                         "registered with; ignored");
            return nullptr;
        }
        return static_cast<VoskarSDK_EventInfo<Args...>*>(it->second.get());
    }

    template <class... Args>
    void add(std::string_view name, VoskarSDK_Action<Args...> action) {
        if (auto* info = entry<Args...>(name, true)) info->actions.push_back(std::move(action));
    }

    template <class... Args>
    void remove(std::string_view name, const VoskarSDK_Action<Args...>& action) {
        auto* info = entry<Args...>(name, false);
        if (!info) return;
        auto& list = info->actions;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->sameAs(action)) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    template <class... Args>
    void trigger(std::string_view name, Args... args) {
        auto* info = entry<Args...>(name, false);
        if (!info || info->actions.empty()) return;
        // The list of the moment: a listener may add or remove listeners (even itself) while this runs.
        // Listeners whose component is gone are skipped and dropped.
        const auto snapshot = info->actions;
        bool anyGone = false;
        for (const auto& action : snapshot) {
            if (action.alive())
                action(args...);
            else
                anyGone = true;
        }
        if (!anyGone) return;
        if (auto* now = entry<Args...>(name, false))
            std::erase_if(now->actions,
                          [](const VoskarSDK_Action<Args...>& action) { return !action.alive(); });
    }

    std::unordered_map<std::string, std::unique_ptr<VoskarSDK_IEventInfo>> eventDic_;
};
