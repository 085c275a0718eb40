#pragma once

#include "engine/core/fields.h"
#include "engine/core/types.h"

#include <optional>
#include <vector>

// Questions to the engine's type registry, for code that names types in data. It knows the classes of
// `REGISTER_TYPE`, their `FIELDS` and their `METHODS`. These search it afresh at every call: not for every frame.
namespace foundation {

using namespace engine;

struct ReflectionUtility {
    /// By its qualified name; null when there is none.
    static const TypeInfo* FindType(std::string_view typeFullName) { return Types::Find(typeFullName); }
    /// Null for an unknown type. Throws std::logic_error for one that cannot be made without arguments.
    static std::unique_ptr<Entity> CreateInstance(std::string_view typeFullName);

    /// The name without its namespace.
    static std::string_view ShortName(std::string_view typeFullName);

    static bool NamespaceExist(std::string_view name);
    // These take a class's short name.
    static bool ClassExist(std::string_view className);
    static bool MethodExist(std::string_view className, std::string_view methodName);
    static bool PropertyExist(std::string_view className, std::string_view propertyName);
};

struct TypeExtensions {
    /// The registered classes that derive from `type`, however far down; after `type` itself if that is asked for.
    static std::vector<const std::type_info*> GetSubclasses(const std::type_info& type, bool includeCurrentType);
};

struct AssemblyTypeParser {
    /// As `FindType`, but it also knows clips, sprites and textures, and an empty name is an error in the log.
    static const TypeInfo* TryToGetType(std::string_view typeFullName);
};

/// Reads and writes declared fields by name. Each throws std::bad_cast for a field of another type.
class ReflectionExtensions {
public:
    template <class T>
    static std::optional<T> TryGetPrivateField(Entity& object, std::string_view fieldName)
    {
        const void* address = AddressOf(object, fieldName, typeid(T));
        return address ? std::optional(*static_cast<const T*>(address)) : std::nullopt;
    }

    template <class T>
    static T GetPrivateField(Entity& object, std::string_view fieldName)
    {
        return TryGetPrivateField<T>(object, fieldName).value_or(T{});
    }

    /// Does nothing when there is no such field.
    template <class T>
    static void SetPrivateField(Entity& object, std::string_view fieldName, T value)
    {
        if (void* address = AddressOf(object, fieldName, typeid(T)))
            *static_cast<T*>(address) = std::move(value);
    }

private:
    static void* AddressOf(Entity& object, std::string_view fieldName, const std::type_info& type);
};

} // namespace foundation
