/*
 * Gives enumerations names that can be looked up at run time. The macros emit, beside the
 * enumeration, a `DescribeEnum` overload that holds an `EnumInfo` built from the declaration's own
 * text. The templates `NameOf`, `ParseEnum` and `ValuesOf` find that overload through the
 * enumeration's type and convert between its members and the `int` values in the table. `Name`
 * builds on them to accept a text or a member alike.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration together with its names: `ENUM(Side, Left, Right = 5);`. Values are decimal literals.
#define ENUM(Name, ...) TUMO_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) TUMO_ENUM(friend, Name, __VA_ARGS__)

// The enumeration is declared ahead so that the function can take it as a parameter. The table is
// a function static, built at the first call and shared by later ones. A friend defined inside a
// class is found only through its argument's type.
#define TUMO_ENUM(linkage, Name, ...)                                                                                  \
    enum class Name;                                                                                                   \
    [[maybe_unused]] linkage const ::engine::EnumInfo& DescribeEnum(Name)                                              \
    {                                                                                                                  \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);                                                     \
        return info;                                                                                                   \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

namespace engine {

class EnumInfo {
public:
    struct Member {
        std::string Name;
        int Value;
    };

    EnumInfo(std::string_view name, std::string_view declaration);

    const std::string& Name() const { return _name; }
    const std::vector<Member>& Members() const { return _members; }
    /// Empty for a value that has no name.
    const std::string& NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string _name;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DescribeEnum(value);
};

template <NamedEnum E>
const std::string& NameOf(E value)
{
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    // `E{}` only selects the overload, so zero need not be a named member.
    const std::optional<int> value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of the declaration.
template <NamedEnum E>
std::vector<E> ValuesOf()
{
    std::vector<E> values;
    for (const EnumInfo::Member& member : DescribeEnum(E{}).Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

/// A name given as text or as a member of an enumeration, so that one parameter serves both.
class Name {
public:
    Name() = default;
    Name(const char* text) : _text(text) {}
    Name(std::string text) : _text(std::move(text)) {}
    Name(std::string_view text) : _text(text) {}
    // A value without a name gives an empty `Name`.
    template <NamedEnum E>
    Name(E value) : _text(NameOf(value))
    {
    }

    const std::string& Text() const { return _text; }
    // The view points into this `Name` and must not outlive it.
    operator std::string_view() const { return _text; }
    bool IsEmpty() const { return _text.empty(); }
    bool operator==(const Name&) const = default;

private:
    std::string _text;
};

} // namespace engine
