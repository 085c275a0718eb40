/*
 * Expands the short ways of writing an object into descriptions that can be read key by key.
 * ExpandObject brings the entry into long form, makes a variant for each repetition or listed
 * difference, and then puts the prefab underneath. Prefabs of children stay unexpanded until
 * ExpandObject is called for those children, so overrides can still reach into them.
 */
#include "engine/scene/scene_format.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Counts prefabs built on prefabs: the names at depths 0 to 16 are resolved and one at depth 17 is
// a fault.
constexpr int MaxPrefabDepth = 16;

/// Maps merge key by key; anything else replaces.
void LayOver(Data& base, const Data& overrides)
{
    // With {a: 1, b: 2} below and {b: 3} on top, the result is {a: 1, b: 3}. A list is replaced
    // whole.
    for (const Data& entry : overrides.AsMap()) {
        Data* existing = base.Find(entry.Key());
        if (existing && existing->IsMap() && entry.IsMap())
            LayOver(*existing, entry);
        else
            base.Set(entry.Key(), entry);
    }
}

Data Wrapped(std::string key, Data value)
{
    Data map = value.MakeMap();
    map.Set(std::move(key), std::move(value));
    return map;
}

/// A bare `[x, y]` is an object that has only a place, and `Arm/Hand` among the children is `Hand` inside `Arm`.
Data InLongForm(const Data& object)
{
    if (object.IsList())
        return Wrapped("at", object);
    Data result = object.MakeMap();
    LayOver(result, object);
    if (const std::optional<Data> children = result.Take("children")) {
        Data& nested = result.Set("children", children->MakeMap());
        for (const Data& child : children->AsMap()) {
            // "Arm/Hand" becomes Arm with a child Hand and is merged with any other entry for Arm.
            // The recursion splits off one name at a time, so longer paths work too. Without this
            // form an override for "Arm/Hand" would not meet the Hand nested in a prefab.
            const size_t slash = child.Key().find('/');
            const Data content =
                slash == std::string::npos ? child : Wrapped("children", Wrapped(child.Key().substr(slash + 1), child));
            LayOver(nested, Wrapped(child.Key().substr(0, slash), InLongForm(content)));
        }
    }
    return result;
}

Data WithPrefab(Data object, int depth = 0)
{
    const std::optional<Data> name = object.Take("prefab");
    if (!name)
        return object;
    if (depth > MaxPrefabDepth)
        name->Fail("this prefab contains itself");
    Resolver resolver;
    Data result = object.MakeMap();
    // The prefab goes in first and the object's own entries after it, because the later layer
    // wins.
    LayOver(result, WithPrefab(InLongForm(ResolveAsset<Prefab>(*name, resolver)->Description()), depth + 1));
    LayOver(result, object);
    return result;
}

std::vector<Data> RowOfPlaces(const Data& repeat, const Data* start)
{
    repeat.AllowOnly({"count", "step"});
    const Vec3 step = Read<Vec3>(repeat.At("step"));
    Vec3 place = start ? Read<Vec3>(*start) : Vec3(0);
    std::vector<Data> places;
    // A count of 3 from [1, 0, 0] with step [2, 0, 0] gives x = 1, 3 and 5. A count of 0 or less
    // gives no places.
    for (int64_t left = repeat.At("count").AsInt(); left > 0; --left, place += step) {
        Data& at = places.emplace_back(repeat.MakeList());
        for (int axis = 0; axis < 3; ++axis)
            at.Append(repeat.MakeScalar(fmt::format("{}", place[axis])));
    }
    return places;
}

} // namespace

std::vector<Data> ExpandObject(const Data& entry)
{
    Data object = InLongForm(entry);
    const std::optional<Data> each = object.Take("each");
    const std::optional<Data> repeat = object.Take("repeat");
    Data objects = entry.MakeMap();
    const auto addVariant = [&](const Data& differences) {
        Data variant = object;
        LayOver(variant, InLongForm(differences));
        // Unnamed variants of "Tree" become Tree1, Tree2 and so on; the number also counts named
        // ones before them.
        const std::string numbered = fmt::format("{}{}", entry.Key(), objects.Children().size() + 1);
        objects.Set(differences.Key().empty() ? numbered : differences.Key(), WithPrefab(std::move(variant)));
    };
    if (each)
        std::ranges::for_each(each->IsMap() ? each->AsMap() : each->AsList(), addVariant);
    else if (repeat)
        std::ranges::for_each(RowOfPlaces(*repeat, object.Find("at")), addVariant);
    else
        objects.Set(entry.Key(), WithPrefab(std::move(object)));
    return {std::make_move_iterator(objects.Children().begin()), std::make_move_iterator(objects.Children().end())};
}

} // namespace engine
