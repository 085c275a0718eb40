/*
 * Works on UTF-8 by counting the bytes that begin a character. Cutting functions turn a character
 * count into a byte offset first, and searching turns byte offsets back into character positions.
 * Bytes are compared directly where whole strings are matched, as in trimming.
 */
#include "foundation/text/string_extensions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/formats/pattern.h"
#include "engine/platform/host.h"

namespace foundation {

using namespace engine;

namespace {

// Continuation bytes in UTF-8 have the form 10xxxxxx; any other byte starts a character.
bool BeginsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Where the character at `position` begins; the text's size for a position beyond its end.
size_t ByteOffsetOf(std::string_view text, int position)
{
    for (size_t offset = 0; offset < text.size(); ++offset) {
        // The position is lowered only at bytes that begin a character, since && skips the rest
        // otherwise. In "éa", position 1 passes the two bytes of "é" and gives offset 2. A
        // negative position gives 0 for a text that is not empty.
        if (BeginsCharacter(text[offset]) && position-- <= 0)
            return offset;
    }
    return text.size();
}

/// An expression that matches exactly this text.
std::string QuotedForPattern(std::string_view text)
{
    constexpr std::string_view Special = R"(\^$.|?*+()[]{})";
    std::string quoted;
    for (const char byte : text) {
        if (Special.find(byte) != std::string_view::npos)
            quoted += '\\';
        quoted += byte;
    }
    return quoted;
}

} // namespace

int StringExtensions::Length(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

std::string StringExtensions::GetFirst(std::string_view source, int count)
{
    return std::string(source.substr(0, ByteOffsetOf(source, count)));
}

// A count above the length makes the position negative, which returns the whole text; a count of 0
// returns an empty one.
std::string StringExtensions::GetLast(std::string_view source, int count)
{
    return std::string(source.substr(ByteOffsetOf(source, Length(source) - count)));
}

// Removing more characters than there are leaves an empty text, for the same reason.
std::string StringExtensions::RemoveLast(std::string_view source, int count)
{
    return GetFirst(source, Length(source) - count);
}

std::vector<int> StringExtensions::AllIndexesOf(std::string_view source, std::string_view value,
                                                StringComparison comparison)
{
    if (value.empty())
        throw std::invalid_argument("The string to find should not be empty. (Parameter 'value')");

    // Only the first character is consumed, so that the next search begins inside this occurrence.
    const char* caseOption = comparison == StringComparison::IgnoreCase ? "i" : "";
    // The lookahead tests for the whole value while the dot consumes one character, so "aa" is
    // found in "aaa" at 0 and 1. The s option lets the dot take a line feed too, for values that
    // begin with one.
    const Pattern occurrence(fmt::format("(?s{})(?={}).", caseOption, QuotedForPattern(value)));

    std::vector<int> positions;
    for (const PatternMatch& match : occurrence.AllIn(source))
        positions.push_back(Length(source.substr(0, match.Offset)));
    return positions;
}

std::string StringExtensions::TrimStart(std::string_view target, std::string_view trimString)
{
    // An empty trim string is a prefix of everything and removes nothing, so without the first
    // test the loop would never end.
    while (!trimString.empty() && target.starts_with(trimString))
        target.remove_prefix(trimString.size());
    return std::string(target);
}

std::string StringExtensions::TrimEnd(std::string_view target, std::string_view trimString)
{
    while (!trimString.empty() && target.ends_with(trimString))
        target.remove_suffix(trimString.size());
    return std::string(target);
}

std::string StringExtensions::FormatListOrOriginal(std::string_view original, fmt::format_args args)
{
    try {
        return fmt::vformat(original, args);
    } catch (const fmt::format_error&) {
        return std::string(original);
    }
}

// An empty text counts as white space. Only the ASCII blanks are known here, so a no-break space
// counts as content.
bool StringExtensions::IsNullOrWhiteSpace(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

void StringExtensions::CopyToClipboard(std::string_view source)
{
    Host::Current().SetClipboardText(std::string(source));
}

} // namespace foundation
