/*
 * Compiles an expression once with PCRE2 and runs searches and replacements on the result. FirstIn
 * and AllIn share Program::Search, which allocates its match data for each call, so nothing
 * carries over between searches. Replace hands the whole text to PCRE2's own substitution.
 * Failures other than "no match" are thrown with the library's message.
 */
#include "engine/formats/pattern.h"

// Must come before pcre2.h, which uses it to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <stdexcept>

namespace engine {
namespace {

std::string PatternErrorText(int code)
{
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(code, message, sizeof message);
    return reinterpret_cast<const char*>(message);
}

// An empty view may hold a null pointer, so an empty literal stands in for it.
PCRE2_SPTR PatternUnits(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

// Owns the compiled code. Copies of a Pattern share one Program, and the code is freed with the
// last of them.
struct Pattern::Program {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> Code;

    std::optional<PatternMatch> Search(std::string_view text, std::size_t from, std::uint32_t options) const
    {
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> found(
            pcre2_match_data_create_from_pattern(Code.get(), nullptr), pcre2_match_data_free);
        const int result =
            pcre2_match(Code.get(), PatternUnits(text), text.size(), from, options, found.get(), nullptr);
        if (result == PCRE2_ERROR_NOMATCH)
            return std::nullopt;
        if (result < 0)
            throw std::runtime_error(PatternErrorText(result));

        const PCRE2_SIZE* spans = pcre2_get_ovector_pointer(found.get());
        const auto groupText = [&](std::size_t group) {
            // Offsets come in pairs, so group 2 begins at spans[4] and ends before spans[5]. An
            // unset group has no offsets that could be used for substr.
            const PCRE2_SIZE begin = spans[2 * group];
            return begin == PCRE2_UNSET ? std::string() : std::string(text.substr(begin, spans[2 * group + 1] - begin));
        };
        PatternMatch match{.Offset = spans[0], .Text = groupText(0), .Groups = {}};
        // The match data is sized from the pattern, so Groups has an entry for each group in it,
        // even for those that took no part.
        for (std::size_t group = 1; group < pcre2_get_ovector_count(found.get()); ++group)
            match.Groups.push_back(groupText(group));
        return match;
    }
};

Pattern::Pattern(std::string_view expression)
{
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(PatternUnits(expression), expression.size(),
                                     PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &errorOffset, nullptr);
    if (!code)
        throw std::invalid_argument(fmt::format("Bad pattern \"{}\": {}", expression, PatternErrorText(error)));
    _program = std::make_shared<const Program>(Program{{code, pcre2_code_free}});
}

std::optional<PatternMatch> Pattern::FirstIn(std::string_view text) const
{
    return _program->Search(text, 0, 0);
}

std::vector<PatternMatch> Pattern::AllIn(std::string_view text) const
{
    std::vector<PatternMatch> matches;
    std::optional<PatternMatch> match = FirstIn(text);
    while (match) {
        const std::size_t end = match->Offset + match->Text.size();
        // After an empty match the next search starts at the same offset, so it must not accept an
        // empty match there again, or the loop would never end. In "baa", a* finds an empty match
        // at 0, "aa" at 1 and an empty match at 3.
        const std::uint32_t options = match->Text.empty() ? PCRE2_NOTEMPTY_ATSTART : 0;
        matches.push_back(std::move(*match));
        match = _program->Search(text, end, options);
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const
{
    constexpr std::uint32_t Options =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    std::string result;
    // The extra unit is for the terminating zero that PCRE2 writes.
    PCRE2_SIZE length = text.size() + 1;
    int outcome = PCRE2_ERROR_NOMEMORY;
    // A pass that runs out of room reports how much it needs, so the second one
    // fits.
    for (int pass = 0; pass < 2 && outcome == PCRE2_ERROR_NOMEMORY; ++pass) {
        result.resize(length);
        outcome = pcre2_substitute(_program->Code.get(), PatternUnits(text), text.size(), 0, Options, nullptr, nullptr,
                                   PatternUnits(replacement), replacement.size(),
                                   reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
    }
    if (outcome < 0)
        throw std::runtime_error(PatternErrorText(outcome));
    // On success, length counts the units without the terminating zero, so this cuts off the zero
    // and any spare room.
    result.resize(length);
    return result;
}

} // namespace engine
