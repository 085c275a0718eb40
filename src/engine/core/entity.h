#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

class Entity;
class FieldVisitor;

/// Names an entity without keeping it alive. Ids are never reused.
struct EntityId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    /// Null once the entity is destroyed.
    Entity* Find() const;
    bool operator==(const EntityId&) const = default;
};

/// Anything with an identity and a life: nodes, components, steps, controllers, services, assets.
/// Entities are made and used on the main thread.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once destroyed; the shell stays readable until its scene unloads.
    bool IsAlive() const { return _id.Find() != nullptr; }
    EntityId Id() const { return _id; }

    /// Written by `FIELDS`.
    virtual void VisitFields(FieldVisitor&) {}
    /// Throws when the values that data gave make no sense together. Runs at baking and loading, before any hook.
    virtual void CheckFields() const {}

protected:
    /// From here on every `Ref` to this reads as empty, and nothing it owns is called again.
    void MarkDead();

private:
    friend class SceneGraph;

    EntityId _id;
};

inline bool IsAlive(const Entity* entity)
{
    return entity && entity->IsAlive();
}

/// A weak pointer, for whatever may outlive its target's scene.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? IdOf(target) : EntityId{}) {}

    T* Get() const { return _id.Find() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    static EntityId IdOf(T* target)
    {
        if constexpr (std::derived_from<T, Entity>)
            return target->Id();
        else // An interface of an entity.
            return dynamic_cast<const Entity&>(*target).Id();
    }

    T* _target = nullptr;
    EntityId _id;
};

/// Whom a subscription, routine, tween or delayed call belongs to; it ends when its owner dies. Usually `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Entity* entity) : _id(entity ? entity->Id() : EntityId{}) {}

    /// Dies when the current scene unloads.
    static Owner Scene();
    /// Lives as long as the runtime.
    static Owner Process();

    bool IsAlive() const { return _id.Find() != nullptr; }
    Entity* Get() const { return _id.Find(); }
    bool operator==(const Owner&) const = default;

private:
    EntityId _id;
};

} // namespace engine
