#pragma once

#include "engine/core/entity.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Lets data name a component, data asset or polymorphic record. It goes in the class's source file.
#define REGISTER_TYPE(...)                                                                                             \
    [[maybe_unused]] static const bool TUMO_UNIQUE_NAME(__COUNTER__) = ::engine::Types::Register<__VA_ARGS__>()

#define TUMO_UNIQUE_NAME(counter) TUMO_JOIN_NAME(registered, counter)
#define TUMO_JOIN_NAME(stem, counter) stem##counter

namespace engine {

struct TypeInfo {
    /// Qualified, as in "minigame::Finger".
    std::string Name;
    const std::type_info* Id;
    /// Null for a class that is abstract or needs arguments.
    std::unique_ptr<Entity> (*Create)();
};

/// The one registry of classes that can be named and made at run time.
class Types {
public:
    /// The namespace of the engine's own classes may be left out.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// Sorted by name.
    static std::vector<const TypeInfo*> All();
    /// Makes another of the same class, with its default fields.
    static std::unique_ptr<Entity> CreateLike(const Entity& original);

    template <class T>
    static bool Register()
    {
        if constexpr (std::is_default_constructible_v<T>)
            Add(typeid(T), []() -> std::unique_ptr<Entity> { return std::unique_ptr<Entity>(new T()); });
        else
            Add(typeid(T), nullptr);
        return true;
    }

private:
    static void Add(const std::type_info& id, std::unique_ptr<Entity> (*create)());
};

} // namespace engine
