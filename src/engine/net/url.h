#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute address, taken apart.
struct Url {
    /// In lower case.
    std::string Scheme;
    /// An IPv6 address keeps its brackets.
    std::string Host;
    /// Empty unless the address names one.
    std::string Port;
    /// Begins with "/", and is still escaped.
    std::string Path;
    /// Without its "?".
    std::string Query;

    static std::optional<Url> Parse(const std::string& address);

    /// Percent-encodes everything but letters, digits and "-._~", so that the text is one path step or query value.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
};

} // namespace engine
