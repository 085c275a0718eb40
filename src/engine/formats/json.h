#pragma once

#include "engine/core/keyed_list.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value read as a kind that it is not.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

struct JsonStyle {
    /// Blanks per level; 0 writes everything on one line.
    int Indent = 0;
    /// Writes every letter outside ASCII as an escape.
    bool Ascii = false;
};

/// One JSON value. Objects keep their members in the order of insertion, and a
/// real number stays one: 1.0 is not 1. Reading, writing and looking up keys take
/// a time in proportion to the text, however many members an object has.
class Json {
public:
    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value);
    Json(double value);
    /// Keeps the digits a person would write: 0.1f is 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const void*) = delete;
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<JsonMember> members = {});

    /// Throws JsonError. A byte-order mark and comments are passed over.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    std::string Write(JsonStyle style = {}) const;
    /// A text as it is, nothing for null, and the JSON form of anything else.
    std::string PlainText() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsText() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<std::vector<Json>>(); }
    bool IsObject() const { return Holds<KeyedList<JsonMember>>(); }

    // Each of these throws JsonError for another kind of value. A whole real
    // number counts as an integer.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<JsonMember>& Members() const;

    /// The member, or none when it is absent or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Prefers the exact spelling.
    const Json* FindIgnoringCase(std::string_view key) const;
    /// The member, or null when there is none, so that look-ups can be chained.
    const Json& operator[](std::string_view key) const;

    /// Replaces the member in its place, or adds it at the end. Null becomes an
    /// object first.
    Json& Set(std::string_view key, Json value);
    bool Remove(std::string_view key);
    /// Null becomes an array first.
    Json& Append(Json item);

    bool operator==(const Json& other) const;

private:
    friend struct JsonConversion;

    template <class T>
    bool Holds() const
    {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, KeyedList<JsonMember>>
        _value;
};

struct JsonMember {
    std::string Key;
    Json Value;

    bool operator==(const JsonMember&) const = default;
};

// These need `JsonMember` to be complete.
inline Json::Json() = default;
inline Json::Json(const Json&) = default;
inline Json::Json(Json&&) noexcept = default;
inline Json& Json::operator=(const Json&) = default;
inline Json& Json::operator=(Json&&) noexcept = default;
inline Json::~Json() = default;
inline Json::Json(std::nullptr_t) {}
inline Json::Json(bool value) : _value(value) {}
inline Json::Json(double value) : _value(value) {}
inline Json::Json(std::string value) : _value(std::move(value)) {}
inline Json::Json(std::string_view value) : _value(std::string(value)) {}
inline Json::Json(const char* value) : _value(std::string(value)) {}

template <std::integral T>
Json::Json(T value) : _value(static_cast<std::int64_t>(value))
{
}

} // namespace engine
