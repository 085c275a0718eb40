#pragma once

#include "engine/core/enum.h"
#include "foundation/text/string_extensions.h"

#include <algorithm>
#include <optional>
#include <vector>

/// Follows the `ENUM` of an enumeration whose members are bits: marks it as such and lets them be combined.
#define FLAGS_ENUM(Name)                                                                                               \
    constexpr Name operator|(Name left, Name right)                                                                    \
    {                                                                                                                  \
        return static_cast<Name>(static_cast<int>(left) | static_cast<int>(right));                                    \
    }                                                                                                                  \
    void MarkedAsFlags(Name)

namespace foundation {

using namespace engine;

/// Whether every bit of `flag` is set in `flags`.
template <class E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E flags, E flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Parses, splits and steps through enumerations. Parsing takes a member's name in any case, or a number.
class EnumUtility {
public:
    /// The member's name, or the number of a value that has none.
    static std::string TextOf(const EnumInfo& info, int value);
    /// Throws std::invalid_argument.
    static int Parse(const EnumInfo& info, std::string_view text, StringComparison comparison);

    template <NamedEnum E>
    static std::optional<E> TryParseEnum(std::string_view text)
    {
        const std::optional<int> value = TryParse(DescribeEnum(E{}), text, StringComparison::IgnoreCase);
        return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
    }

    template <NamedEnum E>
    static bool CanBeParsedToEnum(std::string_view text)
    {
        return TryParseEnum<E>(text).has_value();
    }

    /// Warns and gives zero for a text that names nothing.
    template <NamedEnum E>
    static E ParseEnum(std::string_view text)
    {
        return static_cast<E>(ParseOrWarn(DescribeEnum(E{}), text));
    }

    template <class E>
    static constexpr bool IsFlaggedValue(E)
    {
        return requires(E value)
        {
            MarkedAsFlags(value);
        };
    }

    /// The members that `flags` holds, lowest first; a member of value zero is always among them. None for an
    /// enumeration without `FLAGS_ENUM`.
    template <NamedEnum E>
    static bool TryToGetFlaggedValues(E flags, std::vector<E>& flagged, const std::vector<E>& ignored = {})
    {
        flagged = MembersExcept(ignored);
        std::erase_if(flagged, [flags](E member) { return !IsFlaggedValue(flags) || !HasFlag(flags, member); });
        return !flagged.empty();
    }

    /// What a function `E DefaultMemberOf(E)` beside the enumeration says; else zero if that is a member, else the
    /// smallest member.
    template <NamedEnum E>
    static E GetDefaultValue()
    {
        if constexpr (requires { DefaultMemberOf(E{}); })
            return DefaultMemberOf(E{});
        else
            return static_cast<E>(GetEnumDefaultValue(DescribeEnum(E{})));
    }
    static int GetEnumDefaultValue(const EnumInfo& info);

    // These wrap round, and give `value` back when every member is ignored.
    template <NamedEnum E>
    static E GetNextWithLoop(E value, const std::vector<E>& ignored = {})
    {
        const std::vector<E> members = MembersExcept(ignored);
        const auto next = std::ranges::upper_bound(members, RankOf(value), {}, RankOf<E>);
        return members.empty() ? value : next == members.end() ? members.front() : *next;
    }

    template <NamedEnum E>
    static E GetPreviousWithLoop(E value, const std::vector<E>& ignored = {})
    {
        const std::vector<E> members = MembersExcept(ignored);
        const auto here = std::ranges::lower_bound(members, RankOf(value), {}, RankOf<E>);
        return members.empty() ? value : here == members.begin() ? members.back() : *(here - 1);
    }

private:
    static std::optional<int> TryParse(const EnumInfo& info, std::string_view text, StringComparison comparison);
    static int ParseOrWarn(const EnumInfo& info, std::string_view text);

    template <class E>
    static unsigned RankOf(E value)
    {
        return static_cast<unsigned>(value);
    }

    template <class E>
    static std::vector<E> MembersExcept(const std::vector<E>& ignored)
    {
        std::vector<E> members = ValuesOf<E>();
        std::erase_if(members, [&](E member) { return std::ranges::count(ignored, member) > 0; });
        std::ranges::sort(members, {}, RankOf<E>);
        return members;
    }
};

} // namespace foundation
