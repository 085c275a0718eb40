/*
 * Converts between enumeration values and text through an EnumInfo, on plain ints, so that the
 * header's templates only add the casts. Parse and ParseOrWarn both rest on TryParse and differ in
 * what a failure does: the first throws, the second catches that, warns and gives 0.
 */
#include "foundation/reflection/enum_utility.h"

#include "engine/core/log.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace foundation {

std::string EnumUtility::TextOf(const EnumInfo& info, int value)
{
    const std::string& name = info.NameOf(value);
    return name.empty() ? std::to_string(value) : name;
}

std::optional<int> EnumUtility::TryParse(const EnumInfo& info, std::string_view text, StringComparison comparison)
{
    // The exact name goes first, so members whose names differ only in case can still be told
    // apart.
    if (const std::optional<int> exact = info.ValueOf(text))
        return exact;

    if (comparison == StringComparison::IgnoreCase) {
        // Takes an unsigned char because std::tolower is undefined for negative values other than
        // EOF.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        for (const EnumInfo::Member& member : info.Members()) {
            if (std::ranges::equal(member.Name, text, {}, lower, lower))
                return member.Value;
        }
    }

    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number that fits an int: "12" gives 12, but "12a", " 12" and an
    // empty text give none. The number need not belong to a member.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

int EnumUtility::Parse(const EnumInfo& info, std::string_view text, StringComparison comparison)
{
    if (const std::optional<int> value = TryParse(info, text, comparison))
        return *value;
    throw std::invalid_argument(fmt::format("'{}' is not a member of {}", text, info.Name()));
}

int EnumUtility::ParseOrWarn(const EnumInfo& info, std::string_view text)
{
    try {
        return Parse(info, text, StringComparison::IgnoreCase);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning("Enum Parsing failed: {}", error.what());
        return 0;
    }
}

int EnumUtility::GetEnumDefaultValue(const EnumInfo& info)
{
    // The empty test also protects the search below, which needs at least one member. Members 3, 1
    // and 2 give 1.
    if (info.Members().empty() || !info.NameOf(0).empty())
        return 0;
    return std::ranges::min(info.Members(), {}, &EnumInfo::Member::Value).Value;
}

} // namespace foundation
