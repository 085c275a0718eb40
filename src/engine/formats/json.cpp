#include "engine/formats/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

/// Carries values to and from the library that reads and writes the text.
struct JsonConversion {
    using Tree = nlohmann::ordered_json;

    /// Copying and freeing a value recurse, so a hostile document must not be
    /// able to use up the stack.
    static constexpr int MaxDepth = 128;

    static bool RefuseDeepNesting(int depth, Tree::parse_event_t, Tree&)
    {
        if (depth > MaxDepth)
            throw JsonError("The JSON text is nested too deeply");
        return true;
    }

    static Json FromTree(const Tree& tree)
    {
        Json json;
        if (tree.is_object()) {
            auto& members = json._value.emplace<std::vector<JsonMember>>();
            for (const auto& [key, value] : tree.items())
                members.push_back({key, FromTree(value)});
        } else if (tree.is_array()) {
            auto& items = json._value.emplace<std::vector<Json>>();
            for (const Tree& item : tree)
                items.push_back(FromTree(item));
        } else if (tree.is_string()) {
            json = tree.get<std::string>();
        } else if (tree.is_boolean()) {
            json = tree.get<bool>();
        } else if (tree.is_number()) {
            const bool tooLarge = tree.is_number_unsigned() && !std::in_range<std::int64_t>(tree.get<std::uint64_t>());
            json = tree.is_number_float() || tooLarge ? Json(tree.get<double>()) : Json(tree.get<std::int64_t>());
        }
        return json;
    }

    static Tree ToTree(const Json& json)
    {
        if (json.IsObject()) {
            Tree tree = Tree::object();
            for (const auto& [key, value] : json.Members())
                tree[key] = ToTree(value);
            return tree;
        }
        if (json.IsArray()) {
            Tree tree = Tree::array();
            for (const Json& item : json.Items())
                tree.push_back(ToTree(item));
            return tree;
        }
        if (json.IsText())
            return json.AsText();
        if (json.IsBool())
            return json.AsBool();
        if (json.IsInteger())
            return json.AsInt64();
        return json.IsNumber() ? Tree(json.AsDouble()) : Tree();
    }
};

template <class T>
const T& Json::Expect(const char* kind) const
{
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    // The value itself stays out of the message: it may be a secret, and messages
    // end up in logs.
    constexpr const char* Kinds[] = {"null",   "a boolean", "an integer", "a real number",
                                     "a text", "an array",  "an object"};
    throw JsonError(fmt::format("Expected {} in JSON, found {}", kind, Kinds[_value.index()]));
}

Json::Json(float value)
{
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    std::from_chars(digits, end, _value.emplace<double>());
}

Json Json::Array(std::vector<Json> items)
{
    Json json;
    json._value = std::move(items);
    return json;
}

Json Json::Object(std::initializer_list<JsonMember> members)
{
    Json json;
    json._value.emplace<std::vector<JsonMember>>();
    for (const auto& [key, value] : members)
        json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text)
{
    constexpr bool Throw = true;
    constexpr bool IgnoreComments = true;
    try {
        return JsonConversion::FromTree(
            JsonConversion::Tree::parse(text, JsonConversion::RefuseDeepNesting, Throw, IgnoreComments));
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Write(JsonStyle style) const
{
    const int indent = style.Indent > 0 ? style.Indent : -1;
    return JsonConversion::ToTree(*this).dump(indent, ' ', style.Ascii, nlohmann::json::error_handler_t::replace);
}

std::string Json::PlainText() const
{
    if (IsNull())
        return {};
    return IsText() ? AsText() : Write();
}

bool Json::AsBool() const
{
    return Expect<bool>("a boolean");
}

int Json::AsInt() const
{
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        throw JsonError("A number in JSON is too large for a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const
{
    constexpr double Limit = 0x1p63;
    const double* real = std::get_if<double>(&_value);
    if (real && std::trunc(*real) == *real && std::abs(*real) < Limit)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("an integer");
}

double Json::AsDouble() const
{
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Json::AsText() const
{
    return Expect<std::string>("a text");
}

const std::vector<Json>& Json::Items() const
{
    return Expect<std::vector<Json>>("an array");
}

std::vector<Json>& Json::Items()
{
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}

const std::vector<JsonMember>& Json::Members() const
{
    return Expect<std::vector<JsonMember>>("an object");
}

const Json* Json::Find(std::string_view key) const
{
    if (!IsObject())
        return nullptr;
    const auto found = std::ranges::find(Members(), key, &JsonMember::Key);
    return found == Members().end() ? nullptr : &found->Value;
}

Json* Json::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindIgnoringCase(std::string_view key) const
{
    if (const Json* exact = Find(key); exact || !IsObject())
        return exact;
    for (const JsonMember& member : Members()) {
        if (member.Key.size() == key.size() && strncasecmp(member.Key.data(), key.data(), key.size()) == 0)
            return &member.Value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    static const Json Absent;
    const Json* member = Find(key);
    return member ? *member : Absent;
}

Json& Json::Set(std::string_view key, Json value)
{
    if (IsNull())
        *this = Object();
    if (Json* member = Find(key))
        *member = std::move(value);
    else
        const_cast<std::vector<JsonMember>&>(Members()).push_back({std::string(key), std::move(value)});
    return *this;
}

bool Json::Remove(std::string_view key)
{
    auto* members = std::get_if<std::vector<JsonMember>>(&_value);
    return members && std::erase_if(*members, [key](const JsonMember& member) { return member.Key == key; }) > 0;
}

Json& Json::Append(Json item)
{
    if (IsNull())
        *this = Array();
    Items().push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const
{
    return _value == other._value;
}

} // namespace engine
