#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace foundation {

enum class StringComparison { Ordinal, IgnoreCase };

/// Functions on UTF-8 text. Counts and positions are in characters, so no letter is ever cut in two.
struct StringExtensions {
    static int Length(std::string_view text);

    static std::string GetFirst(std::string_view source, int count);
    static std::string GetLast(std::string_view source, int count);
    static std::string RemoveLast(std::string_view source, int count);

    /// Overlapping occurrences count. Throws std::invalid_argument for an empty `value`.
    static std::vector<int> AllIndexesOf(std::string_view source, std::string_view value,
                                         StringComparison comparison = StringComparison::Ordinal);

    /// Removes `trimString` as often as the text begins, or ends, with it.
    static std::string TrimStart(std::string_view target, std::string_view trimString);
    static std::string TrimEnd(std::string_view target, std::string_view trimString);

    /// Fills {0}, {1} and so on. A text with a placeholder that is malformed or has no argument comes back as it is.
    template <class... Args>
    static std::string FormatOrOriginal(std::string_view original, const Args&... args)
    {
        return FormatListOrOriginal(original, fmt::make_format_args(args...));
    }

    static bool IsNullOrWhiteSpace(std::string_view text);
    static bool IsNullOrNotWhiteSpace(std::string_view text) { return !IsNullOrWhiteSpace(text); }

    static void CopyToClipboard(std::string_view source);

private:
    static std::string FormatListOrOriginal(std::string_view original, fmt::format_args args);
};

} // namespace foundation
