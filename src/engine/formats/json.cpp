/*
 * Parsing runs the library's event parser over the text and lets Reader build the Json tree
 * directly, while writing copies a Json into the library's ordered tree and dumps that. A value is
 * one variant, and the typed accessors go through Expect, which turns a wrong kind into a
 * JsonError. Library exceptions raised while parsing become JsonError as well. Set and Append turn
 * null into a container first, whereas Find and the look-up operator accept a value of any kind
 * and find nothing in one that is no object.
 */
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

/// Carries values to and from the library that reads and writes the text. Members are handed over one by one, without
/// the library's own look-ups, which take as long as the object is long.
struct JsonConversion {
    using Tree = nlohmann::ordered_json;
    using Members = KeyedList<JsonMember>;

    /// Builds the value as the text is read.
    class Reader : public nlohmann::json_sax<Tree> {
    public:
        /// Copying and freeing a value recurse, so a hostile document must not be able to use up the stack.
        static constexpr int MaxDepth = 128;

        Json Root;

        bool null() override { return Take({}); }
        bool boolean(bool value) override { return Take(value); }
        bool number_integer(std::int64_t value) override { return Take(value); }
        bool number_unsigned(std::uint64_t value) override
        {
            // Json holds integers as signed 64-bit numbers, so a larger one becomes real:
            // 9223372036854775807 stays an integer, but 9223372036854775808 turns into a double.
            return Take(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
        }
        bool number_float(double value, const std::string&) override { return Take(value); }
        bool string(std::string& value) override { return Take(std::move(value)); }
        bool binary(binary_t&) override { return false; }
        bool start_object(std::size_t) override { return Open(Json::Object()); }
        bool key(std::string& key) override
        {
            _key = std::move(key);
            return true;
        }
        bool end_object() override { return Close(); }
        bool start_array(std::size_t) override { return Open(Json::Array()); }
        bool end_array() override { return Close(); }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
        {
            // Throwing is what reports the failure, because Parse does not look at the result of
            // sax_parse.
            throw JsonError(error.what());
        }

    private:
        bool Take(Json value)
        {
            Add(std::move(value));
            return true;
        }

        /// Where a value that has come goes, and gives it.
        Json& Add(Json value)
        {
            if (_open.empty())
                return Root = std::move(value);
            Json& container = *_open.back();
            if (auto* items = std::get_if<std::vector<Json>>(&container._value))
                return items->emplace_back(std::move(value));
            return std::get<Members>(container._value).Put({std::move(_key), std::move(value)}).Value;
        }

        bool Open(Json container)
        {
            // With 128 containers open, the next one throws. The JsonError is no library
            // exception, so it passes through the handler in Parse unchanged.
            if (_open.size() >= MaxDepth)
                throw JsonError("The JSON text is nested too deeply");
            // The container is put in its place while still empty and then filled through its
            // address. For {"a":[1]} the object becomes Root, the array is added under "a", and 1
            // goes into the array.
            _open.push_back(&Add(std::move(container)));
            return true;
        }

        bool Close()
        {
            _open.pop_back();
            return true;
        }

        /// The arrays and objects being read, innermost last. Values are only ever added to the innermost, so the
        /// others stay where they are.
        std::vector<Json*> _open;
        // One key is enough at any depth: Add moves it into its member as soon as the value
        // starts, before a nested object can bring a key of its own.
        std::string _key;
    };

    static Tree ToTree(const Json& json)
    {
        if (json.IsObject()) {
            Tree tree = Tree::object();
            // The library's ordered object is a vector of pairs underneath. Appending to that
            // vector keeps the order of insertion and skips the search for an equal key.
            auto& members = static_cast<Tree::object_t::Container&>(tree.get_ref<Tree::object_t&>());
            members.reserve(json.Members().size());
            // The keys are known to differ.
            for (const auto& [key, value] : json.Members())
                members.emplace_back(key, ToTree(value));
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
        // What is left is a real number or null, and an empty Tree is null.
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
    // The index of the variant picks the name, so Kinds must list the alternatives in the order in
    // which _value declares them. Asking 1.5 for a boolean reads index 3 and reports "a real
    // number".
    throw JsonError(fmt::format("Expected {} in JSON, found {}", kind, Kinds[_value.index()]));
}

// Goes by way of the shortest decimal text that identifies the float. Widening 0.1f directly would
// give about 0.10000000149 instead of 0.1.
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
    // Makes an empty list an object too, where it would otherwise stay null.
    json._value.emplace<KeyedList<JsonMember>>();
    for (const auto& [key, value] : members)
        json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text)
{
    constexpr bool Strict = true;
    constexpr bool IgnoreComments = true;
    JsonConversion::Reader reader;
    try {
        JsonConversion::Tree::sax_parse(text, &reader, nlohmann::json::input_format_t::json, Strict, IgnoreComments);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
    // A member is not moved from implicitly on return, so without the move the whole tree would be
    // copied.
    return std::move(reader.Root);
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        // Only JsonError means "not JSON"; other exceptions, such as running out of memory, still
        // reach the caller.
        return std::nullopt;
    }
}

std::string Json::Write(JsonStyle style) const
{
    // The library takes -1 for a single line, while 0 would still break lines. Bytes that are not
    // valid UTF-8 are written as the replacement character instead of throwing.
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
    // Accepts 3.0 as 3 but leaves 3.5 to Expect, which throws. NaN fails the comparison with
    // itself, and infinities fail the limit, beyond which the cast would be undefined.
    if (real && std::trunc(*real) == *real && std::abs(*real) < Limit)
        return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("an integer");
}

double Json::AsDouble() const
{
    // Integers beyond 2^53 may be rounded, since a double cannot hold all of them.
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
    // Casting const away is allowed because this overload is called on an object that is not
    // const.
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}

const std::vector<JsonMember>& Json::Members() const
{
    return Expect<KeyedList<JsonMember>>("an object").Items();
}

const Json* Json::Find(std::string_view key) const
{
    const auto* members = std::get_if<KeyedList<JsonMember>>(&_value);
    const JsonMember* member = members ? members->Find(key) : nullptr;
    return member ? &member->Value : nullptr;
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
        // The sizes are compared first because strncasecmp looks at key.size() characters only:
        // "id" would otherwise match "identity". Among several spellings the first member wins.
        if (member.Key.size() == key.size() && strncasecmp(member.Key.data(), key.data(), key.size()) == 0)
            return &member.Value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // Static, so that the returned reference stays valid. Looking up a key in this null gives the
    // same null again, which lets a chain run on past a missing member.
    static const Json Absent;
    const Json* member = Find(key);
    return member ? *member : Absent;
}

Json& Json::Set(std::string_view key, Json value)
{
    if (IsNull())
        *this = Object();
    // Called for its exception alone, so that a wrong kind gives a JsonError and not the variant's
    // own error from the line below.
    Expect<KeyedList<JsonMember>>("an object");
    std::get<KeyedList<JsonMember>>(_value).Put({std::string(key), std::move(value)});
    return *this;
}

bool Json::Remove(std::string_view key)
{
    auto* members = std::get_if<KeyedList<JsonMember>>(&_value);
    // Unlike Set, this gives false for a value that is no object.
    return members && members->Remove(key);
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
    // The kinds are compared before the contents, so the integer 1 and the real number 1.0 differ.
    return _value == other._value;
}

} // namespace engine
