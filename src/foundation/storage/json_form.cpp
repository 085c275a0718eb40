/*
 * Reads dates and enumeration values from JSON and looks up the members of an object, throwing
 * JsonError for content that does not fit.
 */
#include "foundation/storage/json_form.h"

#include <fmt/core.h>

namespace foundation {

DateTime json_detail::ReadDate(const Json& json)
{
    if (const auto date = DateTime::TryParse(json.AsText()))
        return *date;
    throw JsonError(fmt::format("'{}' is not a date", json.AsText()));
}

int json_detail::ReadEnum(const Json& json, const EnumInfo& info)
{
    // A number is passed on as it is, without a check that the enumeration has such a member; only
    // names are checked.
    if (!json.IsText())
        return json.AsInt();
    if (const std::optional<int> value = info.ValueOf(json.AsText()))
        return *value;
    throw JsonError(fmt::format("'{}' is not a member of {}", json.AsText(), info.Name()));
}

const Json* FindMember(const Json& record, std::string_view name)
{
    if (!record.IsObject())
        throw JsonError(fmt::format("Expected an object with the member '{}'", name));
    const Json* member = record.FindIgnoringCase(name);
    // An explicit null is folded into absence, so for {"a": null} `ReadMember` keeps the field and
    // `RequiredMember` throws.
    return member && !member->IsNull() ? member : nullptr;
}

const Json& RequiredMember(const Json& record, std::string_view name)
{
    if (const Json* member = FindMember(record, name))
        return *member;
    throw JsonError(fmt::format("Required member '{}' not found", name));
}

} // namespace foundation
