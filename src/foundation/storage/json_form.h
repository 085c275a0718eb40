#pragma once

#include "engine/core/enum.h"
#include "engine/formats/date_time.h"
#include "engine/formats/json.h"

#include <concepts>
#include <optional>
#include <string>
#include <vector>

// How values are written as JSON and read back: numbers, flags, texts, dates, enumerations (by number), optional
// values, lists, maps with text keys, and records. A record offers `Json ToJson() const` and
// `static Record FromJson(const Json&)`, the latter usually a row of `ReadMember` calls.
namespace foundation {

using namespace engine;

namespace json_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

DateTime ReadDate(const Json& json);
int ReadEnum(const Json& json, const EnumInfo& info);

} // namespace json_detail

template <class T>
Json ToJson(const T& value)
{
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (std::constructible_from<Json, const T&>) {
        return Json(value);
    } else if constexpr (json_detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (json_detail::Map<T>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value)
            object.Set(key, ToJson(item));
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value)
            array.Append(ToJson(item));
        return array;
    }
}

/// Throws JsonError for a value of another kind. An enumeration with names is read from a name too.
template <class T>
T FromJson(const Json& json)
{
    if constexpr (std::same_as<T, Json>) {
        return json;
    } else if constexpr (requires { T::FromJson(json); }) {
        return T::FromJson(json);
    } else if constexpr (std::same_as<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        return json.AsInt();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return json.AsInt64();
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(json.AsDouble());
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(json_detail::ReadEnum(json, DescribeEnum(T{})));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(json.AsInt());
    } else if constexpr (std::same_as<T, std::string>) {
        return json.AsText();
    } else if constexpr (std::same_as<T, DateTime>) {
        return json_detail::ReadDate(json);
    } else if constexpr (json_detail::Optional<T>) {
        return json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
    } else if constexpr (json_detail::Map<T>) {
        T map;
        for (const JsonMember& member : json.Members())
            map[member.Key] = FromJson<typename T::mapped_type>(member.Value);
        return map;
    } else {
        T list;
        for (const Json& item : json.Items())
            list.push_back(FromJson<typename T::value_type>(item));
        return list;
    }
}

/// The member whatever the case of its name; none when it is absent or null. Throws JsonError unless given an object.
const Json* FindMember(const Json& record, std::string_view name);
/// Throws JsonError when the member is absent or null.
const Json& RequiredMember(const Json& record, std::string_view name);

/// A member that is absent or null leaves the field as it is.
template <class T>
void ReadMember(const Json& record, std::string_view name, T& field)
{
    if (const Json* member = FindMember(record, name))
        field = FromJson<T>(*member);
}

/// None for null and for a value of another kind. A text that itself holds the JSON of a `T` counts as one.
template <class T>
std::optional<T> TryFromJson(const Json& json)
{
    if (json.IsNull())
        return std::nullopt;
    try {
        return FromJson<T>(json);
    } catch (const JsonError&) {
        const std::optional<Json> inner = json.IsText() ? Json::TryParse(json.AsText()) : std::nullopt;
        return inner ? TryFromJson<T>(*inner) : std::nullopt;
    }
}

} // namespace foundation
