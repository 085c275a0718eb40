/*
 * Stores a material as a shader and a short list of the properties that were set, with one table
 * of defaults behind it. The table is also the list of valid names: getters fall back on it,
 * setters take their names from it, and `ReadValue` checks data against it.
 */
#include "engine/render/material.h"

#include "engine/core/fields.h"
#include "engine/core/runtime.h"

#include <fmt/core.h>

namespace engine {
namespace {

struct SharedMaterials {
    Owner Scene;
    std::map<std::string, Material, std::less<>> ByName;
};

} // namespace

Material& Material::Shared(std::string_view name)
{
    SharedMaterials& materials = State<SharedMaterials>();
    // Materials of a scene that is gone are dropped here, at the next call, so a reference must
    // not be kept beyond its scene. Within a scene, adding names to the map leaves earlier
    // references valid.
    if (!materials.Scene.IsAlive())
        materials = {Owner::Scene()};
    const auto found = materials.ByName.find(name);
    return found != materials.ByName.end() ? found->second : materials.ByName[std::string(name)];
}

const Material::Value* Material::FindDefault(std::string_view property)
{
    static const Value Defaults[] = {
        {"_Color", Vec4(1)},          {"_Color2", Vec4(1)},         {"_FillColor", Vec4(1)},
        {"_FillPhase", Vec4(0)},      {"_ShininessColor", Vec4(1)}, {"_Intensity", Vec4(1)},
        {"_Width", Vec4(0)},          {"_TimeController", Vec4(0)}, {"_CenterPosition", Vec4(0)},
        {"_ExternalRadius", Vec4(0)}, {"_Radius", Vec4(0.3f)},      {"_Center", Vec4(0)},
        {"_TimeFactor", Vec4(0)},     {"_GlowColor", Vec4(1)},      {"_OutlineWidth", Vec4(0.1f)},
    };
    const Value* found = std::ranges::find(Defaults, property, &Value::Property);
    return found == std::end(Defaults) ? nullptr : found;
}

const Material::Value& Material::DefaultOf(std::string_view property)
{
    if (const Value* value = FindDefault(property))
        return *value;
    throw std::invalid_argument(fmt::format("No shader has a property '{}'", property));
}

Color Material::GetColor(std::string_view property) const
{
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const
{
    const auto found = std::ranges::find(_values, property, &Value::Property);
    return found == _values.end() ? DefaultOf(property).Numbers : found->Numbers;
}

void Material::SetVector(std::string_view property, Vec4 value)
{
    const auto found = std::ranges::find(_values, property, &Value::Property);
    // Setting a property to its default still stores it: after `SetColor` with white,
    // `IsUntouched` is false.
    if (found != _values.end())
        found->Numbers = value;
    else // The table's copy of the name outlives the caller's.
        _values.push_back({DefaultOf(property).Property, value});
}

void ReadValue(const Data& data, Material& material)
{
    if (data.IsScalar()) {
        // A bare shader name replaces the whole material, whereas a map changes only what it
        // lists.
        material = Material(Read<Shader>(data));
        return;
    }
    for (const Data& entry : data.AsMap()) {
        // The name decides how a value is read, so a new colour property needs "Color" in its
        // name, besides its row in the defaults.
        const std::string& key = entry.Key();
        if (key == "shader")
            material.SetShader(Read<Shader>(entry));
        else if (!Material::FindDefault(key))
            entry.Fail(fmt::format("no shader has a property '{}'", key));
        else if (key.find("Color") != std::string::npos)
            material.SetColor(key, Read<Color>(entry));
        else // One number, or a point.
            material.SetVector(key, Vec4(Read<Vec2>(entry), 0, 0));
    }
}

} // namespace engine
