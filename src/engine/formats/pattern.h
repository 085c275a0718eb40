#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PatternMatch {
    /// Where the match begins, in bytes.
    std::size_t Offset = 0;
    std::string Text;
    /// The bracketed groups, from the first; one that took no part is empty.
    std::vector<std::string> Groups;
};

/// A compiled regular expression over UTF-8 text, in which \w and \d cover
/// every script. A search that would take unreasonably long throws
/// std::runtime_error.
class Pattern {
public:
    /// Throws std::invalid_argument for a malformed expression.
    explicit Pattern(std::string_view expression);

    bool IsFoundIn(std::string_view text) const { return FirstIn(text).has_value(); }
    std::optional<PatternMatch> FirstIn(std::string_view text) const;
    std::vector<PatternMatch> AllIn(std::string_view text) const;
    /// Replaces every match. $1 in the replacement stands for the first group, $$
    /// for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Program;
    std::shared_ptr<const Program> _program;
};

} // namespace engine
