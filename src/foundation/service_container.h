#pragma once

#include "engine/scene/component.h"
#include "foundation/dev_log.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace foundation {

using namespace engine;

class ServiceContainer;

/// Told of each service that the container has tried to build.
using ServiceCreatorCallback = std::function<void(ServiceContainer& container, const std::type_info& serviceType)>;

/// For services that start in their own time. The container never calls these two.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize(Action completeAction) = 0;
};

class IInitializationRequiredService {
public:
    virtual ~IInitializationRequiredService() = default;
    virtual void Initialize() = 0;
};

/// The process-wide services, one per type. A service is found under the type that it was added as, and no other.
/// Taking a service out never destroys it, so a pointer to one is good for as long as the runtime. A service that is
/// a component belongs to its scene instead, and reads as null once that is gone.
class ServiceContainer {
public:
    static ServiceContainer& Instance();
    /// Leaves the previous container as it is.
    static void SetInstance(std::shared_ptr<ServiceContainer> container);
    /// Disposes of the previous container.
    static void ContainerRegister(std::shared_ptr<ServiceContainer> container);

    /// Builds a service that was never added, if its type needs no arguments; otherwise warns and gives null.
    template <class T>
    T* GetService()
    {
        const auto found = _services.find(typeid(T));
        return found != _services.end() ? static_cast<T*>(found->second()) : AddService<T>(ServiceCreatorCallback());
    }

    /// Null adds nothing. Throws std::invalid_argument when there is a `T` already.
    template <class T>
    T* AddService(std::type_identity_t<std::shared_ptr<T>> service)
    {
        if (service)
            Register(
                typeid(T), [kept = service.get()] { return kept; }, service);
        return service.get();
    }

    /// Builds a `T` and adds it; a component goes on a new node of the current scene.
    template <class T>
    T* AddService(const ServiceCreatorCallback& callback)
    {
        T* service = nullptr;
        if constexpr (!std::is_default_constructible_v<T>) {
            WarnCannotCreate();
            return nullptr;
        } else if constexpr (std::derived_from<T, Component>) {
            TryToBuild([&] { service = Node::Create("TService")->AddComponent<T>(); });
            if (service)
                Register(
                    typeid(T), [component = Ref<T>(service)] { return component.Get(); }, nullptr);
        } else {
            std::shared_ptr<T> built;
            TryToBuild([&] { built = std::make_shared<T>(); });
            service = AddService<T>(built);
        }
        if (callback)
            callback(*this, typeid(T));
        return service;
    }

    template <class T>
    void RemoveService()
    {
        _services.erase(typeid(T));
    }

    /// Forgets every service. The container stays usable.
    void Dispose() { _services.clear(); }

private:
    using Getter = std::function<void*()>;

    static void WarnCannotCreate();
    static void TryToBuild(const Action& build);
    void Register(const std::type_info& type, Getter getter, std::shared_ptr<void> owned);

    std::map<std::type_index, Getter> _services;
};

using IServiceContainer = ServiceContainer;

} // namespace foundation
