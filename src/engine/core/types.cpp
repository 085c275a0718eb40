/*
 * Keeps the table of classes known at run time and finds them by name or by type id. Adding a
 * class fills both indexes; the name map owns the records and the id map points into them, so
 * lookups return pointers into the table.
 */
#include "engine/core/types.h"

#include "engine/core/log.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct TypeTable {
    std::map<std::string, TypeInfo, std::less<>> ByName;
    std::unordered_map<std::type_index, const TypeInfo*> ById;
};

// Built on the first call, so static initialisers in other source files can register in any order.
TypeTable& RegisteredTypes()
{
    static TypeTable table;
    return table;
}

} // namespace

void Types::Add(const std::type_info& id, std::unique_ptr<Entity> (*create)())
{
    const std::string name = TypeName(id);
    // Map nodes stay put, so the stored pointer outlives later insertions; a repeated name
    // overwrites its record in place.
    RegisteredTypes().ById[id] = &(RegisteredTypes().ByName[name] = {name, &id, create});
}

const TypeInfo* Types::Find(std::string_view name)
{
    const auto& types = RegisteredTypes().ByName;
    auto found = types.find(name);
    // "Node" is tried as written, then as "engine::Node".
    if (found == types.end())
        found = types.find("engine::" + std::string(name));
    return found != types.end() ? &found->second : nullptr;
}

const TypeInfo* Types::Find(const std::type_info& id)
{
    const auto found = RegisteredTypes().ById.find(id);
    return found != RegisteredTypes().ById.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> Types::All()
{
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : RegisteredTypes().ByName)
        all.push_back(&type);
    return all;
}

std::unique_ptr<Entity> Types::CreateLike(const Entity& original)
{
    const TypeInfo* type = Find(typeid(original));
    if (!type || !type->Create)
        throw std::logic_error(TypeName(typeid(original)) + " cannot be cloned without REGISTER_TYPE");
    return type->Create();
}

} // namespace engine
