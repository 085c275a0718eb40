/*
 * Answers questions about types, methods and fields that are named by strings. Type lookups
 * compare qualified names, while the checks that take a class name compare short ones. Checks on
 * methods and fields build a temporary instance, because the object itself lists its members.
 * Subclass searches walk the C++ runtime's type records instead, and field access resolves a name
 * to a raw address after a type check.
 */
#include "foundation/reflection/reflection_utility.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/calls.h"
#include "foundation/dev_log.h"

#include <cxxabi.h>

namespace foundation {
namespace {

constexpr std::string_view ScopeSeparator = "::";

/// The language cannot name a class's bases at run time, but the compiler's own type records do.
std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type)
{
    // A class with a single public, non-virtual base has this kind of record, and other classes
    // with bases have the kind below. A class without bases matches neither, which leaves the list
    // empty.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return {single->__base_type};

    std::vector<const std::type_info*> bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(several->__base_info, several->__base_count))
            bases.push_back(base.__base_type);
    }
    return bases;
}

bool DerivesFrom(const std::type_info& type, const std::type_info& ancestor)
{
    return std::ranges::any_of(DirectBasesOf(type), [&](const std::type_info* base) {
        // Compared by value, since one type may have several type_info objects. A type is not its
        // own ancestor here, so GetSubclasses does not list it twice.
        return *base == ancestor || DerivesFrom(*base, ancestor);
    });
}

/// Fields and methods are listed by an object, so one is made of each class that bears the name.
bool AnyInstanceNamed(std::string_view className, const std::function<bool(Entity&)>& satisfies)
{
    return std::ranges::any_of(Types::All(), [&](const TypeInfo* type) {
        // The order of the tests matters: Create may be null, and an instance is built just for a
        // matching name. It lives until the test on it has returned. If two namespaces share a
        // short name, either class can satisfy the question.
        return ReflectionUtility::ShortName(type->Name) == className && type->Create && satisfies(*type->Create());
    });
}

/// Data names these by their files, so the registry has no need to know them.
const TypeInfo* FindAssetType(std::string_view typeFullName)
{
    const auto describe = [](const std::type_info& id) { return TypeInfo{TypeName(id), &id, nullptr}; };
    static const std::array types{describe(typeid(AudioClip)), describe(typeid(Sprite)), describe(typeid(Texture))};
    const auto found = std::ranges::find(types, typeFullName, &TypeInfo::Name);
    return found != types.end() ? &*found : nullptr;
}

std::optional<Field> DeclaredField(Entity& object, std::string_view name)
{
    // One leading underscore is dropped before the lookup, so _event and event reach the same
    // field.
    return FindField(AsField(object), name.substr(name.starts_with('_') ? 1 : 0));
}

} // namespace

std::unique_ptr<Entity> ReflectionUtility::CreateInstance(std::string_view typeFullName)
{
    const TypeInfo* type = FindType(typeFullName);
    if (type && !type->Create)
        throw std::logic_error(type->Name + " has no constructor without arguments");
    return type ? type->Create() : nullptr;
}

std::string_view ReflectionUtility::ShortName(std::string_view typeFullName)
{
    // The search for the last separator starts at the first angle bracket and goes backwards, so
    // template arguments are ignored: a::Box<b::Item> gives Box<b::Item>. Without a bracket the
    // whole name is searched.
    const size_t separator = typeFullName.rfind(ScopeSeparator, typeFullName.find('<'));
    return separator == std::string_view::npos ? typeFullName : typeFullName.substr(separator + ScopeSeparator.size());
}

bool ReflectionUtility::NamespaceExist(std::string_view name)
{
    return std::ranges::any_of(Types::All(), [name](const TypeInfo* type) {
        // Holds for the exact enclosing scope: a::b::Item proves a::b, but not a.
        return type->Name == fmt::format("{}{}{}", name, ScopeSeparator, ShortName(type->Name));
    });
}

bool ReflectionUtility::ClassExist(std::string_view className)
{
    return std::ranges::any_of(Types::All(), [=](const TypeInfo* type) { return ShortName(type->Name) == className; });
}

bool ReflectionUtility::MethodExist(std::string_view className, std::string_view methodName)
{
    return AnyInstanceNamed(className, [methodName](Entity& object) {
        std::vector<Method> methods;
        if (const auto* component = dynamic_cast<const Component*>(&object))
            component->ListMethods(methods);
        return std::ranges::count(methods, methodName, &Method::Name) > 0;
    });
}

bool ReflectionUtility::PropertyExist(std::string_view className, std::string_view propertyName)
{
    return AnyInstanceNamed(className, [=](Entity& object) { return DeclaredField(object, propertyName).has_value(); });
}

std::vector<const std::type_info*> TypeExtensions::GetSubclasses(const std::type_info& type, bool includeCurrentType)
{
    std::vector<const std::type_info*> subclasses;
    if (includeCurrentType)
        subclasses.push_back(&type);
    for (const TypeInfo* candidate : Types::All()) {
        if (DerivesFrom(*candidate->Id, type))
            subclasses.push_back(candidate->Id);
    }
    return subclasses;
}

const TypeInfo* AssemblyTypeParser::TryToGetType(std::string_view typeFullName)
{
    if (typeFullName.empty())
        DevLog::Error("You are trying to get type with incorrect name");
    const TypeInfo* asset = FindAssetType(typeFullName);
    return asset ? asset : Types::Find(typeFullName);
}

void* ReflectionExtensions::AddressOf(Entity& object, std::string_view fieldName, const std::type_info& type)
{
    const std::optional<Field> field = DeclaredField(object, fieldName);
    // The match is exact, with no conversion: asking for a float where an int is declared throws.
    // An unknown name skips this test and gives null.
    if (field && field->Type.Type != type)
        throw std::bad_cast();
    return field ? field->Address : nullptr;
}

} // namespace foundation
